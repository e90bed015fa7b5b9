// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store: the file's exact byte form, defaults, damaged files and the label tables.
#include "constants.h"
#include "settings_manager.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The default download folder: the profile's Downloads in the platform's own notation on Windows,
// the home folder's elsewhere (the run's temporary home).
QString defaultDownloads()
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(qEnvironmentVariable("USERPROFILE") + QStringLiteral("/Downloads"));
#else
    return QDir::homePath() + QStringLiteral("/Downloads");
#endif
}

// Where the configuration lives: ~/.config/velmora here, the local application data on Windows.
QString configurationHome()
{
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/velmora");
#else
    return QDir::homePath() + QStringLiteral("/.config/velmora");
#endif
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// expected bytes also catches a missing file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Written out by hand rather than through toFileBytes, so that a change of key order, separators
// or a default value shows up. Only backslashes are escaped here, so the folder has to be plain
// ASCII without quotes to match the store's form.
QByteArray defaultFileBytes(const QString &downloads)
{
    // JSON doubles the backslashes of a Windows path.
    return QByteArray("{\"download_directory\": \"")
        + QString(downloads).replace(u'\\', QStringLiteral("\\\\")).toUtf8()
        + "\", \"preferred_video_format\": \"Any\", \"preferred_audio_format\": \"mp3\", "
          "\"preferred_video_quality\": \"1080p (Full HD)\", \"preferred_audio_quality\": \"Best available\", "
          "\"proxy_server_type\": \"\", \"proxy_server_addr\": \"\", \"proxy_server_port\": \"\", "
          "\"audio_only\": false, \"dont_show_login_prompt\": false}";
}

QStringList damagedCopies(const QString &directory)
{
    // Only the start of the name is relied on; what the store appends after damaged- is left open.
    return QDir(directory).entryList({QStringLiteral("user_settings.json.damaged-*")}, QDir::Files | QDir::Dirs);
}

} // namespace

// Stores are built over temporary directories, except in the process-wide test, which overwrites
// the settings file in the configuration home of whoever runs it. The run therefore needs a home
// that may be thrown away.
class SettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void firstStartWritesTheDefaultRecord();
    void fileForm_data();
    void fileForm();
    void unknownKeysAndOrderSurviveAWrite();
    void partialFileIsUsedUnchanged();
    void damagedFileIsKeptAsideAndDefaultsUsed_data();
    void damagedFileIsKeptAsideAndDefaultsUsed();
    void secondDamagedFileDoesNotOverwriteTheFirstCopy();
    void failedWriteKeepsTheRecord();
    void processWideStoreReadsTheFileOnce();
    void defaultDirectoryIsHomeDownloads();
    void labelTables();
};

void SettingsStoreTest::firstStartWritesTheDefaultRecord()
{
    QTemporaryDir base;
    const QString configDir = base.filePath(QStringLiteral("velmora"));
    QDir().mkpath(configDir);
    // No settings file exists yet, so the constructor has to write one; nothing here calls save.
    SettingsManager store(configDir);
    const QString downloads = defaultDownloads();
    QCOMPARE(readAll(store.config_file_path), defaultFileBytes(downloads));
    QCOMPARE(store.settings.keys(),
        QStringList({"download_directory", "preferred_video_format", "preferred_audio_format",
            "preferred_video_quality", "preferred_audio_quality", "proxy_server_type", "proxy_server_addr",
            "proxy_server_port", "audio_only", "dont_show_login_prompt"}));
    QCOMPARE(store.settings.text(QStringLiteral("proxy_server_type")), std::optional<QString>(QString()));
    // The fallback is true, the opposite of the default, so a false can only come from a flag that
    // is really stored.
    QCOMPARE(store.settings.flag(QStringLiteral("audio_only"), true), false);
}

void SettingsStoreTest::fileForm_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("plain") << QStringLiteral("/home/u/Downloads") << QByteArray("\"/home/u/Downloads\"");
    QTest::newRow("windows path") << QStringLiteral("C:\\Users\\u\\Downloads")
                                  << QByteArray("\"C:\\\\Users\\\\u\\\\Downloads\"");
    QTest::newRow("latin-1") << QStringLiteral("/home/J\u00fcrgen") << QByteArray("\"/home/J\\u00fcrgen\"");
    QTest::newRow("cjk") << QStringLiteral("\u65e5\u672c") << QByteArray("\"\\u65e5\\u672c\"");
    // U+1F600 lies above 0xFFFF and is written as two units. Less 0x10000 it is 0xF600; the upper
    // ten bits, 0x3D, give d83d and the lower ten, 0x200, give de00.
    QTest::newRow("astral as surrogate pair") << QString::fromUcs4(U"a\U0001F600") << QByteArray("\"a\\ud83d\\ude00\"");
    QTest::newRow("quote and controls") << QStringLiteral("a\"b\tc\nd\x01") << QByteArray("\"a\\\"b\\tc\\nd\\u0001\"");
    // JSON requires escapes for the quote, the backslash and characters below 0x20. 0x7F is none
    // of these and is still ASCII, so it is written as it is.
    QTest::newRow("delete stays") << QStringLiteral("x\x7fy") << QByteArray("\"x\x7fy\"");
}

void SettingsStoreTest::fileForm()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, written);
    SettingsRecord record;
    record.setText(QStringLiteral("download_directory"), value);
    record.setFlag(QStringLiteral("audio_only"), true);
    const QByteArray bytes = record.toFileBytes();
    QCOMPARE(bytes, QByteArray("{\"download_directory\": ") + written + ", \"audio_only\": true}");
    // The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass
    // the comparison.
    for (char ch : bytes)
        QVERIFY2(static_cast<unsigned char>(ch) < 0x80, "the file must be pure ASCII");
    const std::optional<SettingsRecord> back = SettingsRecord::fromFileBytes(bytes);
    QVERIFY(back.has_value());
    QCOMPARE(back->text(QStringLiteral("download_directory")), std::optional<QString>(value));
}

void SettingsStoreTest::unknownKeysAndOrderSurviveAWrite()
{
    QTemporaryDir dir;
    // Spelled the way the store writes, since the result is compared byte for byte. The members
    // zeta and extra, with their number, null and nested object, have to come through untouched.
    const QByteArray original = "{\"zeta\": [1, 2.5, null, {\"k\": \"v\"}], \"audio_only\": true, "
                                "\"download_directory\": \"/d\", \"extra\": \"\\u00e9\"}";
    writeAll(dir.filePath(QStringLiteral("user_settings.json")), original);
    SettingsManager store(dir.path());
    store.settings.setText(QStringLiteral("download_directory"), QStringLiteral("/new"));
    // This key is not in the file, so it is appended at the end, whereas download_directory above
    // keeps its third place.
    store.settings.setText(QStringLiteral("proxy_server_type"), QStringLiteral("None"));
    QVERIFY(store.save_settings_to_file(store.settings));
    QCOMPARE(readAll(store.config_file_path),
        QByteArray("{\"zeta\": [1, 2.5, null, {\"k\": \"v\"}], \"audio_only\": true, "
                   "\"download_directory\": \"/new\", \"extra\": \"\\u00e9\", \"proxy_server_type\": \"None\"}"));
}

void SettingsStoreTest::partialFileIsUsedUnchanged()
{
    QTemporaryDir dir;
    const QByteArray partial = "{\"preferred_video_format\": \"mp4\"}";
    writeAll(dir.filePath(QStringLiteral("user_settings.json")), partial);
    SettingsManager store(dir.path());
    // Missing keys are not filled in from the defaults, neither in memory nor on disk. Code that
    // reads a setting must therefore cope with a key that is absent.
    QCOMPARE(store.settings.keys(), QStringList({"preferred_video_format"}));
    QCOMPARE(readAll(store.config_file_path), partial);
    QVERIFY(damagedCopies(dir.path()).isEmpty());
}

void SettingsStoreTest::damagedFileIsKeptAsideAndDefaultsUsed_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("not json") << QByteArray("{\"download_directory\": ");
    // Valid JSON is not enough: the top level has to be an object, so an array or a bare string
    // counts as damage.
    QTest::newRow("array") << QByteArray("[\"a\", \"b\"]");
    QTest::newRow("string") << QByteArray("\"hello\"");
    // An empty file is treated as damaged and set aside, unlike a missing one, which leaves
    // nothing to keep.
    QTest::newRow("empty") << QByteArray();
    // The bytes 0xFF and 0xFE never occur in UTF-8, so the file is refused although its JSON
    // structure is complete.
    QTest::newRow("invalid utf-8") << QByteArray("{\"a\": \"\xff\xfe\"}");
}

void SettingsStoreTest::damagedFileIsKeptAsideAndDefaultsUsed()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user_settings.json"));
    writeAll(path, contents);
    SettingsManager store(dir.path());
    QCOMPARE(store.settings, SettingsManager::load_default_settings());
    QCOMPARE(readAll(path), SettingsManager::load_default_settings().toFileBytes());
    const QStringList kept = damagedCopies(dir.path());
    QCOMPARE(kept.size(), 1);
    // The copy has to hold the original bytes, so that a user can still recover settings from it.
    QCOMPARE(readAll(dir.filePath(kept.first())), contents);
}

void SettingsStoreTest::secondDamagedFileDoesNotOverwriteTheFirstCopy()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user_settings.json"));
    writeAll(path, "first damage");
    {
        // Building the store is enough: it moves the damaged file away and puts the defaults in
        // its place, so the second writeAll overwrites those and not the copy.
        SettingsManager store(dir.path());
    }
    writeAll(path, "second damage");
    {
        SettingsManager store(dir.path());
    }
    QStringList contents;
    for (const QString &name : damagedCopies(dir.path()))
        contents << QString::fromUtf8(readAll(dir.filePath(name)));
    // The two starts follow each other closely, so the names must differ even then. Their order
    // need not follow time, hence the sorting before the comparison.
    contents.sort();
    QCOMPARE(contents, QStringList({"first damage", "second damage"}));
}

void SettingsStoreTest::failedWriteKeepsTheRecord()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user_settings.json"));
    SettingsManager store(dir.path());
    store.settings.setText(QStringLiteral("download_directory"), QStringLiteral("/kept"));
    // A directory in place of the settings file: it cannot be replaced, not even by root.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    QString error;
    // The failure is reported by the return value and the message, and the change made in memory
    // stays, so a caller can try the save again.
    QVERIFY(!store.save_settings_to_file(store.settings, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(store.settings.text(QStringLiteral("download_directory")), std::optional<QString>("/kept"));
}

void SettingsStoreTest::processWideStoreReadsTheFileOnce()
{
    SettingsManager &first = SettingsManager::instance();
    QCOMPARE(first.config_directory, configurationHome());
    QVERIFY(QFile::exists(first.config_file_path));
    // Changes the file behind the store's back: had the second instance() call read it again, the
    // key changed would appear in the settings.
    writeAll(first.config_file_path, "{\"changed\": true}");
    SettingsManager &second = SettingsManager::instance();
    QCOMPARE(&second, &first);
    QVERIFY(!second.settings.contains(QStringLiteral("changed")));
    // Holds if the home had no settings file with another audio format before the first instance()
    // call.
    QCOMPARE(second.settings.text(QStringLiteral("preferred_audio_format")), std::optional<QString>("mp3"));
}

void SettingsStoreTest::defaultDirectoryIsHomeDownloads()
{
    // Despite its name the call is used as a query here: the path it returns is what counts.
    QCOMPARE(SettingsManager::set_default_directory(), defaultDownloads());
#ifndef Q_OS_WIN
    // Asking creates nothing (a Windows profile has its Downloads folder from the start).
    QVERIFY(!QFileInfo::exists(SettingsManager::set_default_directory()));
#endif
}

void SettingsStoreTest::labelTables()
{
    QStringList keys;
    for (const LabelTable &table : settings_map())
        keys << table.key;
    // The order of the tables is checked as well as their keys, so moving one within
    // settings_map() fails here.
    QCOMPARE(keys,
        QStringList({"preferred_video_quality", "preferred_audio_quality", "preferred_video_format",
            "preferred_audio_format"}));
    const auto any = labelTable(QStringLiteral("preferred_video_format")).lookup(QStringLiteral("Any"));
    QVERIFY(any.found);
    // A label can be known and yet have no token: found tells whether the label exists, and the
    // empty optional that it stands for no particular format. Callers have to look at found first.
    QVERIFY(!any.token.has_value());
    QVERIFY(!labelTable(QStringLiteral("preferred_audio_format")).lookup(QStringLiteral("any")).found);
    QCOMPARE(labelTable(QStringLiteral("preferred_audio_format")).lookup(QStringLiteral("ogg / oga [Vorbis]")).token,
        std::optional<QString>("vorbis"));
    QCOMPARE(labelTable(QStringLiteral("preferred_video_quality")).lookup(QStringLiteral("Best available")).token,
        std::optional<QString>("bestvideo"));
    // Adding or removing a label changes these counts, so they have to be updated together with
    // the tables.
    QCOMPARE(labelTable(QStringLiteral("preferred_audio_quality")).rows.size(), 8);
    QCOMPARE(labelTable(QStringLiteral("preferred_video_quality")).rows.size(), 9);
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "test_settings_store.moc"
