// SPDX-License-Identifier: GPL-3.0-or-later
// Download control from the window: the queue's limit, cancel and retry per row (context menu,
// Delete, File › "Cancel all downloads"), with the real yt-dlp against the local fixture server.
#include "core/download/download_queue.h"
#include "core/history/download_history.h"
#include "download_test_support.h"
#include "fixture_server.h"
#include "gui/list_view.h"
#include "mainwindow.h"
#include "settings_manager.h"
#include "window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QDirIterator>
#include <QMenu>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// While it lives, the desktop's opener of local files records the addresses it is given instead.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    // The handler is called by its slot's name through the meta-object system, so record has to
    // remain a slot taking one QUrl; renaming it without changing this string would still compile.
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "record"); }
    // QDesktopServices keeps a pointer to this object, so the scheme has to be released before the
    // object goes.
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    qsizetype size() const { return m_urls.size(); }
    const QUrl &at(qsizetype i) const { return m_urls.at(i); }

public slots:
    void record(const QUrl &url) { m_urls.append(url); }

private:
    QList<QUrl> m_urls;
};

} // namespace

// The fixture server is started once and serves every test, while the directory and the window are
// made anew for each one. Most tests fill the list, check rows and call dl_vids, then follow the
// queue through its counts and signals and the user's view through cell texts and menus. Because
// the server's request log runs across tests, those that look at it compare against a count taken
// earlier.
class TestDownloadControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void atMostFourRunThroughABatchWithCancellations();
    void cancelledRunningDownloadStartsOverOnRetry();
    void retryOfAFailedRow();
    void menuOffersWhatTheRowStateAllows_data();
    void menuOffersWhatTheRowStateAllows();
    void menuOfARunningRowCancelsIt();
    void completeRowOpensItsFileAndFolder();
    void rowsSharingATitleOpenTheirOwnFiles();
    void openFileAgreesWithTheRowState_data();
    void openFileAgreesWithTheRowState();
    void deleteKeyCancelsTheSelectedRow();
    void cancelAllDownloadsFromTheFileMenu();
    void speedAndTimeLeftWhileThrottled();
    void splitStreamsShowOneRisingFigure();

private:
    void setRows(const VideoList &entries);
    void check(int row);
    QString text(int row) const { return cellText(*m_window, row, ListModel::ProgressColumn); }
    QStringList menuTexts(int row) const { return rowMenuTexts(*m_window, row); }
    QAction *menuAction(QMenu *menu, const QString &text) const;
    ListModel *model() const { return listModel(*m_window); }
    DownloadQueue *queue() const { return downloadQueue(*m_window); }
    QAction *cancelAllAction() const
    {
        return windowChild<QAction>(*m_window, QStringLiteral("actionCancel_all_downloads"));
    }
    // Both counts matter: a job that has left the running ones may be about to be replaced by a
    // waiting one.
    bool idle() const { return queue()->runningCount() == 0 && queue()->waitingCount() == 0; }
    QStringList partialFiles() const;

    std::unique_ptr<FixtureServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared last and so destroyed first, before the directory it downloads into and the server
    // it downloads from.
    std::unique_ptr<MainWindow> m_window;
};

void TestDownloadControl::initTestCase()
{
    m_server = std::make_unique<FixtureServer>();
    QVERIFY(m_server->isRunning());
}

void TestDownloadControl::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // This is a reference into the application-wide settings, so the values outlive the test. They
    // are set before the window opens, and set again for each test in case the previous one
    // changed them.
    SettingsRecord &settings = SettingsManager::instance().get_settings();
    settings.setFlag(QStringLiteral("audio_only"), true);
    settings.setText(QStringLiteral("preferred_audio_format"), QStringLiteral("Any"));
    m_window = openMainWindow(m_dir->path());
}

void TestDownloadControl::cleanup()
{
    // The window has to go before the wait, since it owns the downloads whose programs are waited
    // for. A yt-dlp left over from one test would be counted by the next one that looks at
    // ytDlpChildren().
    m_window.reset();
    // Closing waits only briefly; a job still stopping then ends by itself.
    QTRY_VERIFY_WITH_TIMEOUT(ytDlpChildren().isEmpty(), 60000);
}

void TestDownloadControl::setRows(const VideoList &entries)
{
    m_window->handle_video_list(entries);
    // The scan of the download folder decides which rows are complete. Files a test wants
    // recognised must therefore exist before setRows is called, and states or menus are looked at
    // after it returns.
    waitForListScan(*m_window);
}

void TestDownloadControl::check(int row)
{
    // Goes through the model's check state role, as a click on the box in the view would.
    model()->setData(model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
}

QAction *TestDownloadControl::menuAction(QMenu *menu, const QString &text) const
{
    // The text must match exactly, including an ellipsis. Without a match the result is null,
    // which callers have to check before triggering it.
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Partial files anywhere below the download directory (yt-dlp may keep them in a working folder).
QStringList TestDownloadControl::partialFiles() const
{
    QStringList found;
    // The Hidden filter also lets the iterator descend into hidden directories, so a working
    // folder whose name starts with a dot is searched too.
    QDirIterator it(m_dir->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(".part")))
            found << path;
    }
    return found;
}

// Follows seven jobs through four places. At first 0 to 3 run and 4 to 6 wait; cancelling 6 leaves
// two waiting; cancelling 0 lets another one start, which leaves four running and one waiting. The
// rest then run to their end while the highest counts are recorded.
void TestDownloadControl::atMostFourRunThroughABatchWithCancellations()
{
    VideoList rows;
    // The query gives each row an address of its own, since rows and jobs are told apart by
    // address.
    for (int i = 0; i < 7; ++i)
        rows.append(
            {QStringLiteral("Video %1").arg(i), m_server->url(QStringLiteral("/slow/60000/clip.mp4?n=%1").arg(i))});
    setRows(rows);
    for (int i = 0; i < 7; ++i)
        check(i);
    DownloadQueue *queue = this->queue();
    int mostRunning = 0;
    int mostProcesses = 0;
    // Connected before dl_vids so that the very first starts are counted. Sampling at each change
    // catches a brief excess that polling could miss.
    connect(queue, &DownloadQueue::countsChanged, this,
        [&] { mostRunning = std::max(mostRunning, queue->runningCount()); });
    QSignalSpy cancelled(queue, &DownloadQueue::jobCancelled);
    m_window->dl_vids();
    // Compared without waiting: dl_vids has filled the places and queued the rest by the time it
    // returns.
    QCOMPARE(queue->runningCount(), 4);
    QCOMPARE(queue->waitingCount(), 3);
    // The waiting ones hold no thread: only four jobs exist as threads.
    QCOMPARE(queue->runningJobs().size(), 4);

    // A waiting one goes at once and can be checked again.
    QVERIFY(chooseFromRowMenu(*m_window, 6, QStringLiteral("Cancel")));
    // No wait is needed here, because a waiting job has no program to stop. The running one
    // further down needs time for that.
    QCOMPARE(text(6), QStringLiteral("Cancelled"));
    QCOMPARE(queue->waitingCount(), 2);
    QVERIFY(model()->index(6, 0).flags().testFlag(Qt::ItemIsUserCheckable));

    // A running one: its yt-dlp goes, and a waiting job takes its place.
    QTRY_VERIFY_WITH_TIMEOUT(ytDlpChildren().size() == 4, 60000);
    // Cancelled only after four yt-dlp processes were seen, so that the cancellation meets running
    // programs and not jobs that are still starting.
    QVERIFY(chooseFromRowMenu(*m_window, 0, QStringLiteral("Cancel")));
    QTRY_COMPARE_WITH_TIMEOUT(text(0), QStringLiteral("Cancelled"), 60000);
    // One signal for the waiting job and one for the running job: both kinds of cancellation are
    // reported in the same way.
    QCOMPARE(cancelled.size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(queue->runningCount(), 4, 60000);
    QCOMPARE(queue->waitingCount(), 1);

    QElapsedTimer clock;
    clock.start();
    // A plain loop instead of a QTRY macro, because the number of processes has to be sampled at
    // every turn. QTest::qWait keeps the event loop going, without which finished jobs would not
    // be replaced.
    while (!idle() && clock.elapsed() < 120000) {
        mostProcesses = std::max(mostProcesses, int(ytDlpChildren().size()));
        QTest::qWait(50);
    }
    QVERIFY(idle());
    QVERIFY2(mostRunning <= 4, qPrintable(QString::number(mostRunning)));
    // Counts the actual programs, independently of what the queue says about itself.
    QVERIFY2(mostProcesses <= 4, qPrintable(QString::number(mostProcesses)));
    QTRY_COMPARE(text(1), QStringLiteral("Complete"));
    // Row 5 was behind all the others that were not cancelled, so its completion shows that the
    // queue was worked off to the end.
    QCOMPARE(text(5), QStringLiteral("Complete"));
    // The cancelled waiting row must not have been started when places became free later.
    QCOMPARE(text(6), QStringLiteral("Cancelled"));
}

void TestDownloadControl::cancelledRunningDownloadStartsOverOnRetry()
{
    const QString path = QStringLiteral("/slow/25000/big.mp4?resume");
    setRows({{QStringLiteral("Resumable"), m_server->url(path)}});
    check(0);
    m_window->dl_vids();
    // Some of it on disk first.
    QTRY_VERIFY_WITH_TIMEOUT(!partialFiles().isEmpty() && QFileInfo(partialFiles().first()).size() > 50000, 60000);
    // Each child's pid is kept as the id of a process group. After the cancellation the whole
    // group must be empty, which covers helper programs started by yt-dlp as well as yt-dlp
    // itself.
    QSet<qint64> groups;
    for (const ProcessInfo &child : ytDlpChildren())
        groups.insert(child.pid);
    // One row was started, so one program is expected; an empty set would make the later check on
    // the groups pass without testing anything.
    QCOMPARE(groups.size(), 1);

    QVERIFY(chooseFromRowMenu(*m_window, 0, QStringLiteral("Cancel")));
    QTRY_COMPARE_WITH_TIMEOUT(text(0), QStringLiteral("Cancelled"), 60000);
    QVERIFY(processesInGroups(groups).isEmpty());
    QVERIFY(idle());
    // Cancelled by the user: its working folder went with its programs. The row can be checked
    // again and offers a retry.
    QCOMPARE(partialFiles(), QStringList());
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("velmora-unfinished-*")}, QDir::AllEntries | QDir::Hidden),
        QStringList());
    QVERIFY(model()->index(0, 0).flags().testFlag(Qt::ItemIsUserCheckable));
    QCOMPARE(menuTexts(0), QStringList({"Retry", "Copy link", "Choose format…"}));

    // The log already holds the requests of the first attempt. Taking its length now lets
    // mid(before) select those made by the retry.
    const qsizetype before = m_server->requests().size();
    QVERIFY(chooseFromRowMenu(*m_window, 0, QStringLiteral("Retry")));
    // The retry downloads from the start.
    QTRY_VERIFY_WITH_TIMEOUT(!partialFiles().isEmpty() && QFileInfo(partialFiles().first()).size() > 0, 60000);
    for (const QJsonObject &request : m_server->requests().mid(before)) {
        const QString range
            = request.value(QStringLiteral("headers")).toObject().value(QStringLiteral("Range")).toString();
        // A request passes with no byte range or with one that begins at 0. For "bytes=0-" the
        // part after "bytes=" and before the dash is 0; for "bytes=51200-" it would be 51200, a
        // continuation of the old download, and the test fails.
        QVERIFY2(!range.startsWith(QStringLiteral("bytes="))
                || range.mid(6).section(QLatin1Char('-'), 0, 0).toLongLong() == 0,
            qPrintable(range));
    }
    // The retried download would run on for a while; it is cancelled so that the test ends with an
    // idle queue.
    QVERIFY(chooseFromRowMenu(*m_window, 0, QStringLiteral("Cancel")));
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
}

void TestDownloadControl::retryOfAFailedRow()
{
    const QString path = QStringLiteral("/missing-video.mp4");
    setRows({{QStringLiteral("Missing"), m_server->url(path)}});
    check(0);
    // Created before the download starts, so a failure that comes quickly is still recorded.
    QSignalSpy failed(queue(), &DownloadQueue::jobFailed);
    m_window->dl_vids();
    QVERIFY(failed.wait(60000));
    // The failure signal may arrive before the queue has updated its counts, hence the retrying
    // check.
    QTRY_VERIFY(idle());
    QCOMPARE(text(0), QStringLiteral("Download error"));
    QCOMPARE(menuTexts(0), QStringList({"Retry", "Copy link", "Choose format…"}));
    // Counts the requests for this address alone. One attempt may make several of them, so the
    // test compares before and after and does not expect a fixed number.
    const auto requestsFor = [&] {
        int count = 0;
        for (const QJsonObject &request : m_server->requests())
            count += request.value(QStringLiteral("path")).toString() == path;
        return count;
    };
    const int before = requestsFor();

    // A rebuild keeps the error in the row.
    m_window->populate_window_list();
    waitForListScan(*m_window);
    QCOMPARE(text(0), QStringLiteral("Download error"));

    QSignalSpy started(queue(), &DownloadQueue::jobStarted);
    QVERIFY(chooseFromRowMenu(*m_window, 0, QStringLiteral("Retry")));
    // The retry starts its job within the menu action itself, so the spy holds the signal without
    // waiting.
    QCOMPARE(started.size(), 1);
    QVERIFY(failed.wait(60000));
    // The text in the row is the same after both failures. Only the additional requests show that
    // the retry went back to the server.
    QVERIFY(requestsFor() > before);
    QCOMPARE(text(0), QStringLiteral("Download error"));
}

// A stage and a file on disk are varied separately. "fresh" and "complete" have the same stage,
// None, and differ only by the file, which is what brings in the two actions that open something.
void TestDownloadControl::menuOffersWhatTheRowStateAllows_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("fresh") << int(RowState::Stage::None) << false << QStringList {"Copy link", "Choose format…"};
    QTest::newRow("failed") << int(RowState::Stage::Failed) << false
                            << QStringList {"Retry", "Copy link", "Choose format…"};
    QTest::newRow("cancelled") << int(RowState::Stage::Cancelled) << false
                               << QStringList {"Retry", "Copy link", "Choose format…"};
    QTest::newRow("complete") << int(RowState::Stage::None) << true
                              << QStringList {"Open file", "Show in folder", "Copy link", "Choose format…"};
    QTest::newRow("downloaded now") << int(RowState::Stage::Done) << true
                                    << QStringList {"Open file", "Show in folder", "Copy link", "Choose format…"};
}

void TestDownloadControl::menuOffersWhatTheRowStateAllows()
{
    QFETCH(int, stage);
    QFETCH(bool, complete);
    QFETCH(QStringList, actions);
    // An empty file named after the row's title is enough for the row to count as complete. It is
    // created before setRows, whose scan has to find it.
    if (complete) {
        QFile file(QDir(m_dir->path()).filePath(QStringLiteral("Row.mp4")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString url = QStringLiteral("https://www.youtube.com/watch?v=aaaaaaaaaaa");
    setRows({{QStringLiteral("Row"), url}});
    // Set after the scan, so that the given stage is the last thing written to the row before its
    // menu is read.
    model()->setState(url, {RowState::Stage(stage), QString(), QString()});
    QCOMPARE(menuTexts(0), actions);

    // Every row of the table offers this action, so it can be tried in each state.
    QVERIFY(chooseFromRowMenu(*m_window, 0, QStringLiteral("Copy link")));
    QCOMPARE(QGuiApplication::clipboard()->text(), url);
}

void TestDownloadControl::menuOfARunningRowCancelsIt()
{
    VideoList rows;
    // Five rows are one more than the queue's limit of four, which leaves row 4 waiting.
    for (int i = 0; i < 5; ++i)
        rows.append(
            {QStringLiteral("Menu %1").arg(i), m_server->url(QStringLiteral("/slow/20000/big.mp4?menu=%1").arg(i))});
    setRows(rows);
    for (int i = 0; i < 5; ++i)
        check(i);
    m_window->dl_vids();
    DownloadQueue *queue = this->queue();
    QVERIFY(queue->isRunning(model()->url(0)));
    QVERIFY(!queue->isRunning(model()->url(4)));
    QCOMPARE(menuTexts(0), QStringList({"Pause", "Cancel", "Copy link"}));
    // A waiting row offers the same actions as a running one.
    QCOMPARE(menuTexts(4), QStringList({"Pause", "Cancel", "Copy link"}));

    // Opens the menu and triggers the action by hand, where other tests use chooseFromRowMenu for
    // both steps.
    QMenu *menu = openRowMenu(*m_window, 0);
    QVERIFY(menu);
    menuAction(menu, QStringLiteral("Cancel"))->trigger();
    menu->close();
    QTRY_COMPARE_WITH_TIMEOUT(text(0), QStringLiteral("Cancelled"), 60000);
    // The waiting row takes the freed place.
    QTRY_VERIFY_WITH_TIMEOUT(queue->isRunning(model()->url(4)), 60000);
    // Stops the four downloads still running, so that the test need not wait for them.
    cancelAllAction()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
}

void TestDownloadControl::completeRowOpensItsFileAndFolder()
{
    QFile file(QDir(m_dir->path()).filePath(QStringLiteral("Done.webm")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The desktop's opener of local files is this recorder while it lives.
    OpenedUrls opened;
    setRows({{QStringLiteral("Done"), QStringLiteral("https://www.youtube.com/watch?v=ddddddddddd")}});
    QMenu *menu = openRowMenu(*m_window, 0);
    QVERIFY(menu);
    menuAction(menu, QStringLiteral("Open file"))->trigger();
    menuAction(menu, QStringLiteral("Show in folder"))->trigger();
    menu->close();
    // The order follows the triggers above: the file first, then the folder that holds it.
    QCOMPARE(opened.size(), 2);
    // Compared as QFileInfo, which looks at the files referred to, so two spellings of one path
    // count as equal.
    QCOMPARE(QFileInfo(opened.at(0).toLocalFile()), QFileInfo(file.fileName()));
    QCOMPARE(QFileInfo(opened.at(1).toLocalFile()), QFileInfo(m_dir->path()));
}

void TestDownloadControl::rowsSharingATitleOpenTheirOwnFiles()
{
    // Two videos of one title are saved under names of their own; an older file under the bare
    // title belongs to neither.
    const QDir dir(m_dir->path());
    // The first two names carry the video ids from the addresses below, in the order of the rows,
    // so names.at(row) is the file expected for that row.
    const QStringList names {
        QStringLiteral("Same_aaaaaaaaaaa.webm"), QStringLiteral("Same_bbbbbbbbbbb.mp4"), QStringLiteral("Same.mkv")};
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    OpenedUrls opened;
    setRows({{QStringLiteral("Same"), QStringLiteral("https://www.youtube.com/watch?v=aaaaaaaaaaa")},
        {QStringLiteral("Same"), QStringLiteral("https://www.youtube.com/watch?v=bbbbbbbbbbb")}});
    for (int row = 0; row < 2; ++row) {
        QMenu *menu = openRowMenu(*m_window, row);
        QVERIFY(menu);
        QAction *open = menuAction(menu, QStringLiteral("Open file"));
        // A row that found no file has no such action, and menuAction then returns null.
        QVERIFY(open);
        open->trigger();
        menu->close();
    }
    QCOMPARE(opened.size(), 2);
    QCOMPARE(QFileInfo(opened.at(0).toLocalFile()), QFileInfo(dir.filePath(names.at(0))));
    QCOMPARE(QFileInfo(opened.at(1).toLocalFile()), QFileInfo(dir.filePath(names.at(1))));
}

// The row's title is "Lecture 1", which is saved as "Lecture_1" plus an extension. The cases probe
// names that merely begin like that, unfinished downloads, and history entries that overrule the
// name.
void TestDownloadControl::openFileAgreesWithTheRowState_data()
{
    QTest::addColumn<QStringList>("entries"); // files in the download folder
    QTest::addColumn<QString>("recorded"); // the file the history holds for the video; empty: none
    QTest::addColumn<QString>("file"); // the row's download; empty: none

    // "Lecture_1.1_Sets.mp4" begins with "Lecture_1." as well, but what follows is part of a
    // longer title and not an extension.
    QTest::newRow("a longer title's file") << QStringList {"Lecture_1.1_Sets.mp4"} << ""
                                           << "";
    QTest::newRow("its own file beside it") << QStringList {"Lecture_1.1_Sets.mp4", "Lecture_1.mp4"} << ""
                                            << "Lecture_1.mp4";
    // The .part file marks the download as unfinished, so even the file with the right name does
    // not count.
    QTest::newRow("a .part beside it") << QStringList {"Lecture_1.mp4", "Lecture_1.mp4.part"} << ""
                                       << "";
    // yt-dlp gives a separately downloaded stream a name like this before merging, so it is not
    // the finished video.
    QTest::newRow("a .f137.mp4 leftover") << QStringList {"Lecture_1.f137.mp4"} << ""
                                          << "";
    // The file's name has nothing in common with the title; only the history ties it to the video.
    QTest::newRow("recorded under another name") << QStringList {"Renamed.webm"} << "Renamed.webm"
                                                 << "Renamed.webm";
    // The recorded file is not created, so the row has nothing to open but still knows of the
    // earlier download.
    QTest::newRow("recorded, gone since") << QStringList {"Other.webm"} << "Renamed.webm"
                                          << "";
}

void TestDownloadControl::openFileAgreesWithTheRowState()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, recorded);
    QFETCH(QString, file);
    const QDir dir(m_dir->path());
    for (const QString &name : std::as_const(entries)) {
        QFile created(dir.filePath(name));
        QVERIFY(created.open(QIODevice::WriteOnly));
    }
    const QString url = QStringLiteral("https://www.youtube.com/watch?v=aaaaaaaaaaa");
    auto *history = windowChild<DownloadHistory>(*m_window, QStringLiteral("downloadHistory"));
    // QVERIFY and QCOMPARE return from the function on failure. The guard clears the history on
    // those paths too, so that no entry reaches a later test.
    const auto forget = qScopeGuard([history] { history->clear(); });
    if (!recorded.isEmpty())
        history->record({QStringLiteral("aaaaaaaaaaa"), url, QStringLiteral("Lecture 1"), dir.filePath(recorded), 0,
            QDateTime::currentDateTimeUtc()});
    OpenedUrls opened;
    setRows({{QStringLiteral("Lecture 1"), url}});

    QCOMPARE(model()->isComplete(0), !file.isEmpty());
    // There are three outcomes: "Complete" with a file, "Downloaded earlier" with a history entry
    // but no file, and an empty cell with neither.
    QCOMPARE(text(0), file.isEmpty() ? (recorded.isEmpty() ? "" : "Downloaded earlier") : "Complete");
    QCOMPARE(menuTexts(0).contains(QStringLiteral("Open file")), !file.isEmpty());
    if (file.isEmpty())
        return;
    QVERIFY(chooseFromRowMenu(*m_window, 0, QStringLiteral("Open file")));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(QFileInfo(opened.at(0).toLocalFile()), QFileInfo(dir.filePath(file)));
}

void TestDownloadControl::deleteKeyCancelsTheSelectedRow()
{
    // The two queries make two different addresses of the same clip, so that cancelling one can be
    // told from cancelling both.
    setRows({{QStringLiteral("Slow"), m_server->url(QStringLiteral("/slow/20000/big.mp4?delete"))},
        {QStringLiteral("Other"), m_server->url(QStringLiteral("/slow/20000/big.mp4?keep"))}});
    check(0);
    check(1);
    m_window->dl_vids();
    // The key press goes to the view as it would from the user, which needs an active window and
    // the focus in the list.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTreeView *view = listView(*m_window);
    view->setFocus();
    // Rows widens the selection from the one cell to the entire row. The current index is set as
    // well, so that selection and keyboard position agree.
    view->selectionModel()->select(
        model()->index(0, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->setCurrentIndex(model()->index(0, 1));
    QTest::keyClick(view, Qt::Key_Delete);
    QTRY_COMPARE_WITH_TIMEOUT(text(0), QStringLiteral("Cancelled"), 60000);
    // The download that was not selected must be untouched by the key.
    QVERIFY(queue()->isRunning(model()->url(1)));
    cancelAllAction()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
}

void TestDownloadControl::cancelAllDownloadsFromTheFileMenu()
{
    VideoList rows;
    for (int i = 0; i < 6; ++i)
        rows.append(
            {QStringLiteral("All %1").arg(i), m_server->url(QStringLiteral("/slow/20000/big.mp4?all=%1").arg(i))});
    setRows(rows);
    QAction *cancelAll = nullptr;
    // Searches the File menu by the visible text, which shows that the action is really placed
    // there; cancelAllAction() finds it by object name wherever it is.
    for (QAction *action : windowChild<QMenu>(*m_window, QStringLiteral("menuFile"))->actions()) {
        if (action->text() == QLatin1String("Cancel all downloads"))
            cancelAll = action;
    }
    QVERIFY(cancelAll);
    // The action follows the queue: disabled with nothing queued, enabled once downloads start,
    // and disabled again when all have ended.
    QVERIFY(!cancelAll->isEnabled());
    for (int i = 0; i < 6; ++i)
        check(i);
    m_window->dl_vids();
    QVERIFY(cancelAll->isEnabled());
    // With six rows, four are running and two waiting at this point, so one trigger has to deal
    // with both kinds.
    cancelAll->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(text(i), QStringLiteral("Cancelled"));
    QVERIFY(ytDlpChildren().isEmpty());
    QVERIFY(!cancelAll->isEnabled());
}

void TestDownloadControl::speedAndTimeLeftWhileThrottled()
{
    setRows({{QStringLiteral("Throttled"), m_server->url(QStringLiteral("/slow/40000/big.mp4?speed"))}});
    check(0);
    m_window->dl_vids();
    // A function and not a value, because the tooltip has to be read anew at each attempt.
    const auto tip = [&] { return model()->index(0, 3).data(Qt::ToolTipRole).toString(); };
    // The rate and the time left are awaited together; the checks that follow then read a tooltip
    // that is fully filled in.
    QTRY_VERIFY_WITH_TIMEOUT(tip().contains(QStringLiteral("/s")) && tip().contains(QStringLiteral(" left")), 60000);
    // The stream is named as audio because init turned on audio_only.
    QVERIFY2(tip().startsWith(QStringLiteral("audio: ")), qPrintable(tip()));
    QVERIFY2(tip().contains(QStringLiteral(" of ")) && tip().contains(QStringLiteral(" MiB")), qPrintable(tip()));
    const auto status = [&] { return m_window->statusBar()->currentMessage(); };
    QTRY_VERIFY_WITH_TIMEOUT(status().contains(QStringLiteral("/s, about ")), 60000);
    QVERIFY2(status().startsWith(QStringLiteral("1 downloading, 0 waiting — ")), qPrintable(status()));
    cancelAllAction()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
    // Once nothing runs or waits, the summary must disappear and not stay with its last figures.
    QVERIFY(status().isEmpty());
}

// Runs one job directly, without window or queue, to see every progress report it sends. Picture
// and sound are separate downloads here, yet the percentage must climb once from start to end and
// not begin again with the second stream.
void TestDownloadControl::splitStreamsShowOneRisingFigure()
{
    // A copy, unlike the reference in init, so turning off audio_only here leaves the
    // application's settings alone.
    SettingsRecord settings = SettingsManager::instance().get_settings();
    settings.setFlag(QStringLiteral("audio_only"), false);
    settings.setText(QStringLiteral("preferred_video_quality"), QStringLiteral("1080p (Full HD)"));
    QSemaphore permits(4);
    DownloadThread job(
        m_server->url(QStringLiteral("/dash/manifest.mpd")), 0, QStringLiteral("Split"), &permits, nullptr, settings);
    // Connected before the job starts, so that no report is missed.
    JobReports reports(&job);
    job.start();
    // The job's reports are queued for this thread, which does not run its event loop meanwhile.
    // finish waits for the thread and then delivers them, so the lists are complete only after it
    // returns.
    QVERIFY(finish(job));
    QCOMPARE(reports.completions, QList<int> {0});
    // Below any percentage, so a first report of 0 passes the comparison.
    double last = -1;
    int reachedFull = 0;
    QStringList stages;
    for (const ProgressPayload &payload : std::as_const(reports.payloads)) {
        QVERIFY(payload.progress);
        // The last two characters of the text are not part of the number. Text that cannot be
        // converted gives 0, which fails the comparison below once the figure has risen.
        const double percent = payload.progress->chopped(2).toDouble();
        QVERIFY2(percent >= last, qPrintable(*payload.progress));
        // Counts crossings into 100: going from 98 to 100 adds one, a repeated 100 adds nothing. A
        // figure that filled up for each stream would fall back in between and fail the check
        // above.
        reachedFull += percent >= 100 && last < 100;
        last = percent;
        const QString stage = payload.details.section(QLatin1Char(':'), 0, 0);
        // Only changes are kept, so many reports from one stage make one entry, and a stage that
        // came back later would show up a second time.
        if (stages.isEmpty() || stages.last() != stage)
            stages << stage;
    }
    QCOMPARE(last, 100.0);
    QCOMPARE(reachedFull, 1);
    QCOMPARE(stages, QStringList({"video", "audio", "merging"}));
}

QTEST_MAIN(TestDownloadControl)
#include "test_download_control.moc"
