// SPDX-License-Identifier: GPL-3.0-or-later
// The download history: its file (every entry survives a write and a read, a damaged line costs
// only itself), the history object (changes reach the file by themselves, entries recorded while
// the file is read are kept), and yt-dlp's download archive format, checked against what the real
// yt-dlp writes and reads.
#include "constants.h"
#include "core/download/file_naming.h"
#include "core/history/download_archive.h"
#include "core/history/download_history.h"
#include "core/history/history_file.h"
#include "core/process/ytdlp.h"
#include "fixture_server.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that can't be opened reads as empty bytes, just like an empty one, so a test that expects
// empty content has to check separately that the file exists.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check in here returns from this helper only: the test is marked as failed but its
// caller runs on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Size and date are fixed, so two entries made from the same arguments are equal and whole lists
// can be compared. The path is only text; no file has to exist there.
HistoryEntry entry(const QString &id, const QString &title, const QString &path = QStringLiteral("/videos/a.mp4"))
{
    return {id, WATCH_URL_PREFIX + id, title, path, 1234, QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58), Qt::UTC)};
}

// Keeps the order of the entries, so comparing the result checks their order as well as which ones
// are there.
QStringList idsOf(const HistoryEntries &entries)
{
    QStringList ids;
    for (const HistoryEntry &item : entries)
        ids.append(item.id);
    return ids;
}

QStringList keptAside(const QString &directory)
{
    // Folders are listed too, because unusableFileIsMovedAside has a folder set aside instead of a
    // file.
    return QDir(directory).entryList(
        {QStringLiteral("*.damaged-*")}, QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
}

// Waits for the history's file to have been read.
void waitLoaded(DownloadHistory &history)
{
    // The file may still be unread when load() returns, so the next line runs the event loop until
    // the history reports that it is loaded. The minute is an upper limit, not a fixed wait.
    history.load();
    QTRY_VERIFY_WITH_TIMEOUT(history.isLoaded(), 60000);
}

} // namespace

class TestDownloadHistory : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and before each row of a data-driven one, so no
    // row sees the files of another.
    void init();
    void everyCharacterSurvivesTheFile();
    void damagedLinesCostOnlyThemselves_data();
    void damagedLinesCostOnlyThemselves();
    void unusableFileIsMovedAside();
    void changesReachTheFileByThemselves();
    void aVideoHasOneEntryTheLatest();
    void entriesRecordedWhileReadingAreKept();
    void removeAndClear();
    void archiveLines_data();
    void archiveLines();
    void archiveExportAndImportRoundTrip();
    void archiveOfTheRealYtDlp();

private:
    // Valid only for the running test, since every init() changes the folder.
    QString historyPath() const { return QDir(m_dir->path()).filePath(QStringLiteral("history.jsonl")); }

    // Owns the test's folder and deletes it with its content when replaced or destroyed. That
    // happens after a test's local histories are gone, so a history that writes as it is destroyed
    // still has its folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDownloadHistory::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestDownloadHistory::everyCharacterSurvivesTheFile()
{
    // The first entry has characters that JSON must escape, the second has text outside ASCII,
    // including an emoji that takes two UTF-16 units. The third has no title, path or date and a
    // size of -1, which must come back as they are and not as some default.
    HistoryEntries entries {entry(QStringLiteral("dQw4w9WgXcQ"), QStringLiteral("Line\nbreak, \"quotes\" and \\")),
        entry(QStringLiteral("abcdefghijk"), QStringLiteral("日本語 🎵 Ünï"), QStringLiteral("/v/日本 🎵.mp4")),
        {QStringLiteral("zzzzzzzzzzz"), WATCH_URL_PREFIX + QStringLiteral("zzzzzzzzzzz"), QString(), QString(), -1,
            QDateTime()}};
    // The result of write() is false when it succeeded, hence the negation.
    QVERIFY(!HistoryFile::write(historyPath(), entries));
#ifndef Q_OS_WIN
    // Qt reports the current user's rights in the User flags besides the Owner flags. They are
    // masked out, so what remains must be reading and writing for the owner and nothing for group
    // or others.
    QCOMPARE(QFile::permissions(historyPath()) & ~(QFile::ReadUser | QFile::WriteUser),
        QFile::ReadOwner | QFile::WriteOwner);
#endif
    const QByteArray bytes = readAll(historyPath());
    QCOMPARE(bytes.count('\n'), 3); // one line per entry, a line break in a title included
    const HistoryFile::Loaded loaded = HistoryFile::load(historyPath());
    QCOMPARE(loaded.parsed.damagedLines, 0);
    QVERIFY(loaded.problem.isEmpty());
    QCOMPARE(loaded.parsed.entries, entries);
}

void TestDownloadHistory::damagedLinesCostOnlyThemselves_data()
{
    // Each value is placed as one line between two good entries, so it must not contain a line
    // break itself.
    QTest::addColumn<QByteArray>("damage");
    QTest::newRow("cut short") << QByteArray("{\"id\": \"cutcutcutcu\", \"title\": \"Cu");
    QTest::newRow("not JSON") << QByteArray("this is no entry");
    QTest::newRow("array") << QByteArray("[\"id\", \"x\"]");
    QTest::newRow("no id") << QByteArray("{\"title\": \"Nameless\"}");
    QTest::newRow("id not text") << QByteArray("{\"id\": 12}");
    // The length is given because the first byte is zero: without it the text would end there and
    // the row would test an empty line.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{\x01", 5);
    // Brackets nested 100000 deep would exhaust the stack of a parser that recurses without a
    // limit. The line has to count as damaged like the others.
    QTest::newRow("deep") << QByteArray(100000, '[');
}

void TestDownloadHistory::damagedLinesCostOnlyThemselves()
{
    QFETCH(QByteArray, damage);
    const HistoryEntries good {entry(QStringLiteral("aaaaaaaaaaa"), QStringLiteral("First")),
        entry(QStringLiteral("bbbbbbbbbbb"), QStringLiteral("Second"))};
    const QByteArray lines = HistoryFile::serialize(good);
    // The position just after the first line break, where the second entry's line starts. The
    // damage goes in there, so a good line before it and one after it must both be read.
    const qsizetype middle = lines.indexOf('\n') + 1;
    const QByteArray file = lines.left(middle) + damage + '\n' + lines.mid(middle);
    writeAll(historyPath(), file);

    {
        // The block ends the history's life before the files are looked at, so anything it writes
        // on destruction is already included.
        DownloadHistory history(historyPath());
        waitLoaded(history);
        QCOMPARE(history.entries(), good);
        QVERIFY(history.saveNow());
    }
    // The damaged file stays beside the rewritten one, which holds what could be read.
    QCOMPARE(keptAside(m_dir->path()).size(), 1);
    // The set-aside copy must match the damaged file byte for byte. Taking first() is fine here,
    // as the check above has returned unless there is exactly one.
    QCOMPARE(readAll(QDir(m_dir->path()).filePath(keptAside(m_dir->path()).first())), file);
    QCOMPARE(readAll(historyPath()), lines);
}

void TestDownloadHistory::unusableFileIsMovedAside()
{
    // A folder where the file should be: the history starts empty and is written anew.
    QVERIFY(QDir().mkpath(historyPath()));
    DownloadHistory history(historyPath());
    waitLoaded(history);
    QVERIFY(history.entries().isEmpty());
    QCOMPARE(keptAside(m_dir->path()).size(), 1);
    // Saving can only succeed if the folder has left the history's path, since a file can't be
    // written where a folder stands.
    history.record(entry(QStringLiteral("aaaaaaaaaaa"), QStringLiteral("After")));
    QVERIFY(history.saveNow());
    QCOMPARE(HistoryFile::load(historyPath()).parsed.entries.size(), 1);
}

void TestDownloadHistory::changesReachTheFileByThemselves()
{
    const QString file = QDir(m_dir->path()).filePath(QStringLiteral("Saved video.mp4"));
    // recordDownload() is given no size, so the 4321 expected below has to come from this file on
    // disk.
    writeAll(file, QByteArray(4321, 'v'));
    DownloadHistory history(historyPath());
    waitLoaded(history);
    // Attached after loading and before recording, so the save that follows the change can't be
    // missed.
    QSignalSpy saved(&history, &DownloadHistory::saved);
    const QString url = QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ");
    const QDateTime before = QDateTime::currentDateTimeUtc();
    history.recordDownload(url, QStringLiteral("Saved video"), file);
    // saveNow() is deliberately not called: the signal must come from the event loop alone.
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 60000);
    QCOMPARE(saved.first().first().toString(), QString());

    const HistoryEntries written = HistoryFile::load(historyPath()).parsed.entries;
    QCOMPARE(written.size(), 1);
    const HistoryEntry &item = written.first();
    QCOMPARE(item.id, QStringLiteral("dQw4w9WgXcQ"));
    QCOMPARE(item.url, url);
    QCOMPARE(item.title, QStringLiteral("Saved video"));
    QCOMPARE(item.path, file);
    QCOMPARE(item.size, 4321);
    // Allows the stored date to lie slightly before the start, as when fractions of a second are
    // dropped: 10.9 s kept as 10 s gives 0 whole seconds of difference. It must not lie in the
    // future.
    QVERIFY(item.date.secsTo(before) <= 1 && item.date.secsTo(QDateTime::currentDateTimeUtc()) >= 0);
    // Compares addresses: the result points into the history's own list, so it shouldn't be kept
    // across a change. The short address form must lead to the entry recorded under the long one.
    QCOMPARE(history.findByUrl(QStringLiteral("https://youtu.be/dQw4w9WgXcQ")), &history.entries().first());
}

void TestDownloadHistory::aVideoHasOneEntryTheLatest()
{
    DownloadHistory history(historyPath());
    waitLoaded(history);
    history.record(entry(QStringLiteral("aaaaaaaaaaa"), QStringLiteral("A")));
    history.record(entry(QStringLiteral("bbbbbbbbbbb"), QStringLiteral("B")));
    // Recording a known id takes the old entry out of its place and puts the new one last: A, B, A
    // again leaves B, A again.
    history.record(entry(QStringLiteral("aaaaaaaaaaa"), QStringLiteral("A again"), QStringLiteral("/elsewhere/a.mp4")));
    QCOMPARE(idsOf(history.entries()), (QStringList {QStringLiteral("bbbbbbbbbbb"), QStringLiteral("aaaaaaaaaaa")}));
    QCOMPARE(history.find(QStringLiteral("aaaaaaaaaaa"))->path, QStringLiteral("/elsewhere/a.mp4"));
    QVERIFY(history.saveNow());

    // Two entries of one video in a file (written by hand): the later one counts.
    const QByteArray twice = readAll(historyPath())
        + HistoryFile::serialize({entry(QStringLiteral("bbbbbbbbbbb"), QStringLiteral("B latest"))});
    writeAll(historyPath(), twice);
    // The file now holds b, a, b. Reading must give a, then the later b, the same order as
    // recording the three in turn.
    DownloadHistory reread(historyPath());
    waitLoaded(reread);
    QCOMPARE(idsOf(reread.entries()), (QStringList {QStringLiteral("aaaaaaaaaaa"), QStringLiteral("bbbbbbbbbbb")}));
    QCOMPARE(reread.find(QStringLiteral("bbbbbbbbbbb"))->title, QStringLiteral("B latest"));
}

void TestDownloadHistory::entriesRecordedWhileReadingAreKept()
{
    HistoryEntries old;
    // The number is padded to eight digits, so 7 gives old00000007, eleven characters like a
    // video's id. The many entries make reading take a while.
    for (int i = 0; i < 20000; ++i)
        old.append(entry(QStringLiteral("old%1").arg(i, 8, 10, QLatin1Char('0')), QStringLiteral("Old %1").arg(i)));
    QVERIFY(!HistoryFile::write(historyPath(), old));
    {
        DownloadHistory history(historyPath());
        // Recorded before the file is in: neither may replace the other.
        history.record(entry(QStringLiteral("newnewnewne"), QStringLiteral("New")));
        history.load();
        // This id is also in the file being read, and the entry recorded now must win over the one
        // read.
        history.record(entry(QStringLiteral("old00000007"), QStringLiteral("Old 7, downloaded again")));
        QTRY_VERIFY_WITH_TIMEOUT(history.isLoaded(), 60000);
        // The 20000 entries of the file and one new one; old00000007 is in both and counts once.
        // Recorded entries follow those read, in the order of recording, so the repeated one is
        // last and newnewnewne is next to last.
        QCOMPARE(history.entries().size(), 20001);
        QCOMPARE(history.entries().last().title, QStringLiteral("Old 7, downloaded again"));
    } // the history writes what it holds as it goes
    const HistoryEntries written = HistoryFile::load(historyPath()).parsed.entries;
    QCOMPARE(written.size(), 20001);
    QCOMPARE(written.at(written.size() - 2).id, QStringLiteral("newnewnewne"));
    QCOMPARE(written.first().id, QStringLiteral("old00000000"));
}

void TestDownloadHistory::removeAndClear()
{
    DownloadHistory history(historyPath());
    waitLoaded(history);
    for (const QString &id :
        {QStringLiteral("aaaaaaaaaaa"), QStringLiteral("bbbbbbbbbbb"), QStringLiteral("ccccccccccc")})
        history.record(entry(id, id));
    // An unknown id among those to remove must neither fail nor affect the others.
    history.remove({QStringLiteral("bbbbbbbbbbb"), QStringLiteral("not-there")});
    QCOMPARE(idsOf(history.entries()), (QStringList {QStringLiteral("aaaaaaaaaaa"), QStringLiteral("ccccccccccc")}));
    QVERIFY(!history.find(QStringLiteral("bbbbbbbbbbb")));
    // Removing b moves c from position 2 to 1, so a lookup that kept old positions would go wrong
    // here.
    QCOMPARE(history.find(QStringLiteral("ccccccccccc"))->id, QStringLiteral("ccccccccccc"));
    QVERIFY(history.saveNow());
    QCOMPARE(idsOf(HistoryFile::load(historyPath()).parsed.entries), idsOf(history.entries()));
    history.clear();
    QVERIFY(history.entries().isEmpty());
    QVERIFY(history.saveNow());
    // Needed because readAll() gives empty bytes for a missing file too: a cleared history leaves
    // an empty file behind, not none.
    QVERIFY(QFile::exists(historyPath()));
    QCOMPARE(readAll(historyPath()), QByteArray());
}

void TestDownloadHistory::archiveLines_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QStringList>("ids");
    // Counts lines that name no usable video. Blank lines and repeated videos are not counted, as
    // the rows below show.
    QTest::addColumn<int>("skipped");
    QTest::newRow("yt-dlp's lines") << QByteArray("youtube dQw4w9WgXcQ\nyoutube abc-_DEF123\n")
                                    << QStringList {"dQw4w9WgXcQ", "abc-_DEF123"} << 0;
    QTest::newRow("stripped as yt-dlp strips")
        << QByteArray("  youtube dQw4w9WgXcQ \r\n\tyoutube abc-_DEF123\x0b\n\n   \n")
        << QStringList {"dQw4w9WgXcQ", "abc-_DEF123"} << 0;
    // The last line has no line break and must be read all the same.
    QTest::newRow("other sites") << QByteArray("generic clip\nvimeo 123456\nyoutube dQw4w9WgXcQ")
                                 << QStringList {"dQw4w9WgXcQ"} << 2;
    // Five lines, each wrong in its own way: an id too short, an id of twelve characters, capitals
    // in the site's name, two spaces, and no id at all.
    QTest::newRow("not the service's ids")
        << QByteArray("youtube short\nyoutube dQw4w9WgXcQx\nYouTube dQw4w9WgXcQ\nyoutube  dQw4w9WgXcQ\nyoutube\n")
        << QStringList {} << 5;
    QTest::newRow("once each") << QByteArray("youtube dQw4w9WgXcQ\nyoutube dQw4w9WgXcQ\n")
                               << QStringList {"dQw4w9WgXcQ"} << 0;
}

void TestDownloadHistory::archiveLines()
{
    QFETCH(QByteArray, archive);
    QFETCH(QStringList, ids);
    QFETCH(int, skipped);
    const DownloadArchive::Parsed parsed = DownloadArchive::parse(archive);
    QCOMPARE(parsed.ids, ids);
    QCOMPARE(parsed.skipped, skipped);
}

void TestDownloadHistory::archiveExportAndImportRoundTrip()
{
    DownloadHistory history(historyPath());
    waitLoaded(history);
    history.record(entry(QStringLiteral("dQw4w9WgXcQ"), QStringLiteral("One")));
    // This address has no id of the service, so the entry stays in the history but can't go into
    // an archive. It is the one that leftOut counts.
    history.recordDownload(QStringLiteral("http://127.0.0.1:1/clip.mp4"), QStringLiteral("Not the service"),
        QDir(m_dir->path()).filePath(QStringLiteral("clip.mp4")));
    // The id has to be taken from the shorts form of the address.
    history.recordDownload(QStringLiteral("https://www.youtube.com/shorts/abc-_DEF123"), QStringLiteral("Short"),
        QDir(m_dir->path()).filePath(QStringLiteral("Short.mp4")));
    // Starts at a value no count can have, so an export that leaves it untouched fails the check.
    int leftOut = -1;
    const QByteArray archive = history.exportArchive(&leftOut);
    QCOMPARE(archive, QByteArray("youtube dQw4w9WgXcQ\nyoutube abc-_DEF123\n"));
    QCOMPARE(leftOut, 1);

    DownloadHistory other(QDir(m_dir->path()).filePath(QStringLiteral("other.jsonl")));
    waitLoaded(other);
    other.record(entry(QStringLiteral("abc-_DEF123"), QStringLiteral("Known")));
    // Three lines go in and each is counted once: dQw4w9WgXcQ is taken, abc-_DEF123 is known
    // already, and the added line of another site is skipped.
    const DownloadHistory::ImportCount count = other.importArchive(archive + "generic clip\n");
    QCOMPARE(count.taken, 1);
    QCOMPARE(count.known, 1);
    QCOMPARE(count.skipped, 1);
    const HistoryEntry *imported = other.find(QStringLiteral("dQw4w9WgXcQ"));
    QVERIFY(imported && imported->imported());
    // An archive line carries only the id, so the address has to be built from it.
    QCOMPARE(imported->url, WATCH_URL_PREFIX + QStringLiteral("dQw4w9WgXcQ"));
    // The video of any address form of the service is found.
    QVERIFY(other.findByUrl(QStringLiteral("https://youtu.be/dQw4w9WgXcQ")));
    // Importing a known video must not replace its fuller entry with a bare one.
    QCOMPARE(other.find(QStringLiteral("abc-_DEF123"))->title, QStringLiteral("Known"));
    // Exported again: the same videos, in the order this history got them.
    QCOMPARE(other.exportArchive(), QByteArray("youtube abc-_DEF123\nyoutube dQw4w9WgXcQ\n"));
}

void TestDownloadHistory::archiveOfTheRealYtDlp()
{
    FixtureServer server;
    QVERIFY(server.isRunning());
    const QString archive = QDir(m_dir->path()).filePath(QStringLiteral("archive.txt"));
    // Both runs use the same options, so the second one reads the archive that the first has
    // written. The output pattern names the file clip.mp4.
    const QStringList options {QStringLiteral("--no-warnings"), QStringLiteral("--download-archive"), archive,
        QStringLiteral("-o"), QDir(m_dir->path()).filePath(QStringLiteral("%(id)s.%(ext)s"))};
    const YtDlpRun first = YtDlp::run(options, {server.url(QStringLiteral("/clip.mp4"))});
    QVERIFY2(first.ok(), first.standardError.constData());
    const QByteArray written = readAll(archive);
    QVERIFY2(written.startsWith("generic "), written.constData());

    // yt-dlp's own file with the service's lines as Velmora writes them: its line is skipped,
    // the service's are taken.
    DownloadHistory history(historyPath());
    waitLoaded(history);
    const QByteArray ours = DownloadArchive::format({QStringLiteral("dQw4w9WgXcQ"), QStringLiteral("abc-_DEF123")});
    // The service's lines go behind yt-dlp's own, which must end in a line break. Otherwise its
    // line and the first of ours would run together, and only one video would be taken.
    writeAll(archive, written + ours);
    const DownloadHistory::ImportCount count = history.importArchive(readAll(archive));
    QCOMPARE(count.taken, 2);
    QCOMPARE(count.skipped, 1);
    // The skipped line leaves no trace in the history, so the export equals our lines alone.
    QCOMPARE(history.exportArchive(), ours);

    // And yt-dlp still reads the file: the video it recorded is not downloaded again.
    QVERIFY(QFile::remove(QDir(m_dir->path()).filePath(QStringLiteral("clip.mp4"))));
    const YtDlpRun again = YtDlp::run(options, {server.url(QStringLiteral("/clip.mp4"))});
    QVERIFY2(again.ok(), again.standardError.constData());
    // This text is yt-dlp's own and could change with it. The missing file checked below shows the
    // same result without depending on the wording.
    QVERIFY2(
        again.standardOutput.contains("has already been recorded in the archive"), again.standardOutput.constData());
    QVERIFY(!QFile::exists(QDir(m_dir->path()).filePath(QStringLiteral("clip.mp4"))));
}

// Gives the tests a QCoreApplication, whose event loop the waits above need, without a display.
// The moc file is included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestDownloadHistory)
#include "test_download_history.moc"
