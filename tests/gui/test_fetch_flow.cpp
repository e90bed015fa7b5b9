// SPDX-License-Identifier: GPL-3.0-or-later
// The fetch flow's own rules, independent of what the catalogue finds: the error dialog, the
// "Fetch" button, Enter in the address field, and the lifetime of list jobs (held back by the
// fake yt-dlp until the test lets them through).
#include "YTChannel.h"
#include "catalogue_test_support.h"
#include "dialog_watcher.h"
#include "get_list_thread.h"
#include "gui/list_view.h"
#include "mainwindow.h"
#include "settings_manager.h"
#include "window_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSemaphore>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cstddef>
#include <memory>

namespace {

// Videos that the fake yt-dlp answers for only once the test opens their gate: a file named by the
// video's id in a folder of this object's own. A listing stopped before kills the fake as it
// would kill yt-dlp.
class GatedVideos
{
public:
    GatedVideos() { qputenv("FAKE_YTDLP_GATES", m_gates.path().toLocal8Bit()); }
    ~GatedVideos() { qunsetenv("FAKE_YTDLP_GATES"); }
    GatedVideos(const GatedVideos &) = delete;
    GatedVideos &operator=(const GatedVideos &) = delete;

    // The watch address of the video with this id (eleven characters, beginning with "gate").
    static QString address(const QString &id) { return QStringLiteral("https://www.youtube.com/watch?v=") + id; }
    // The row a listing of that address gives.
    static VideoList listOf(const QString &id) { return {{QStringLiteral("Title of ") + id, address(id)}}; }
    void open(const QString &id)
    {
        QFile gate(m_gates.filePath(id));
        QVERIFY(gate.open(QIODevice::WriteOnly));
    }

private:
    QTemporaryDir m_gates;
};

// A list job that hands over a given list once the test releases it, or ends early as stopped
// when asked to (as the yt-dlp runner does).
class GatedListJob : public GetListThread
{
public:
    explicit GatedListJob(VideoList list)
        : GetListThread(QStringLiteral("playlist"), new YTChannel, QStringLiteral("gated"))
        , list(std::move(list))
    { }

    void release() { gate.release(); }

protected:
    void run() override
    {
        while (!gate.tryAcquire(1, 10)) {
            if (isInterruptionRequested()) {
                emit listFinished(ListResult::stopped(Mode::Playlist));
                return;
            }
        }
        emit listFinished(ListResult::listed(Mode::Playlist, list));
    }

private:
    VideoList list;
    QSemaphore gate;
};

// Memory for one job at a time, which the next job is handed as soon as the last one is deleted,
// as the heap may hand a freed block to the next object of its size.
alignas(std::max_align_t) std::byte reusedJobMemory[1024];
bool reusedJobMemoryTaken = false;

class ReusedMemoryJob : public GatedListJob
{
public:
    using GatedListJob::GatedListJob;

    static void *operator new(std::size_t size)
    {
        if (reusedJobMemoryTaken || size > sizeof(reusedJobMemory))
            return ::operator new(size);
        reusedJobMemoryTaken = true;
        return reusedJobMemory;
    }
    static void operator delete(void *memory)
    {
        if (memory == reusedJobMemory)
            reusedJobMemoryTaken = false;
        else
            ::operator delete(memory);
    }
};
static_assert(sizeof(ReusedMemoryJob) <= sizeof(reusedJobMemory));

} // namespace

class TestFetchFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unresolvedChannelKeepsRows_data();
    void unresolvedChannelKeepsRows();
    void enterInAddressFieldDoesNothing();
    void replacedJobStaysAliveAndLastListWins();
    void closingWindowStopsRunningJobs();
    void stoppedJobsLateEndTouchesNoOtherJob_data();
    void stoppedJobsLateEndTouchesNoOtherJob();
    void escapeStopsTheListingAndKeepsRows();
    void listingStatusTexts_data();
    void listingStatusTexts();
    void droppedAddresses_data();
    void droppedAddresses();
    void droppedLinkFillsTheFieldAndFetches();

private:
    VideoList rows() const { return listedRows(*window); }
    std::unique_ptr<DialogWatcher> watchDialogs();
    // Presses Fetch for address.
    void fetch(const QString &address);
    // The window's list job for address, if it has one.
    QPointer<GetListThread> jobFor(const QString &address) const;

    std::unique_ptr<QTemporaryDir> downloads;
    std::unique_ptr<MainWindow> window;
};

void TestFetchFlow::init()
{
    downloads = std::make_unique<QTemporaryDir>();
    QVERIFY(downloads->isValid());
    window = openMainWindow(downloads->path());
}

void TestFetchFlow::cleanup()
{
    window.reset();
    downloads.reset();
}

std::unique_ptr<DialogWatcher> TestFetchFlow::watchDialogs()
{
    return std::make_unique<DialogWatcher>([this] { return fetchButton(*window)->isEnabled(); });
}

void TestFetchFlow::fetch(const QString &address)
{
    addressField(*window)->setText(address);
    QTest::mouseClick(fetchButton(*window), Qt::LeftButton);
}

QPointer<GetListThread> TestFetchFlow::jobFor(const QString &address) const
{
    for (GetListThread *job : listJobs(*window)) {
        if (job->channel_url() == address)
            return job;
    }
    return nullptr;
}

void TestFetchFlow::unresolvedChannelKeepsRows_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("no scheme, no channel piece") << "not an address at all";
    QTest::newRow("empty field") << "";
}

void TestFetchFlow::unresolvedChannelKeepsRows()
{
    QFETCH(QString, address);
    const VideoList previous {{"Kept", "https://www.youtube.com/watch?v=keptkeptkep"}};
    window->handle_video_list(previous);

    addressField(*window)->setText(address);
    const auto dialogs = watchDialogs();
    QTest::mouseClick(fetchButton(*window), Qt::LeftButton);

    // The list job finds that there is no channel id; no list follows.
    QTRY_COMPARE(dialogs->seen().size(), 1);
    QCOMPARE(dialogs->seen().first().title, QStringLiteral("URL error"));
    QCOMPARE(dialogs->seen().first().message, QStringLiteral("Please check your URL"));
    QVERIFY(!dialogs->seen().first().fetchEnabledWhileOpen);
    QVERIFY(fetchButton(*window)->isEnabled());
    QTRY_VERIFY(listJobs(*window).isEmpty());
    QCOMPARE(rows(), previous);
    QCOMPARE(dialogs->seen().size(), 1);
    // The listing has ended: its "Listing videos…" is gone from the status bar.
    QCOMPARE(window->statusBar()->currentMessage(), QString());
}

void TestFetchFlow::enterInAddressFieldDoesNothing()
{
    const auto dialogs = watchDialogs();
    addressField(*window)->setText(QStringLiteral("not an address at all"));
    QTest::keyClick(addressField(*window), Qt::Key_Return);
    QTest::keyClick(addressField(*window), Qt::Key_Enter);
    QTest::qWait(50);

    QVERIFY2(dialogs->seen().isEmpty(), "Enter started a fetch");
    QVERIFY(fetchButton(*window)->isEnabled());
    QVERIFY(listJobs(*window).isEmpty());
}

void TestFetchFlow::replacedJobStaysAliveAndLastListWins()
{
    FakeYtDlp fake;
    GatedVideos gates;
    const QString first = QStringLiteral("gateFirst01");
    const QString second = QStringLiteral("gateSecond1");
    fetch(GatedVideos::address(first));
    const QPointer<GetListThread> firstJob = jobFor(GatedVideos::address(first));
    QVERIFY(firstJob);
    // "Fetch" comes back while a job still runs once its error box is closed; a second fetch then
    // starts as a press of it does, and its job replaces the first.
    addressField(*window)->setText(GatedVideos::address(second));
    window->show_vid_list();
    const QPointer<GetListThread> secondJob = jobFor(GatedVideos::address(second));
    QVERIFY(secondJob);
    QCOMPARE(listJobs(*window), (QList<GetListThread *> {firstJob, secondJob}));

    gates.open(second);
    QTRY_COMPARE_WITH_TIMEOUT(rows(), GatedVideos::listOf(second), 60000);
    QTRY_VERIFY(secondJob.isNull());
    // The replaced job still runs: it is kept, and its list, arriving last, is the one shown.
    QVERIFY(!firstJob.isNull());
    QVERIFY(firstJob->isRunning());
    QCOMPARE(listJobs(*window), QList<GetListThread *> {firstJob});

    gates.open(first);
    QTRY_COMPARE_WITH_TIMEOUT(rows(), GatedVideos::listOf(first), 60000);
    QTRY_VERIFY(firstJob.isNull());
    QVERIFY(listJobs(*window).isEmpty());
    QVERIFY(fetchButton(*window)->isEnabled());
}

void TestFetchFlow::closingWindowStopsRunningJobs()
{
    FakeYtDlp fake;
    GatedVideos gates;
    const QString address = GatedVideos::address(QStringLiteral("gateClose01"));
    fetch(address);
    const QPointer<GetListThread> job = jobFor(address);
    QVERIFY(job);
    QVERIFY(job->isRunning());
    QSignalSpy destroyed(job.data(), &QObject::destroyed);
    // Never let through: the job ends only because the window asks it to stop. The window waits
    // for it a moment and deletes it; one that takes longer is deleted as soon as it has ended.
    window.reset();
    QTRY_COMPARE_WITH_TIMEOUT(destroyed.size(), 1, 30000);
}

void TestFetchFlow::stoppedJobsLateEndTouchesNoOtherJob_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("job that ran to its end") << false;
    QTest::newRow("job cancelled by the user") << true;
}

void TestFetchFlow::stoppedJobsLateEndTouchesNoOtherJob()
{
    QFETCH(bool, cancelled);
    // The job's run ends, but the window has not yet heard of it (its result and the end of its
    // thread are still queued) when the jobs are stopped and deleted.
    auto *stopped = new ReusedMemoryJob(VideoList {{"Never shown", "https://www.youtube.com/watch?v=nevershown0"}});
    const auto stoppedMemory = reinterpret_cast<quintptr>(stopped);
    window->start_list_job(stopped);
    if (cancelled)
        window->cancel_listing();
    else
        stopped->release();
    QVERIFY(stopped->wait(20000));
    window->stop_list_jobs();
    QVERIFY(listJobs(*window).isEmpty());

    // The next job lives where the deleted one did.
    const VideoList nextList {{"From the next fetch", "https://www.youtube.com/watch?v=next0000000"}};
    auto *next = new ReusedMemoryJob(nextList);
    QCOMPARE(reinterpret_cast<quintptr>(next), stoppedMemory);
    QPointer<GetListThread> nextAlive(next);
    window->start_list_job(next);

    // What the deleted job left queued arrives now: it must not be taken for the next job's.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!nextAlive.isNull());
    QVERIFY(next->isRunning());
    QCOMPARE(listJobs(*window), QList<GetListThread *> {next});
    QCOMPARE(rows(), VideoList());

    next->release();
    QTRY_COMPARE(rows(), nextList);
    QTRY_VERIFY(nextAlive.isNull());
    QVERIFY(listJobs(*window).isEmpty());
}

void TestFetchFlow::escapeStopsTheListingAndKeepsRows()
{
    const VideoList previous {{"Kept", "https://www.youtube.com/watch?v=keptkeptkep"}};
    window->handle_video_list(previous);
    FakeYtDlp fake;
    GatedVideos gates;
    const QString address = GatedVideos::address(QStringLiteral("gateNever01"));
    fetch(address);
    const QPointer<GetListThread> job = jobFor(address);
    QVERIFY(job);
    QVERIFY(!fetchButton(*window)->isEnabled());
    QVERIFY(window->statusBar()->currentMessage().startsWith(QStringLiteral("Listing videos")));

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(listView(*window), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(fetchButton(*window)->isEnabled(), 60000);
    QTRY_VERIFY(job.isNull());
    QCOMPARE(rows(), previous);
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Listing cancelled"));
}

void TestFetchFlow::listingStatusTexts_data()
{
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("read");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing found yet") << 0 << -1 << "Listing videos… (Esc to cancel)";
    QTest::newRow("one") << 1 << -1 << "Listing videos… 1 video found so far (Esc to cancel)";
    QTest::newRow("many") << 12345 << -1 << "Listing videos… 12345 videos found so far (Esc to cancel)";
    QTest::newRow("playlist videos being read") << 40 << 7 << "Listing videos… 7 of 40 videos read (Esc to cancel)";
}

void TestFetchFlow::listingStatusTexts()
{
    QFETCH(int, found);
    QFETCH(int, read);
    QFETCH(QString, text);
    QCOMPARE(MainWindow::listing_status(found, read), text);
}

void TestFetchFlow::droppedAddresses_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    const QString playlist = QStringLiteral("https://www.youtube.com/playlist?list=PLabcdefghijkl");
    QTest::newRow("a link") << QList<QUrl> {QUrl(playlist)} << QString() << playlist;
    QTest::newRow("a file, then a link") << QList<QUrl> {QUrl::fromLocalFile("/tmp/x.mp4"), QUrl(playlist)} << QString()
                                         << playlist;
    QTest::newRow("text with a title below") << QList<QUrl> {} << "  https://youtu.be/abcdefghijk\nA title"
                                             << "https://youtu.be/abcdefghijk";
    QTest::newRow("a bare video id") << QList<QUrl> {} << "abcdefghijk"
                                     << "abcdefghijk";
    QTest::newRow("a sentence") << QList<QUrl> {} << "look at this video" << QString();
    QTest::newRow("only a file") << QList<QUrl> {QUrl::fromLocalFile("/tmp/x.mp4")} << QString() << QString();
    QTest::newRow("nothing") << QList<QUrl> {} << QString() << QString();
}

void TestFetchFlow::droppedAddresses()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(QString, address);
    QMimeData data;
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    const std::optional<QString> found = MainWindow::dropped_address(&data);
    QCOMPARE(found.value_or(QString()), address);
}

void TestFetchFlow::droppedLinkFillsTheFieldAndFetches()
{
    QMimeData data;
    data.setText(QStringLiteral("nochannel"));
    const QPoint where = addressField(*window)->mapTo(window.get(), addressField(*window)->rect().center());
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    QVERIFY(enter.isAccepted());

    // Dropped on the address field: the window takes it, fills the field and fetches, which here
    // fails as any unresolved channel does.
    const auto dialogs = watchDialogs();
    QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    QCOMPARE(addressField(*window)->text(), QStringLiteral("nochannel"));
    // The channel's id is looked for on the list job's thread.
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->seen().size(), 1, 60000);
    QCOMPARE(dialogs->seen().first().message, QStringLiteral("Please check your URL"));
    QVERIFY(!addressField(*window)->acceptDrops());
}

QTEST_MAIN(TestFetchFlow)
#include "test_fetch_flow.moc"
