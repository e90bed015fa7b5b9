// SPDX-License-Identifier: GPL-3.0-or-later
// The queue across a restart: the window is closed with downloads running, paused and waiting;
// the next window offers to resume them (they finish from their partial files) or to discard them
// (nothing of them stays). The real yt-dlp and ffmpeg against the local fixture server.
#include "core/download/download_queue.h"
#include "core/download/file_naming.h"
#include "core/download/unfinished_downloads_file.h"
#include "download_test_support.h"
#include "fixture_server.h"
#include "gui/notice_bar.h"
#include "mainwindow.h"
#include "settings_manager.h"
#include "window_fixture.h"

#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Closes a window or a bare DownloadQueue while downloads are unfinished and checks what the next
// one finds in the list file on disk. The restart test drives a full window from the check marks
// to the finished files, the others work on a queue or on the file alone with a path inside the
// test's own folder. One fixture server serves the whole run, while the folder is new for each
// test. The order matters throughout: a window or queue has to be gone, and its yt-dlp children
// ended, before the files it leaves are judged.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestUnfinishedDownloads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void unfinishedDownloadsAfterARestart_data();
    void unfinishedDownloadsAfterARestart();
    void queueIsKeptAsItChanges();
    void secondQueueLeavesTheListAlone();
    void damagedOrPlantedEntriesAreIgnored();

private:
    QString text(int row) const { return cellText(*m_window, row, ListModel::ProgressColumn); }
    ListModel *model() const { return listModel(*m_window); }
    NoticeBar *offer() const { return windowChild<NoticeBar>(*m_window, QStringLiteral("downloadNoticeBar")); }
    // Matches by name pattern among files as well as folders, so a stray file with the prefix also
    // makes a comparison with the empty list fail.
    QStringList workingFolders() const
    {
        return QDir(m_dir->path()).entryList({QStringLiteral("velmora-unfinished-*")}, QDir::AllEntries | QDir::Hidden);
    }

    // Started once and shared by the tests, so its request log keeps growing; a test that reads
    // the log has to remember where its own part begins.
    std::unique_ptr<FixtureServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after the folder and the server, so it is destroyed before them if a test object
    // ends with a window still open.
    std::unique_ptr<MainWindow> m_window;
};

void TestUnfinishedDownloads::initTestCase()
{
    m_server = std::make_unique<FixtureServer>();
    QVERIFY(m_server->isRunning());
}

void TestUnfinishedDownloads::init()
{
    // A list left by an earlier test or run would make the first window offer to resume it, and
    // the restart test expects no offer there.
    QFile::remove(UnfinishedDownloadsFile::defaultPath());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Set before a window is opened: the restart test later expects audio_only among the
    // preferences kept with each download.
    askForPlainAudio(SettingsManager::instance().get_settings());
}

void TestUnfinishedDownloads::cleanup()
{
    // The window goes first, then the wait: a yt-dlp process that is still ending could otherwise
    // write into the folder or ask the server while the next test runs.
    m_window.reset();
    QTRY_VERIFY_WITH_TIMEOUT(ytDlpChildren().isEmpty(), 60000);
}

void TestUnfinishedDownloads::unfinishedDownloadsAfterARestart_data()
{
    QTest::addColumn<bool>("accept");

    QTest::newRow("resumed") << true;
    QTest::newRow("discarded") << false;
}

// Runs once for each answer to the offer. Everything up to the second window is the same for both;
// after that the discarding branch returns early and the resuming one follows the downloads to
// their end.
void TestUnfinishedDownloads::unfinishedDownloadsAfterARestart()
{
    QFETCH(bool, accept);
    // The tag becomes part of each address, so the two data rows ask the shared server for
    // different addresses and cannot be confused in its log.
    const QString tag = accept ? QStringLiteral("resumed") : QStringLiteral("discarded");
    m_window = openMainWindow(m_dir->path());
    QVERIFY(!offer()->isVisible());
    VideoList rows;
    QStringList paths;
    // Two rows more than may run at once: one takes the place of the paused download and one is
    // still waiting when the window closes.
    for (int i = 0; i < DownloadQueue::MAX_RUNNING + 2; ++i) {
        paths << QStringLiteral("/slow/12000/clip.mp4?%1=%2").arg(tag).arg(i);
        rows.append({QStringLiteral("Unfinished %1").arg(i), m_server->url(paths.last())});
    }
    m_window->handle_video_list(rows);
    waitForListScan(*m_window);
    for (int row = 0; row < int(rows.size()); ++row)
        model()->setData(model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    m_window->dl_vids();
    const QString folder0 = QDir(m_dir->path()).filePath(FileNaming::workingFolderName(rows.first().url));
    // The pause has to come after the first bytes are on disk, or there would be no partial file
    // for the resumed download to go on from.
    QTRY_VERIFY_WITH_TIMEOUT(partialBytes(folder0) > 0, 60000);
    // Row 0 paused with a partial file, four running (row 4 in its place), row 5 waiting.
    DownloadQueue *queue = downloadQueue(*m_window);
    QVERIFY(queue->pause(rows.first().url));
    QTRY_VERIFY_WITH_TIMEOUT(queue->isPaused(rows.first().url), 60000);
    // The fixed index fits a limit of 4: rows 0 to 3 start first, and pausing row 0 makes room for
    // row 4. Of the 6 rows, 1 is paused and 4 run, which leaves the 1 waiting that is checked
    // below. Another limit needs another index.
    QTRY_VERIFY_WITH_TIMEOUT(queue->isRunning(rows.at(4).url), 60000);
    QCOMPARE(queue->runningCount(), DownloadQueue::MAX_RUNNING);
    QCOMPARE(queue->waitingCount(), 1);
    // Measured only once the queue reports the pause, as the least offset from which the resumed
    // download may continue.
    const qint64 paused = partialBytes(folder0);
    QVERIFY(paused > 0);

    // Stands for closing the program. The list is read only after the children have ended, so that
    // the file is judged in its final state.
    m_window.reset();
    QTRY_VERIFY_WITH_TIMEOUT(ytDlpChildren().isEmpty(), 60000);
    const QList<UnfinishedDownload> kept = UnfinishedDownloadsFile::read(UnfinishedDownloadsFile::defaultPath());
    // Paused, running and waiting downloads are all kept, and in the order in which they were
    // queued.
    QCOMPARE(kept.size(), rows.size());
    for (int i = 0; i < int(rows.size()); ++i) {
        QCOMPARE(kept.at(i).url, rows.at(i).url);
        QCOMPARE(kept.at(i).title, rows.at(i).title);
        QCOMPARE(kept.at(i).settings.flag(QStringLiteral("audio_only"), false), true);
    }
    QVERIFY(!workingFolders().isEmpty());

    // The next start: the rows are not shown until the offer is answered.
    const qsizetype requestsBefore = m_server->requests().size();
    m_window = openMainWindow(m_dir->path());
    QVERIFY(offer()->isVisible());
    // The count is part of the button's text, here 6, and the same text is used below to find the
    // button.
    const QString resume = QStringLiteral("Resume %1 unfinished downloads").arg(rows.size());
    QCOMPARE(offer()->buttonTexts(), QStringList({resume, QStringLiteral("Discard")}));
    QCOMPARE(model()->rowCount(), 0);

    // The working folders must be gone as soon as the click returns, while the removal of the list
    // file is waited for. The folder is then compared with an empty listing, hidden entries
    // included, so leftovers under other names are found too.
    if (!accept) {
        offer()->button(QStringLiteral("Discard"))->click();
        QVERIFY(!offer()->isVisible());
        QCOMPARE(workingFolders(), QStringList());
        QCOMPARE(model()->rowCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(UnfinishedDownloadsFile::defaultPath()), 60000);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        return;
    }
    offer()->button(resume)->click();
    QVERIFY(!offer()->isVisible());
    QCOMPARE(listedRows(*m_window), rows);
    const QByteArray source = contentsOf(QDir(QStringLiteral(VELMORA_TEST_MEDIA)).filePath(QStringLiteral("clip.mp4")));
    for (int row = 0; row < int(rows.size()); ++row) {
        QTRY_COMPARE_WITH_TIMEOUT(text(row), QStringLiteral("Complete"), 120000);
        const QString file = QDir(m_dir->path()).filePath(QStringLiteral("Unfinished_%1.mp4").arg(row));
        // The sizes are compared first because a mismatch there prints both numbers; the
        // comparison of the contents names only the file.
        QCOMPARE(QFileInfo(file).size(), source.size());
        QVERIFY2(contentsOf(file) == source, qPrintable(file));
    }
    // The paused row went on from its partial file.
    const QList<qint64> starts = rangeStarts(m_server->requests().mid(requestsBefore), paths.first());
    // Some requests may start at 0, so only the highest start has to reach the paused size. With
    // 5000 bytes kept, starts of 0 and 5000 pass and a lone 0 fails. The check for an empty list
    // must come first, since max_element would return the end iterator.
    QVERIFY(!starts.isEmpty() && *std::max_element(starts.cbegin(), starts.cend()) >= paused);
    QCOMPARE(workingFolders(), QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(UnfinishedDownloadsFile::defaultPath()), 60000);
}

// Written as the queue changes, not only when it is stopped: what a crash would leave.
void TestUnfinishedDownloads::queueIsKeptAsItChanges()
{
    const QString path = QDir(m_dir->path()).filePath(QStringLiteral("queue.json"));
    LoginState login;
    const auto settings = std::make_shared<const SettingsRecord>(jobSettings(m_dir->path(), {{"audio_only", "true"}}));
    const QString first = m_server->url(QStringLiteral("/slow/20000/big.mp4?kept=1"));
    const QString second = m_server->url(QStringLiteral("/slow/20000/big.mp4?kept=2"));
    // Reads the file anew on each call, which lets the QTRY macros poll it until the queue has
    // written its change.
    const auto urls = [&path] {
        QStringList kept;
        for (const UnfinishedDownload &download : UnfinishedDownloadsFile::read(path))
            kept << download.url;
        return kept;
    };
    {
        DownloadQueue queue(&login);
        queue.keepInFile(path);
        QCOMPARE(queue.carriedCount(), 0);
        QVERIFY(queue.enqueue(first, 0, QStringLiteral("Kept 1"), settings));
        QVERIFY(queue.enqueue(second, 1, QStringLiteral("Kept 2"), settings));
        QTRY_COMPARE_WITH_TIMEOUT(urls(), QStringList({first, second}), 60000);
        // Tells the two apart: a paused download stays in the list and a cancelled one leaves it.
        QVERIFY(queue.pause(second));
        QVERIFY(queue.cancel(first));
        QTRY_COMPARE_WITH_TIMEOUT(urls(), QStringList({second}), 60000);
        queue.cancelAll();
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path), 60000);
    }

    // A new queue over the file carries what it held until it is taken.
    QVERIFY(
        UnfinishedDownloadsFile::write(path, {{first, QStringLiteral("Kept 1"), QStringLiteral("Kept_1"), *settings}}));
    DownloadQueue next(&login);
    next.keepInFile(path);
    QCOMPARE(next.carriedCount(), 1);
    // A new download joins the carried one in the file instead of replacing it, and the carried
    // one stays in front.
    QVERIFY(next.enqueue(second, 1, QStringLiteral("Kept 2"), settings));
    QTRY_COMPARE_WITH_TIMEOUT(urls(), QStringList({first, second}), 60000);
    // Once taken, the carried downloads are the caller's to queue again; as this test does not,
    // they drop out of the file.
    QCOMPARE(next.takeCarried().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(urls(), QStringList({second}), 60000);
    next.cancelAll();
}

// A second Velmora beside the first neither offers the first one's downloads nor writes the list;
// the list is free again once the first has gone, also when it ended without letting go.
void TestUnfinishedDownloads::secondQueueLeavesTheListAlone()
{
    const QString path = QDir(m_dir->path()).filePath(QStringLiteral("queue.json"));
    const auto settings = std::make_shared<const SettingsRecord>(jobSettings(m_dir->path(), {{"audio_only", "true"}}));
    const UnfinishedDownload kept {m_server->url(QStringLiteral("/slow/20000/big.mp4?kept=1")),
        QStringLiteral("Kept 1"), QStringLiteral("Kept_1"), *settings};
    QVERIFY(UnfinishedDownloadsFile::write(path, {kept}));
    LoginState login;
    {
        DownloadQueue first(&login);
        first.keepInFile(path);
        QCOMPARE(first.carriedCount(), 1);
        {
            DownloadQueue second(&login);
            second.keepInFile(path);
            QCOMPARE(second.carriedCount(), 0);
            // The second queue still accepts downloads. Its cancelAll would delete the list if it
            // were the owner, so the comparison below covers both adding and emptying.
            QVERIFY(second.enqueue(
                m_server->url(QStringLiteral("/slow/20000/big.mp4?other=1")), 0, QStringLiteral("Other"), settings));
            second.cancelAll();
        }
        QCOMPARE(UnfinishedDownloadsFile::read(path), QList<UnfinishedDownload>({kept}));
    }
    {
        DownloadQueue next(&login);
        next.keepInFile(path);
        QCOMPARE(next.carriedCount(), 1);
    }

    // The lock of a Velmora that was killed names a process that is gone.
    QByteArray lock;
    {
        // A real lock supplies the content to imitate. QLockFile removes its file when it goes out
        // of scope, so the stale one is created afresh below.
        QLockFile own(path + QStringLiteral(".lock"));
        QVERIFY(own.tryLock());
        QFile file(path + QStringLiteral(".lock"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        lock = file.readAll();
    }
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    QVERIFY(ended.waitForStarted(60000));
    // Has to be read before waitForFinished, because QProcess reports 0 once the process has
    // ended.
    const qint64 gone = ended.processId();
    QVERIFY(ended.waitForFinished(60000));
    QFile stale(path + QStringLiteral(".lock"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    // Only the first line, the process id, is exchanged: the rest is kept from the newline on, so
    // the lock differs from a genuine one in nothing but its owner.
    stale.write(QByteArray::number(gone) + lock.mid(lock.indexOf('\n')));
    stale.close();
    DownloadQueue afterKill(&login);
    afterKill.keepInFile(path);
    QCOMPARE(afterKill.carriedCount(), 1);
}

void TestUnfinishedDownloads::damagedOrPlantedEntriesAreIgnored()
{
    const QString path = QDir(m_dir->path()).filePath(QStringLiteral("list.json"));
    SettingsRecord settings;
    settings.setText(QStringLiteral("download_directory"), m_dir->path());
    const UnfinishedDownload good {
        QStringLiteral("https://youtu.be/AAAAAAAAAAA"), QStringLiteral("Good"), QStringLiteral("Good"), settings};
    QVERIFY(UnfinishedDownloadsFile::write(path, {good}));
    QCOMPARE(UnfinishedDownloadsFile::read(path), QList<UnfinishedDownload>({good}));
#ifndef Q_OS_WIN
    // The preferences in it may hold a proxy's password: the user's alone, whatever the folder.
    QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);
#endif

    // Names that would lead out of the download directory, addresses that are no web address.
    QList<UnfinishedDownload> planted {good};
    // Each planted entry has a single flaw, here the name and below the address, so none is
    // dropped for another reason. Of the 7 entries handed to write, only the first may come back.
    for (const QString &name : {QStringLiteral("../Escape"), QStringLiteral("a/b"), QStringLiteral(".."), QString()})
        planted.append({good.url, QStringLiteral("Planted"), name, settings});
    for (const QString &url : {QStringLiteral("file:///etc/passwd"), QStringLiteral("--exec=touch x")})
        planted.append({url, QStringLiteral("Planted"), QStringLiteral("Planted"), settings});
    QVERIFY(UnfinishedDownloadsFile::write(path, planted));
    QCOMPARE(UnfinishedDownloadsFile::read(path), QList<UnfinishedDownload>({good}));

    // Preferences nested far deeper than a settings record may be: a damaged file, read without harm.
    QVERIFY(UnfinishedDownloadsFile::write(path, {good}));
    const QByteArray written = contentsOf(path);
    const QByteArray goodEntry = written.mid(written.indexOf('[') + 1).chopped(2);
    const int depth = 200000;
    // Braces are opened and closed equally often, so the settings object is balanced and merely
    // deep. The good entry after it is not expected back either: the list reads as empty.
    const QByteArray deep = "{\"version\": 1, \"downloads\": [{\"url\": \"https://youtu.be/BBBBBBBBBBB\", "
                            "\"title\": \"Deep\", \"file_name\": \"Deep\", \"settings\": "
        + QByteArray("{\"a\": ").repeated(depth) + "1" + QByteArray("}").repeated(depth) + "}, " + goodEntry + "]}";
    {
        // The scope closes the file, which flushes it, before it is read back.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(deep);
    }
    QCOMPARE(UnfinishedDownloadsFile::read(path), QList<UnfinishedDownload>());

    // Text that breaks off, a root that is an array instead of an object, and an empty file all
    // have to read as an empty list.
    for (const QByteArray &damaged : {QByteArray("{\"downloads\": [{\"url\": "), QByteArray("[]"), QByteArray()}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        QCOMPARE(UnfinishedDownloadsFile::read(path), QList<UnfinishedDownload>());
    }
    // An empty queue leaves no file.
    QVERIFY(UnfinishedDownloadsFile::write(path, {}));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestUnfinishedDownloads)
#include "test_unfinished_downloads.moc"
