// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files that would hurt: nested too deeply, holding strings with byte-order marks, or
// replaced by a FIFO, a directory or a device. Each is read without harm: a damaged one is kept
// aside with one line and the defaults are used, and every character of a string survives.
#include "settings_manager.h"
#include "stdout_capture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Puts a harmful file where the store or the program will look, lets it start, then checks the
// settings in use, the bytes on disk, the copy set aside and the text printed. The store reads,
// sets aside and rewrites within its constructor, so building a SettingsManager over a prepared
// temporary directory is the act under test. Tests of a single record go straight through
// fromFileBytes and toFileBytes. The last test starts the built program instead, with its home
// pointed at a temporary folder.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// A failed check in here is recorded and returns from this helper only; the test that called it
// goes on to its next line.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A settings file whose "extra" member holds levels of arrays (or objects) inside one another;
// with the record's own object, the file is levels + 1 deep.
QByteArray nestedFile(int levels, bool objects = false)
{
    const QByteArray open = objects ? QByteArray("{\"k\": ") : QByteArray("[");
    const QByteArray close = objects ? QByteArray("}") : QByteArray("]");
    // The innermost pair is itself one level, so both loops start at 1 and add levels - 1 more.
    // With levels = 3 the arrays come out as [[[]]], and the objects as {"k": {"k": {}}}.
    QByteArray inner = objects ? QByteArray("{}") : QByteArray("[]");
    QByteArray bytes = "{\"download_directory\": \"/x\", \"extra\": ";
    bytes.reserve(bytes.size() + levels * (open.size() + close.size()) + 8);
    for (int i = 1; i < levels; ++i)
        bytes += open;
    bytes += inner;
    for (int i = 1; i < levels; ++i)
        bytes += close;
    return bytes + "}";
}

QStringList keptAside(const QString &directory)
{
    // QDir::System is what makes the listing include a FIFO or a device, and QDir::Dirs a
    // directory; without them a special file that was set aside would not be counted.
    return QDir(directory).entryList({QStringLiteral("user_settings.json.damaged-*")},
        QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
}

enum class Special { Fifo, Directory, Device };

} // namespace

class TestSettingsDamagedFiles : public QObject
{
    Q_OBJECT

private slots:
    void nestingDepth_data();
    void nestingDepth();
    void deepestAcceptedRecordIsCopiedAndWritten();
    void byteOrderMarksSurviveReadAndWrite_data();
    void byteOrderMarksSurviveReadAndWrite();
    void byteOrderMarkKeyPairSurvivesASave();
    void specialFileIsKeptAside_data();
    void specialFileIsKeptAside();
    void programStartsPastHostileFiles_data();
    void programStartsPastHostileFiles();
};

void TestSettingsDamagedFiles::nestingDepth_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("damaged");

    // The limit is pinned from both sides: 63 nested values plus the outer object make 64 levels,
    // the deepest file accepted, and one more is refused. Arrays and objects must count alike.
    QTest::newRow("63 arrays: 64 levels") << nestedFile(63) << false;
    QTest::newRow("64 arrays: 65 levels") << nestedFile(64) << true;
    QTest::newRow("63 objects: 64 levels") << nestedFile(63, true) << false;
    QTest::newRow("64 objects: 65 levels") << nestedFile(64, true) << true;
    QTest::newRow("25,000 levels") << nestedFile(25000) << true;
    QTest::newRow("50,000 levels (100 KB)") << nestedFile(50000) << true;
    // Brackets within a string are text, so this file is one level deep however many it holds. A
    // depth count that ignored quoting would refuse it.
    QTest::newRow("brackets inside a string") << QByteArray("{\"a\": \"" + QByteArray(50000, '[') + "\"}") << false;
}

void TestSettingsDamagedFiles::nestingDepth()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, damaged);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user_settings.json"));
    writeAll(path, contents);

    QString printed;
    std::unique_ptr<SettingsManager> store;
    // The constructor prints while it reads, so it has to run inside the capture; the pointer lets
    // the store outlive the lambda for the checks below.
    printed = captureStdout([&] { store = std::make_unique<SettingsManager>(dir.path()); });
    if (!damaged) {
        QVERIFY(printed.isEmpty());
        QVERIFY(keptAside(dir.path()).isEmpty());
        // An accepted file must not be rewritten by a mere start, so its bytes are compared and
        // not just its values.
        QCOMPARE(readAll(path), contents);
        return;
    }
    QCOMPARE(store->settings, SettingsManager::load_default_settings());
    QCOMPARE(readAll(path), SettingsManager::load_default_settings().toFileBytes());
    const QStringList kept = keptAside(dir.path());
    QCOMPARE(kept.size(), 1);
    QCOMPARE(readAll(dir.filePath(kept.first())), contents);
    // No line break within the captured text means the store printed no more than one line; the
    // next check requires that line to be there.
    QCOMPARE(printed.count(QLatin1Char('\n')), 0);
    QVERIFY2(printed.contains(QStringLiteral("is nested deeper than 64 levels")), qPrintable(printed));
}

void TestSettingsDamagedFiles::deepestAcceptedRecordIsCopiedAndWritten()
{
    const QByteArray contents = nestedFile(63);
    const std::optional<SettingsRecord> record = SettingsRecord::fromFileBytes(contents);
    QVERIFY(record.has_value());
    const SettingsRecord copy = *record;
    QCOMPARE(copy, *record);
    const QByteArray written = copy.toFileBytes();
    // Byte equality works because nestedFile spells its separators as the writer does, with one
    // space after each colon and comma.
    QCOMPARE(written, contents);
    QCOMPARE(SettingsRecord::fromFileBytes(written), record);

    QTemporaryDir dir;
    SettingsManager store(dir.path());
    QVERIFY(store.save_settings_to_file(*record));
    // A second store reads the file back from disk, which shows that what was saved at the deepest
    // level is also accepted at the next start.
    QCOMPARE(SettingsManager(dir.path()).settings, *record);
}

void TestSettingsDamagedFiles::byteOrderMarksSurviveReadAndWrite_data()
{
    QTest::addColumn<QByteArray>("file"); // one member, written as the store writes it
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("mark starting the value") << QByteArray(R"({"download_directory": "\ufeff/home/u"})")
                                             << "download_directory" << QStringLiteral("\uFEFF/home/u");
    QTest::newRow("mark alone") << QByteArray(R"({"download_directory": "\ufeff"})") << "download_directory"
                                << QStringLiteral("\uFEFF");
    QTest::newRow("two marks") << QByteArray(R"({"download_directory": "\ufeff\ufeffx"})") << "download_directory"
                               << QStringLiteral("\uFEFF\uFEFFx");
    QTest::newRow("mark inside and at the end") << QByteArray(R"({"download_directory": "a\ufeffb\ufeff"})")
                                                << "download_directory" << QStringLiteral("a\uFEFFb\uFEFF");
    QTest::newRow("mark starting the key")
        << QByteArray(R"({"\ufeffdownload_directory": "/a"})") << QStringLiteral("\uFEFFdownload_directory") << "/a";
}

void TestSettingsDamagedFiles::byteOrderMarksSurviveReadAndWrite()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, value);

    const std::optional<SettingsRecord> record = SettingsRecord::fromFileBytes(file);
    QVERIFY(record.has_value());
    // The mark is part of the key: dropping it while reading would turn the last row's key into
    // download_directory.
    QCOMPARE(record->keys(), QStringList {key});
    QCOMPARE(record->text(key), std::optional<QString>(value));
    QCOMPARE(record->toFileBytes(), file);

    // Set through the record's own setter, the same text is written the same way.
    SettingsRecord set;
    set.setText(key, value);
    QCOMPARE(set.toFileBytes(), file);
}

// Two keys that differ only by a leading mark stay two keys, each with its own value, through a
// start and a Save; download_directory keeps the value it had.
void TestSettingsDamagedFiles::byteOrderMarkKeyPairSurvivesASave()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user_settings.json"));
    const QByteArray file = R"({"\ufeffdownload_directory": "/marked", "download_directory": "/plain"})";
    writeAll(path, file);

    SettingsManager store(dir.path());
    QCOMPARE(store.settings.keys(),
        QStringList({QStringLiteral("\uFEFFdownload_directory"), QStringLiteral("download_directory")}));
    // Lookup goes by the exact key. The marked key comes first in the file, so a comparison that
    // ignored the mark would return /marked here.
    QCOMPARE(store.settings.text(QStringLiteral("download_directory")), std::optional<QString>("/plain"));
    store.settings.setFlag(QStringLiteral("audio_only"), true); // as a Save of the settings window would
    QVERIFY(store.save_settings_to_file(store.settings));
    // Members already in the file keep their place and spelling, and the new flag goes to the end.
    QCOMPARE(readAll(path),
        QByteArray(R"({"\ufeffdownload_directory": "/marked", "download_directory": "/plain", "audio_only": true})"));

    const SettingsManager again(dir.path());
    QCOMPARE(again.settings.text(QStringLiteral("download_directory")), std::optional<QString>("/plain"));
    QCOMPARE(again.settings.text(QStringLiteral("\uFEFFdownload_directory")), std::optional<QString>("/marked"));
}

void TestSettingsDamagedFiles::specialFileIsKeptAside_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("FIFO") << int(Special::Fifo);
    QTest::newRow("directory") << int(Special::Directory);
    QTest::newRow("device (link to /dev/zero)") << int(Special::Device);
}

void TestSettingsDamagedFiles::specialFileIsKeptAside()
{
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("user_settings.json"));
    switch (Special(kind)) {
    case Special::Fifo:
        // A plain open of a FIFO for reading waits until some writer opens it, so a store that
        // does not look at the file type first would hang here.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Special::Directory:
        // Making the inner folder turns the settings path itself into a directory, and one that is
        // not empty.
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        break;
    case Special::Device:
        // A link to the device needs no root rights, unlike making a device node. /dev/zero never
        // reports an end, so reading all of it would not finish.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    }

    // On a thread of its own, so that a store blocked on the FIFO fails the test instead of hanging it.
    std::unique_ptr<SettingsManager> store;
    // Filled by the thread through a reference and read only after wait() has returned, so no lock
    // is needed.
    QString printed;
    std::unique_ptr<QThread> thread(QThread::create(
        [&] { printed = captureStdout([&] { store = std::make_unique<SettingsManager>(dir.path()); }); }));
    thread->start();
    if (!thread->wait(15000)) {
        // Opening the write end and closing it again releases a reader stuck on the FIFO, which
        // then sees the end of the file. With O_NONBLOCK the open fails at once when nobody is
        // reading, instead of blocking this thread too.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        // The thread has to end before QFAIL returns, because the lambda uses this function's
        // locals and a QThread must not be destroyed while it runs.
        thread->wait();
        QFAIL("reading the settings blocked");
    }
    QCOMPARE(store->settings, SettingsManager::load_default_settings());
    // Checked before readAll, which would itself block on a FIFO left at this path or read
    // /dev/zero without end. isFile follows links, so a link still leading to the device fails
    // here.
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(readAll(path), SettingsManager::load_default_settings().toFileBytes());
    QCOMPARE(keptAside(dir.path()).size(), 1);
    QCOMPARE(printed.count(QLatin1Char('\n')), 0);
    QVERIFY2(printed.contains(QStringLiteral("is not a regular file")), qPrintable(printed));
}

void TestSettingsDamagedFiles::programStartsPastHostileFiles_data()
{
    QTest::addColumn<QByteArray>("settings"); // null: a FIFO in place of the file
    QTest::addColumn<bool>("cookieFifo");
    QTest::addColumn<QString>("line"); // a line the program prints once past the hostile file

    QTest::newRow("settings nested 50,000 levels") << nestedFile(50000) << false << "is nested deeper than 64 levels";
    QTest::newRow("FIFO at the settings path") << QByteArray() << false << "is not a regular file";
    // The settings are an empty object, which is accepted, so the cookie file is the only hostile
    // one in this row.
    QTest::newRow("FIFO at the cookie path") << QByteArray("{}") << true << "it is not a regular file.";
}

// The real program, with a home of its own holding the hostile file: it gets past it, prints one
// line about it, has a usable settings file and keeps running.
void TestSettingsDamagedFiles::programStartsPastHostileFiles()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, cookieFifo);
    QFETCH(QString, line);

    // The program is expected one directory above the test binary, so it has to be built before
    // this test runs.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../velmora");
    QVERIFY(QFile::exists(program));
    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("config/velmora"));
    QVERIFY(QDir().mkpath(config));
    const QString settingsPath = config + QStringLiteral("/user_settings.json");
    if (settings.isNull())
        QCOMPARE(::mkfifo(QFile::encodeName(settingsPath).constData(), 0600), 0);
    else
        writeAll(settingsPath, settings);
    const QString cookiePath = config + QStringLiteral("/youtube_cookies.txt");
    if (cookieFifo)
        QCOMPARE(::mkfifo(QFile::encodeName(cookiePath).constData(), 0600), 0);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    // Set as well as HOME, since an XDG_CONFIG_HOME inherited from the session would take
    // precedence over the .config folder of the home.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::SeparateChannels);
    app.start(program, {});
    QVERIFY(app.waitForStarted());
    QByteArray output;
    // The expression is evaluated again on every try, and each time it adds the newly arrived
    // output to what was read before. A line split over two reads is therefore still found.
    QTRY_VERIFY_WITH_TIMEOUT((output += app.readAllStandardOutput()).contains(line.toUtf8()), 60000);
    // The window is built after the settings and the login window: still running a moment later.
    QTest::qWait(2000);
    QCOMPARE(app.state(), QProcess::Running);
    app.kill();
    app.waitForFinished();
    // Collects what was printed between the last try and the kill, so that the count at the end
    // covers the whole output.
    output += app.readAllStandardOutput();

    QVERIFY(QFileInfo(settingsPath).isFile());
    if (!cookieFifo) {
        QCOMPARE(keptAside(config).size(), 1);
        SettingsRecord expected = SettingsManager::load_default_settings();
        // The defaults are computed in this process, whose home is not the one given to the
        // program, so the download folder is replaced by the program's own. setText keeps the
        // key's place, and with it the byte order of the file.
        expected.setText(QStringLiteral("download_directory"), home.path() + QStringLiteral("/Downloads"));
        QCOMPARE(readAll(settingsPath), expected.toFileBytes());
    }
    QCOMPARE(output.count(line.toUtf8()), 1);
}

QTEST_GUILESS_MAIN(TestSettingsDamagedFiles)
#include "test_settings_damaged_files.moc"
