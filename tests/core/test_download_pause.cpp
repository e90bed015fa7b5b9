// SPDX-License-Identifier: GPL-3.0-or-later
// Pausing and resuming downloads, the hold when the service refuses this client, and the speed
// limit's shares: the queue with the real yt-dlp and ffmpeg against the local fixture server.
#include "core/download/download_queue.h"
#include "core/download/file_naming.h"
#include "core/download/service_refusal.h"
#include "core/download/speed_limit.h"
#include "core/process/ytdlp.h"
#include "download_test_support.h"
#include "download_thread.h"
#include "fixture_server.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// A file that cannot be opened reads as empty, so a comparison with a real clip fails instead of
// stopping the test.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What ffprobe finds in a file: "codec_type" per stream.
QStringList streamTypes(const QString &path)
{
    // If ffprobe is missing or takes longer than 30 seconds, the list lacks the expected types and
    // the caller's check fails. With "csv=p=0" the section name is left out, so a clip with
    // picture and sound gives the two lines "video" and "audio".
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
            QStringLiteral("stream=codec_type"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    probe.waitForFinished(30000);
    return QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The comparison is exact and includes the query: "/clip.mp4?waits=0&s=403" does not match the
// same clip asked for with s=429.
bool requested(const QList<QJsonObject> &requests, const QString &path)
{
    return std::any_of(requests.cbegin(), requests.cend(),
        [&](const QJsonObject &request) { return request.value(QStringLiteral("path")).toString() == path; });
}

// Works for the signals whose first argument is the address of the job, such as jobAwaitsRetry and
// jobProgress.
QStringList urlsOf(const QSignalSpy &spy)
{
    QStringList urls;
    for (const QList<QVariant> &signal : spy)
        urls << signal.at(0).toString();
    return urls;
}

} // namespace

// One fixture server serves the whole class and keeps its list of requests, while the download
// folder is new for each test. The addresses therefore carry a query of their own per test, so
// that requests and working folders of different tests do not mix.
class TestDownloadPause : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusalsAreTold_data();
    void refusalsAreTold();
    void speedLimitTexts_data();
    void speedLimitTexts();
    void pausedDownloadResumesFromItsPartialFile();
    void pauseGivesThePermitToAWaitingJob();
    void refusalHoldsTheBatch_data();
    void refusalHoldsTheBatch();
    void speedLimitIsSharedByTheRunningJobs();
    void refusalsMetTogetherStillPauseAfterTheRetry();
    void cancelAsItsPausedRunEndsLeavesNoPartialFiles();

private:
    // Each call builds a record of its own, shared as const, so jobs cannot change one another's
    // settings. The value is written as text, "true" or "false", because the settings hold texts.
    std::shared_ptr<const SettingsRecord> settings(bool audioOnly) const
    {
        return std::make_shared<const SettingsRecord>(
            jobSettings(m_dir->path(), {{"audio_only", audioOnly ? "true" : "false"}}));
    }
    // The folder's name comes from the address of the job alone, so a test can look for partial
    // files without asking the queue. Tests must pass the same path that they enqueued, with its
    // query.
    QString workingFolder(const QString &path) const
    {
        return QDir(m_dir->path()).filePath(FileNaming::workingFolderName(m_server->url(path)));
    }
    // Whether every running job runs under rate (and there are running ones).
    static bool allRunAt(const DownloadQueue &queue, std::optional<qint64> rate, int running);

    std::unique_ptr<FixtureServer> m_server;
    // Made anew in init(); settings() and workingFolder() both read it, so they agree on the
    // folder within one test.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The queues get a pointer to it. They are local to the test functions, so this member
    // outlives them.
    LoginState m_login;
};

// Qt Test calls this once, before the first test. A failed check here skips the tests, which could
// do nothing without the server.
void TestDownloadPause::initTestCase()
{
    m_server = std::make_unique<FixtureServer>();
    QVERIFY(m_server->isRunning());
}

void TestDownloadPause::init()
{
    // Replacing the pointer deletes the folder of the test before. That is harmless to yt-dlp
    // because cleanup() has waited for its processes to end.
    m_dir = std::make_unique<QTemporaryDir>();
    YtDlp::setProgramOverride(QString());
}

// Runs after each test and each data row, also after one that failed halfway and left its queue to
// be destroyed. Waiting here keeps a late process from writing into the next test's time.
void TestDownloadPause::cleanup()
{
    QTRY_VERIFY_WITH_TIMEOUT(ytDlpChildren().isEmpty(), 60000);
}

// The number is compared as well, because std::all_of is true for an empty list: without it the
// check would pass before a job has started.
bool TestDownloadPause::allRunAt(const DownloadQueue &queue, std::optional<qint64> rate, int running)
{
    const QList<DownloadThread *> jobs = queue.runningJobs();
    return jobs.size() == running
        && std::all_of(jobs.cbegin(), jobs.cend(), [&](const DownloadThread *job) { return job->rate_limit == rate; });
}

// A refusal concerns the client as a whole and holds the queue; other errors concern one video.
// The rows put messages that read alike on both sides of that line.
void TestDownloadPause::refusalsAreTold_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("refusal");
    QTest::addColumn<bool>("tooMany"); // the notice speaks of too many requests, else of signing in

    // The apostrophe in this message is the typographic U+2019, while the next row has the plain
    // one. Both spellings must be recognised.
    QTest::newRow("bot check") << QString::fromUtf8("[youtube] abcdefghijk: Sign in to confirm you\u2019re not a bot. "
                                                    "Use --cookies-from-browser or --cookies for the authentication.")
                               << true << false;
    QTest::newRow("bot check, plain apostrophe") << "Sign in to confirm you're not a bot" << true << false;
    QTest::newRow("sign-in demand") << "[youtube] abcdefghijk: Please sign in to continue" << true << false;
    QTest::newRow("HTTP 429") << "[generic] None: Unable to download webpage: HTTP Error 429: Too Many Requests" << true
                              << true;
    // No status code appears in this text, so the words about the rate limit have to be enough.
    QTest::newRow("rate limit") << "This content isn't available, try again later. The current session has been "
                                   "rate-limited by YouTube for up to an hour."
                                << true << true;
    QTest::newRow("HTTP 403 is one video's")
        << "unable to download video data: HTTP Error 403: Forbidden" << false << false;
    // It begins like the bot check, up to "Sign in to confirm you". A shorter match would take a
    // video with an age limit for a refusal and stop the whole batch.
    QTest::newRow("age check is one video's")
        << "Sign in to confirm your age. This video may be inappropriate for some users." << false << false;
    QTest::newRow("unavailable video") << "[youtube] goneAAAAAAA: Video goneAAAAAAA is unavailable" << false << false;
}

void TestDownloadPause::refusalsAreTold()
{
    QFETCH(QString, message);
    QFETCH(bool, refusal);
    QFETCH(bool, tooMany);
    QCOMPARE(ServiceRefusal::asksWhoYouAre(message), refusal);
    // A notice exists for refusals alone, so the third column has no meaning in the other rows.
    if (refusal)
        QCOMPARE(ServiceRefusal::notice(message).contains(QLatin1String("too many requests")), tooMany);
}

// The units are binary: 500 KiB/s is 500 * 1024 = 512000 bytes, and 1.5 MiB/s is 1.5 * 1048576 =
// 1572864.
void TestDownloadPause::speedLimitTexts_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text"); // what the settings keep
    QTest::addColumn<qint64>("bytes"); // per second; 0: no limit

    QTest::newRow("KiB/s") << "500"
                           << "KiB/s"
                           << "500 KiB/s" << qint64(512000);
    QTest::newRow("MiB/s with a fraction") << "1.5"
                                           << "MiB/s"
                                           << "1.5 MiB/s" << qint64(1572864);
    // The spaces must not reach the settings: the stored text is "2 MiB/s".
    QTest::newRow("spaces around the amount") << " 2 "
                                              << "MiB/s"
                                              << "2 MiB/s" << qint64(2097152);
    QTest::newRow("empty: none") << ""
                                 << "MiB/s"
                                 << "" << qint64(0);
    // Zero means no limit and is stored as an empty text. Kept as a rate it would mean a download
    // that gets nothing.
    QTest::newRow("zero: none") << "0"
                                << "KiB/s"
                                << "" << qint64(0);
    QTest::newRow("not a number") << "fast"
                                  << "KiB/s"
                                  << "" << qint64(0);
    // The number is good but the unit is not one of the known ones, so the whole entry counts as
    // no limit instead of being read as KiB/s.
    QTest::newRow("another unit") << "5"
                                  << "kB/s"
                                  << "" << qint64(0);
}

void TestDownloadPause::speedLimitTexts()
{
    QFETCH(QString, amount);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(qint64, bytes);
    QCOMPARE(SpeedLimit::text(amount, unit), text);
    // The table writes "no limit" as 0 because a column has one plain type; parse() reports it as
    // an absent value.
    QCOMPARE(SpeedLimit::parse(text), bytes ? std::optional<qint64>(bytes) : std::nullopt);
    // The same text goes through a settings record, which is how a download gets it, and must give
    // the same limit as parsing it directly.
    SettingsRecord record;
    record.setText(SpeedLimit::KEY, text);
    QCOMPARE(SpeedLimit::fromSettings(record), SpeedLimit::parse(text));
    // Does not depend on the row: 2097152 bytes shared by 4 jobs are 524288 for each.
    QCOMPARE(SpeedLimit::share(2097152, 4), qint64(524288));
}

// The job is stopped in the middle, checked while it rests, and resumed. The finished file must
// equal the source, and the server's requests must show that the first part was not fetched again.
void TestDownloadPause::pausedDownloadResumesFromItsPartialFile()
{
    DownloadQueue queue(&m_login);
    QSignalSpy paused(&queue, &DownloadQueue::jobPaused);
    QSignalSpy resumed(&queue, &DownloadQueue::jobResumed);
    QSignalSpy completed(&queue, &DownloadQueue::jobCompleted);
    const QString path = QStringLiteral("/slow/40000/clip.mp4?v=pauseTest1");
    const QString url = m_server->url(path);
    const QString folder = workingFolder(path);
    QVERIFY(queue.enqueue(url, 0, QStringLiteral("Paused Clip"), settings(false)));
    // The second condition ends the wait early if the clip is finished before it could be paused.
    // The next line then fails at once and shows why, instead of after a minute.
    QTRY_VERIFY_WITH_TIMEOUT(partialBytes(folder) >= 20000 || completed.count() > 0, 60000);
    QCOMPARE(completed.count(), 0);

    QVERIFY(queue.pause(url));
    // pause() just asks for the stop and returns true; the job counts as paused when jobPaused
    // comes. The states below are therefore read after the signal.
    QTRY_COMPARE_WITH_TIMEOUT(paused.count(), 1, 60000);
    QVERIFY(queue.isPaused(url));
    QCOMPARE(queue.runningCount(), 0);
    QCOMPARE(queue.pausedCount(), 1);
    QVERIFY(ytDlpChildren().isEmpty());
    // Measured after yt-dlp has gone, so the number cannot grow any more. It is the offset at
    // which the resumed request has to begin.
    const qint64 left = partialBytes(folder);
    QVERIFY2(left >= 20000, qPrintable(QDir(folder).entryList().join(QLatin1Char(' '))));
    // A paused job keeps its place: no second job for its video.
    QVERIFY(!queue.enqueue(url, 1, QStringLiteral("Paused Clip"), settings(false)));

    // The server's list also holds the requests of the first run. Remembering its length lets the
    // check below look at the ones after the resume alone.
    const qsizetype requestsBefore = m_server->requests().size();
    QVERIFY(queue.resume(url));
    // Compared without waiting: the signal must have come by the time resume() returns.
    QCOMPARE(resumed.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 90000);
    // The third argument of jobCompleted is the path of the finished file. The title's space has
    // become an underscore in it.
    const QString file = completed.first().at(2).toString();
    QCOMPARE(file, QDir(m_dir->path()).filePath(QStringLiteral("Paused_Clip.mp4")));
    // A resume at a wrong offset would leave a gap or repeat bytes. Comparing the size first gives
    // readable numbers for that; the contents go through QVERIFY so that a failure does not print
    // a whole clip.
    const QByteArray source = contentsOf(QDir(QStringLiteral(VELMORA_TEST_MEDIA)).filePath(QStringLiteral("clip.mp4")));
    QCOMPARE(QFileInfo(file).size(), source.size());
    QVERIFY(contentsOf(file) == source);
    const QStringList types = streamTypes(file);
    QVERIFY2(types.contains(QStringLiteral("video")) && types.contains(QStringLiteral("audio")),
        qPrintable(types.join(QLatin1Char('|'))));
    // yt-dlp went on from the partial file instead of starting over.
    const QList<qint64> starts = rangeStarts(m_server->requests().mid(requestsBefore), path);
    // If 24576 bytes were left, a request whose range starts at 24576 must be among them. A start
    // at 0 alone would mean that the partial file was thrown away.
    QVERIFY2(starts.contains(left), qPrintable(QStringLiteral("resumed at none of %1").arg(left)));
    // The working folder has served its purpose once the file is in its final place, and the queue
    // counts the job as paused no longer.
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(queue.pausedCount(), 0);
}

// One job more than the queue may run at a time, so the last one has to wait until a place is
// free.
void TestDownloadPause::pauseGivesThePermitToAWaitingJob()
{
    DownloadQueue queue(&m_login);
    QSignalSpy paused(&queue, &DownloadQueue::jobPaused);
    QStringList paths;
    // "<=" is meant: with four places this enqueues five jobs, numbered 0 to 4.
    for (int i = 0; i <= DownloadQueue::MAX_RUNNING; ++i) {
        paths << QStringLiteral("/slow/20000/big.mp4?permit=%1").arg(i);
        QVERIFY(queue.enqueue(m_server->url(paths.last()), i, QStringLiteral("Permit %1").arg(i), settings(true)));
    }
    const QString first = m_server->url(paths.first());
    const QString last = m_server->url(paths.last());
    QVERIFY(!queue.isRunning(last));
    // The first job must have something on disk before it is paused, or the later check that its
    // partial file is kept would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(partialBytes(workingFolder(paths.first())) > 0, 60000);

    QVERIFY(queue.pause(first));
    QTRY_VERIFY_WITH_TIMEOUT(queue.isRunning(last), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(queue.isPaused(first), 60000);
    // Five jobs are now four running, none waiting and one paused: the paused one holds no place.
    QCOMPARE(queue.runningCount(), DownloadQueue::MAX_RUNNING);
    QCOMPARE(queue.waitingCount(), 0);
    QVERIFY(partialBytes(workingFolder(paths.first())) > 0);

    // All of them: none runs, none is lost; resumed, four run again.
    queue.pauseAll();
    QTRY_COMPARE_WITH_TIMEOUT(queue.pausedCount(), int(paths.size()), 60000);
    QCOMPARE(queue.runningCount(), 0);
    // One signal came from the single pause and one for each of the others. The first job, paused
    // already, is not reported a second time.
    QCOMPARE(paused.count(), int(paths.size()));
    QVERIFY(ytDlpChildren().isEmpty());
    queue.resumeAll();
    // resumeAll() empties the paused state at once, but there are still just four places, so one
    // of the five goes back to waiting.
    QCOMPARE(queue.pausedCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(queue.runningCount(), DownloadQueue::MAX_RUNNING, 60000);
    QCOMPARE(queue.waitingCount(), 1);

    queue.cancelAll();
    // The end of a running job takes time, so the sum is awaited. After that no partial files may
    // be left, including those of the job that was paused twice.
    QTRY_COMPARE_WITH_TIMEOUT(queue.runningCount() + queue.waitingCount() + queue.pausedCount(), 0, 60000);
    for (const QString &path : std::as_const(paths))
        QVERIFY2(!QFileInfo::exists(workingFolder(path)), qPrintable(path));
}

void TestDownloadPause::refusalHoldsTheBatch_data()
{
    QTest::addColumn<int>("status"); // what the server answers the first row's address
    QTest::addColumn<bool>("holds");

    QTest::newRow("429 holds the batch") << 429 << true;
    QTest::newRow("403 is one video's") << 403 << false;
}

// Row 0 gets the answer under test, further rows fill the remaining places, and two rows wait.
// With 429 the queue must stop as a whole; with 403 just the one job fails and the next row moves
// up.
void TestDownloadPause::refusalHoldsTheBatch()
{
    QFETCH(int, status);
    QFETCH(bool, holds);
    DownloadQueue queue(&m_login);
    QSignalSpy held(&queue, &DownloadQueue::held);
    QSignalSpy awaitsRetry(&queue, &DownloadQueue::jobAwaitsRetry);
    QSignalSpy failed(&queue, &DownloadQueue::jobFailed);
    QSignalSpy paused(&queue, &DownloadQueue::jobPaused);
    // Both data rows use the same server, whose list of requests goes on. The status in the
    // addresses keeps the 403 row from finding requests made by the 429 row.
    const QString tag = QString::number(status);
    const QString refusedPath = QStringLiteral("/status/%1?v=refused").arg(status);
    QStringList running;
    QStringList waiting;
    // Counting from 1 leaves one place for the refused row, so together they fill the queue
    // exactly.
    for (int i = 1; i < DownloadQueue::MAX_RUNNING; ++i)
        running << QStringLiteral("/slow/20000/big.mp4?held=%1&s=%2").arg(i).arg(tag);
    for (int i = 0; i < 2; ++i)
        waiting << QStringLiteral("/clip.mp4?waits=%1&s=%2").arg(i).arg(tag);
    int row = 0;
    // The order matters: the refused row must be among those that start, and the two of waiting
    // must come when the places are taken. With four places, rows 0 to 3 start and rows 4 and 5
    // wait.
    for (const QString &path : QStringList {refusedPath} + running + waiting) {
        QVERIFY(queue.enqueue(m_server->url(path), row, QStringLiteral("Row %1 %2").arg(row).arg(tag), settings(true)));
        ++row;
    }
    const QString refused = m_server->url(refusedPath);

    if (!holds) {
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 60000);
        QCOMPARE(failed.first().at(0).toString(), refused);
        // The place it freed goes to the next row at once.
        QTRY_VERIFY_WITH_TIMEOUT(requested(m_server->requests(), waiting.first()), 60000);
        // A plain failure must neither hold the queue nor mark the job for a retry.
        QCOMPARE(held.count(), 0);
        QCOMPARE(awaitsRetry.count(), 0);
        queue.cancelAll();
        QTRY_COMPARE_WITH_TIMEOUT(queue.runningCount() + queue.waitingCount(), 0, 60000);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(held.count(), 1, 60000);
    QVERIFY(held.first().at(0).toString().contains(QLatin1String("HTTP Error 429")));
    QVERIFY(queue.isHeld());
    // The refused job is announced as awaiting a retry and not as failed, so its row is not lost
    // for the user.
    QCOMPARE(urlsOf(awaitsRetry), QStringList {refused});
    QCOMPARE(failed.count(), 0);
    // The running rows are paused, the waiting ones stay and never start.
    QTRY_COMPARE_WITH_TIMEOUT(paused.count(), int(running.size()), 60000);
    QCOMPARE(queue.runningCount(), 0);
    QCOMPARE(queue.waitingCount(), int(waiting.size()));
    // The refused job counts as paused but sends no jobPaused. With three running rows, the signal
    // comes three times while pausedCount() is 4.
    QCOMPARE(queue.pausedCount(), int(running.size()) + 1);
    QVERIFY(queue.isPaused(refused));
    QVERIFY(ytDlpChildren().isEmpty());
    // Taken when no yt-dlp is left and the queue is held, so a waiting row that had started would
    // show up in this list.
    const QList<QJsonObject> requests = m_server->requests();
    for (const QString &path : std::as_const(waiting))
        QVERIFY2(!requested(requests, path), qPrintable(path));

    // Resuming retries the refused row: refused again, the queue holds again.
    queue.releaseHold();
    // The server still answers this address with 429, so the second hold comes from a new run and
    // not from the first one's result.
    QTRY_COMPARE_WITH_TIMEOUT(held.count(), 2, 60000);
    QCOMPARE(failed.count(), 0);
    queue.cancelAll();
    QTRY_COMPARE_WITH_TIMEOUT(queue.runningCount() + queue.waitingCount() + queue.pausedCount(), 0, 60000);
    // Cancelling the batch also ends the hold; otherwise downloads added later would stay stuck.
    QVERIFY(!queue.isHeld());
}

// The limit belongs to the queue, and each running job gets an equal part, worked out anew when
// their number or the limit changes.
void TestDownloadPause::speedLimitIsSharedByTheRunningJobs()
{
    DownloadQueue queue(&m_login);
    // 409600 bytes per second: four jobs get 102400 each, three get 136533, as the integer
    // division drops the rest.
    const qint64 limit = 400 * 1024;
    queue.setSpeedLimit(limit);
    QStringList urls;
    for (int i = 0; i <= DownloadQueue::MAX_RUNNING; ++i) {
        urls << m_server->url(QStringLiteral("/slow/50000/big.mp4?share=%1").arg(i));
        QVERIFY(queue.enqueue(urls.last(), i, QStringLiteral("Share %1").arg(i), settings(true)));
    }
    // Every job of the press starts under the share of four.
    QTRY_VERIFY_WITH_TIMEOUT(allRunAt(queue, limit / 4, DownloadQueue::MAX_RUNNING), 60000);

    // Two go: the waiting one takes a place, and the three left share the limit.
    QVERIFY(queue.cancel(urls.at(0)));
    // Five jobs less two leaves three, fewer than there are places. The one that waited is now
    // running, which the check of the last address confirms.
    QVERIFY(queue.cancel(urls.at(1)));
    QTRY_VERIFY_WITH_TIMEOUT(allRunAt(queue, limit / 3, 3), 60000);
    QVERIFY(queue.isRunning(urls.last()));

    // Lifting the limit must reach the jobs that already run, not just those started later.
    queue.setSpeedLimit(std::nullopt);
    QTRY_VERIFY_WITH_TIMEOUT(allRunAt(queue, std::nullopt, 3), 60000);
    queue.cancelAll();
    QTRY_COMPARE_WITH_TIMEOUT(queue.runningCount() + queue.waitingCount(), 0, 60000);
}

// Two running jobs meet the refusal at once: the second one's result is already on its way when
// the first one's hold asks it to pause. Retried, both are jobs like any other: they pause.
void TestDownloadPause::refusalsMetTogetherStillPauseAfterTheRetry()
{
    DownloadQueue queue(&m_login);
    QSignalSpy held(&queue, &DownloadQueue::held);
    QSignalSpy progress(&queue, &DownloadQueue::jobProgress);
    // The first request of each address is refused; the retry is served, slowly.
    const QStringList urls {m_server->url(QStringLiteral("/refuse/429/1/slow/20000/big.mp4?together=1")),
        m_server->url(QStringLiteral("/refuse/429/1/slow/20000/big.mp4?together=2"))};
    // The slot is called for the second refused job too. std::exchange lets the first call through
    // and turns the flag off, so the waiting below happens once.
    bool first = true;
    connect(&queue, &DownloadQueue::jobAwaitsRetry, this, [&](const QString &url) {
        if (!std::exchange(first, false))
            return;
        // The other job's run ends with its own refusal before this one's hold is made.
        for (DownloadThread *job : queue.runningJobs()) {
            if (job->url != url)
                QVERIFY(job->wait(60000));
        }
    });
    // Both jobs fit into the free places, so they run side by side and can be refused together.
    for (int i = 0; i < int(urls.size()); ++i)
        QVERIFY(queue.enqueue(urls.at(i), i, QStringLiteral("Together %1").arg(i), settings(true)));
    QTRY_COMPARE_WITH_TIMEOUT(queue.pausedCount(), 2, 60000);
    // Two refusals, but one hold: the second result arrives when the queue is already held and
    // must not announce it again.
    QCOMPARE(held.count(), 1);
    QCOMPARE(queue.runningCount(), 0);

    queue.releaseHold();
    // Progress of both addresses shows that the retries are being served. Pausing before that
    // could hit a run that has not got past its start.
    QTRY_VERIFY_WITH_TIMEOUT(
        queue.runningCount() == 2 && urlsOf(progress).contains(urls.at(0)) && urlsOf(progress).contains(urls.at(1)),
        60000);
    queue.pauseAll();
    // Neither job may keep a trace of the refused run that makes it miss this pause: both have to
    // end up paused, with no yt-dlp left.
    QTRY_COMPARE_WITH_TIMEOUT(queue.pausedCount(), 2, 60000);
    QCOMPARE(queue.runningCount(), 0);
    QVERIFY(ytDlpChildren().isEmpty());
    queue.cancelAll();
    QTRY_COMPARE_WITH_TIMEOUT(queue.runningCount() + queue.waitingCount() + queue.pausedCount(), 0, 60000);
}

// "Cancel" pressed while a pausing job's run has just ended (its stop done, the folder kept for the
// pause): the cancelled job's partial files go all the same.
void TestDownloadPause::cancelAsItsPausedRunEndsLeavesNoPartialFiles()
{
    DownloadQueue queue(&m_login);
    QSignalSpy cancelled(&queue, &DownloadQueue::jobCancelled);
    QSignalSpy paused(&queue, &DownloadQueue::jobPaused);
    const QString path = QStringLiteral("/slow/20000/big.mp4?v=cancelAsPaused");
    const QString url = m_server->url(path);
    const QString folder = workingFolder(path);
    QVERIFY(queue.enqueue(url, 0, QStringLiteral("Cancel As Paused"), settings(true)));
    // There must be partial files before the pause, otherwise their absence at the end would say
    // nothing.
    QTRY_VERIFY_WITH_TIMEOUT(partialBytes(folder) > 0, 60000);
    // Makes sure that first() below has a job to return.
    QCOMPARE(queue.runningJobs().size(), 1);
    // Reached after the queue has taken the run's result, before it learns that the thread ended.
    connect(queue.runningJobs().first(), &DownloadThread::jobFinished, this, [&] { QVERIFY(queue.cancel(url)); });
    // The connection has to stand before this call, because the pause is what ends the run and so
    // triggers the cancel inside the slot.
    QVERIFY(queue.pause(url));
    // The later wish wins: one jobCancelled, no jobPaused, and no job left in the queue's three
    // counts.
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 60000);
    QCOMPARE(paused.count(), 0);
    QCOMPARE(queue.pausedCount() + queue.runningCount() + queue.waitingCount(), 0);
    // On failure the message lists what is left in the folder.
    QVERIFY2(!QFileInfo::exists(folder), qPrintable(QDir(folder).entryList().join(QLatin1Char(' '))));
}

// A console event loop is enough, and the tests depend on it: the QTRY_ checks keep it running
// while they wait for the queue's signals.
QTEST_GUILESS_MAIN(TestDownloadPause)
#include "test_download_pause.moc"
