// SPDX-License-Identifier: GPL-3.0-or-later
// Pause and resume from the window (a row's menu, File › "Pause all downloads" and "Resume all
// downloads") with the real yt-dlp against the local fixture server, and the notice when the
// service asks who is downloading, with a stand-in yt-dlp that answers as YouTube's bot check does.
#include "core/account/login_cookie_source.h"
#include "core/download/download_queue.h"
#include "core/process/ytdlp.h"
#include "dialog_watcher.h"
#include "download_test_support.h"
#include "fixture_server.h"
#include "gui/notice_bar.h"
#include "mainwindow.h"
#include "settings.h"
#include "settings_manager.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// The addresses of the stand-in yt-dlp's runs, as its log ($FAKE_YTDLP_LOG) records them.
QStringList loggedAddresses(const QString &log)
{
    QFile file(log);
    // There is no log until the first run starts, so callers can poll with QTRY and simply see an
    // empty list at first.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList addresses;
    // The log holds one JSON object per line. The empty piece after the last newline parses to an
    // empty object, has no argv and adds nothing.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonArray argv = QJsonDocument::fromJson(line).object().value(QStringLiteral("argv")).toArray();
        bool after = false;
        for (const QJsonValue &argument : argv) {
            // The test comes before the update below, so the "--" itself is not collected: for the
            // arguments "-x", "--", "URL" only "URL" is added.
            if (after)
                addresses << argument.toString();
            after = after || argument.toString() == QLatin1String("--");
        }
    }
    return addresses;
}

// The argument lists of the stand-in's runs for url.
QList<QStringList> loggedRunsOf(const QString &log, const QString &url)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Runs are kept in the order of the log, so index 0 is the address's first run and index 1 its
    // first retry.
    QList<QStringList> runs;
    for (const QByteArray &line : file.readAll().split('\n')) {
        QStringList arguments;
        for (const QJsonValue &argument :
            QJsonDocument::fromJson(line).object().value(QStringLiteral("argv")).toArray())
            arguments << argument.toString();
        // Compares whole arguments, so an address that merely contains url as a part does not
        // count.
        if (arguments.contains(url))
            runs.append(arguments);
    }
    return runs;
}

// Builds both the rows' links and the strings looked up in the log, so the two match exactly. The
// start of the id decides how the fake yt-dlp answers: "bots" meets the bot check, "forb" a 403,
// and "gate" runs until stopped.
QString watch(const QString &id)
{
    return QStringLiteral("https://www.youtube.com/watch?v=") + id;
}

} // namespace

// Each test gets a window of its own from init(). Those that use the fake yt-dlp set its
// environment variables and the program override before starting a download, and cleanup() undoes
// both.
class TestDownloadPauseWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rowMenuPausesAndResumes();
    void fileMenuPausesAndResumesAll();
    void refusalStopsTheBatchAndAsks_data();
    void refusalStopsTheBatchAndAsks();
    void listingRefusalStopsTheDownloads();
    void cookiesChosenAfterARefusalReachTheRetry();

private:
    // Returns only after the list's scan has ended, so rows can be checked and their texts read
    // straight away.
    void setRows(const VideoList &entries)
    {
        m_window->handle_video_list(entries);
        waitForListScan(*m_window);
    }
    // dl_vids() takes the checked rows, so this queues the whole list.
    void checkAll()
    {
        for (int row = 0; row < model()->rowCount(); ++row)
            model()->setData(model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
    QString text(int row) const { return cellText(*m_window, row, ListModel::ProgressColumn); }
    ListModel *model() const { return listModel(*m_window); }
    DownloadQueue *queue() const { return downloadQueue(*m_window); }
    QAction *action(const char *name) const { return windowChild<QAction>(*m_window, QString::fromLatin1(name)); }

    // Destroyed in reverse order: the window before the folder it saves to, and that before the
    // server.
    std::unique_ptr<FixtureServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void TestDownloadPauseWindow::initTestCase()
{
    m_server = std::make_unique<FixtureServer>();
    QVERIFY(m_server->isRunning());
}

void TestDownloadPauseWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The settings are shared by the whole process, so they are set before the window that uses
    // them is opened.
    askForPlainAudio(SettingsManager::instance().get_settings());
    m_window = openMainWindow(m_dir->path());
}

void TestDownloadPauseWindow::cleanup()
{
    // The window goes first, so that no download is started while the override and variables are
    // being taken back. The wait then makes sure that no yt-dlp process of this test runs on into
    // the next one.
    m_window.reset();
    YtDlp::setProgramOverride(QString());
    qunsetenv("FAKE_YTDLP_LOG");
    qunsetenv("FAKE_YTDLP_GATES");
    QTRY_VERIFY_WITH_TIMEOUT(ytDlpChildren().isEmpty(), 60000);
    // Writes a default cookie source back, so that a choice made in one test does not carry over
    // to the next.
    CookieSource().writeTo(SettingsManager::instance().get_settings());
}

void TestDownloadPauseWindow::rowMenuPausesAndResumes()
{
    setRows({{QStringLiteral("Row Paused"), m_server->url(QStringLiteral("/slow/30000/clip.mp4?row=pause"))}});
    checkAll();
    m_window->dl_vids();
    // A text ending in " %" shows that data is arriving, so the pause below falls in the middle of
    // the download and has a percentage to keep.
    QTRY_VERIFY_WITH_TIMEOUT(text(0).endsWith(QLatin1String(" %")), 60000);
    QCOMPARE(rowMenuTexts(*m_window, 0), QStringList({"Pause", "Cancel", "Copy link"}));

    QVERIFY(chooseFromRowMenu(*m_window, 0, QStringLiteral("Pause")));
    // "Paused" with the percentage it had reached.
    QTRY_VERIFY_WITH_TIMEOUT(text(0).startsWith(QLatin1String("Paused ")), 60000);
    const QString paused = text(0);
    // The number is required: "Paused 12.5 %" matches, "Paused" alone does not.
    QVERIFY2(QRegularExpression(QStringLiteral("^Paused [0-9.]+ %$")).match(paused).hasMatch(), qPrintable(paused));
    QCOMPARE(rowMenuTexts(*m_window, 0), QStringList({"Resume", "Cancel", "Copy link"}));
    // The only download is paused, so there is something to resume and nothing left to pause.
    QVERIFY(action("actionResume_all_downloads")->isEnabled());
    QVERIFY(!action("actionPause_all_downloads")->isEnabled());

    QVERIFY(chooseFromRowMenu(*m_window, 0, QStringLiteral("Resume")));
    QTRY_COMPARE_WITH_TIMEOUT(text(0), QStringLiteral("Complete"), 90000);
    // The media file the server's clip is compared with. If it can't be opened this is empty, and
    // the comparison below fails.
    const QByteArray source = [] {
        QFile file(QDir(QStringLiteral(VELMORA_TEST_MEDIA)).filePath(QStringLiteral("clip.mp4")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The space in the title becomes an underscore in the file name.
    QFile saved(QDir(m_dir->path()).filePath(QStringLiteral("Row_Paused.mp4")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Comparing every byte shows that the resumed download joined its two parts with nothing
    // missing or repeated.
    QVERIFY(saved.readAll() == source);
}

void TestDownloadPauseWindow::fileMenuPausesAndResumesAll()
{
    VideoList rows;
    // Two rows more than can run at once, so pausing has to deal with running and waiting
    // downloads alike. The number in the query keeps the addresses distinct.
    for (int i = 0; i < DownloadQueue::MAX_RUNNING + 2; ++i)
        rows.append(
            {QStringLiteral("All %1").arg(i), m_server->url(QStringLiteral("/slow/20000/big.mp4?all=%1").arg(i))});
    setRows(rows);
    checkAll();
    QVERIFY(!action("actionPause_all_downloads")->isEnabled());
    m_window->dl_vids();
    // Checked without waiting: the action must be enabled by the time dl_vids() returns.
    QVERIFY(action("actionPause_all_downloads")->isEnabled());

    action("actionPause_all_downloads")->trigger();
    // The count must reach the number of rows, so those that were still waiting become paused too.
    QTRY_COMPARE_WITH_TIMEOUT(queue()->pausedCount(), int(rows.size()), 60000);
    for (int row = 0; row < int(rows.size()); ++row)
        QVERIFY2(text(row).startsWith(QLatin1String("Paused")), qPrintable(text(row)));
    // A paused download has no process: yt-dlp has ended and is not merely suspended.
    QVERIFY(ytDlpChildren().isEmpty());
    QVERIFY(action("actionCancel_all_downloads")->isEnabled());

    action("actionResume_all_downloads")->trigger();
    // Resuming empties the paused set at once, while the running count may take a while to climb
    // back to its limit. The two remaining rows wait again.
    QCOMPARE(queue()->pausedCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(queue()->runningCount(), DownloadQueue::MAX_RUNNING, 60000);
    QVERIFY(!action("actionResume_all_downloads")->isEnabled());
    action("actionCancel_all_downloads")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(queue()->runningCount() + queue()->waitingCount() + queue()->pausedCount() == 0, 60000);
}

void TestDownloadPauseWindow::refusalStopsTheBatchAndAsks_data()
{
    QTest::addColumn<QString>("first"); // the first row's video: how the stand-in answers it
    QTest::addColumn<bool>("holds");

    // The bot check concerns every download, so the queue must hold; a 403 concerns one video, so
    // the rest must go on.
    QTest::newRow("bot check") << "botsAAAAAAA" << true;
    QTest::newRow("403 on one video") << "forbAAAAAAA" << false;
}

void TestDownloadPauseWindow::refusalStopsTheBatchAndAsks()
{
    QFETCH(QString, first);
    QFETCH(bool, holds);
    QTemporaryDir work;
    const QString log = QDir(work.path()).filePath(QStringLiteral("runs.jsonl"));
    qputenv("FAKE_YTDLP_LOG", log.toLocal8Bit());
    // The variables are inherited by the processes the queue starts, so they have to be set before
    // dl_vids().
    qputenv("FAKE_YTDLP_GATES", work.path().toLocal8Bit()); // never opened: those rows run until stopped
    YtDlp::setProgramOverride(fixturePath(QStringLiteral("fake-yt-dlp")));
    // The refused row and these three fill the running places, so the two "ok" rows have to wait.
    // The counts below rely on four downloads running at once: if DownloadQueue::MAX_RUNNING
    // changes, these lists must change with it.
    const QStringList running {watch(QStringLiteral("gateAAAAAA1")), watch(QStringLiteral("gateAAAAAA2")),
        watch(QStringLiteral("gateAAAAAA3"))};
    const QStringList waiting {watch(QStringLiteral("okAAAAAAAA1")), watch(QStringLiteral("okAAAAAAAA2"))};
    VideoList rows {{QStringLiteral("Refused"), watch(first)}};
    for (const QString &url : running + waiting)
        rows.append({QStringLiteral("Row ") + url.right(3), url});
    setRows(rows);
    checkAll();
    m_window->dl_vids();
    NoticeBar *notice = noticeBar(*m_window);

    if (!holds) {
        // The failure stays with its own row. The gated rows never finish, so the first waiting
        // row can only have got the place this one gave up.
        QTRY_COMPARE_WITH_TIMEOUT(text(0), QStringLiteral("Download error"), 60000);
        // The next row takes the place at once.
        QTRY_VERIFY_WITH_TIMEOUT(loggedAddresses(log).contains(waiting.first()), 60000);
        QVERIFY(!queue()->isHeld());
        QVERIFY(!notice->buttonTexts().contains(QStringLiteral("Resume")));
        action("actionCancel_all_downloads")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(queue()->runningCount() + queue()->waitingCount() == 0, 60000);
        return;
    }
    // The notice appears once the refusal has been read from yt-dlp's output, some time after the
    // start.
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible() && notice->buttonTexts().contains(QStringLiteral("Resume")), 60000);
    QCOMPARE(notice->buttonTexts(), QStringList({"Choose account cookies…", "Resume"}));
    QVERIFY2(notice->text().contains(QLatin1String("not a bot")), qPrintable(notice->text()));
    // Marked for a retry, not failed; the running rows are paused, the waiting ones never start.
    QVERIFY2(text(0).startsWith(QLatin1String("Paused")), qPrintable(text(0)));
    // The row keeps the service's own words in its tool tip, while its text only says that it is
    // paused.
    QVERIFY(model()->state(watch(first)).toolTip.contains(QLatin1String("Sign in to confirm")));
    // The refused row and the three gated ones make four. The gated processes take time to stop,
    // hence the wait.
    QTRY_COMPARE_WITH_TIMEOUT(queue()->pausedCount(), 1 + int(running.size()), 60000);
    for (int row = 1; row <= int(running.size()); ++row)
        QVERIFY2(text(row).startsWith(QLatin1String("Paused")), qPrintable(text(row)));
    // Waiting rows keep that state and are not turned into paused ones; it is the hold that keeps
    // them from starting.
    QCOMPARE(queue()->waitingCount(), int(waiting.size()));
    QCOMPARE(queue()->runningCount(), 0);
    const QStringList ran = loggedAddresses(log);
    for (const QString &url : waiting)
        QVERIFY2(!ran.contains(url), qPrintable(url));
    // One run only: a refused download is not retried until the user resumes.
    QCOMPARE(ran.count(watch(first)), 1);

    // "Choose account cookies…" opens the settings at the account's cookies.
    bool atCookies = false;
    // The click below does not return while the dialog is open, so the check is queued first and
    // runs in the dialog's event loop. It must close the dialog, or the test would stay in that
    // click. Capturing by reference works because the variable outlives the click.
    QTimer::singleShot(0, [&atCookies] {
        QTRY_VERIFY(qobject_cast<SettingsDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<SettingsDialog *>(QApplication::activeModalWidget());
        // focusWidget() is null when nothing in the dialog has the focus, so it is tested before
        // its name is read.
        atCookies
            = dialog->focusWidget() && dialog->focusWidget()->objectName() == QLatin1String("account_cookies_source");
        dialog->reject();
    });
    notice->button(QStringLiteral("Choose account cookies…"))->click();
    QVERIFY(atCookies);

    // "Resume": the rows go on, and the refused one is tried again.
    notice->button(QStringLiteral("Resume"))->click();
    // One run before the hold and one after it make two.
    QTRY_VERIFY_WITH_TIMEOUT(loggedAddresses(log).count(watch(first)) == 2, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(loggedAddresses(log).contains(waiting.first()), 60000);
    action("actionCancel_all_downloads")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(queue()->runningCount() + queue()->waitingCount() + queue()->pausedCount() == 0, 60000);
}

// A listing that meets the bot check stops the downloads under way too: they would meet it next.
void TestDownloadPauseWindow::listingRefusalStopsTheDownloads()
{
    QTemporaryDir gates;
    qputenv("FAKE_YTDLP_GATES", gates.path().toLocal8Bit()); // never opened
    YtDlp::setProgramOverride(fixturePath(QStringLiteral("fake-yt-dlp")));
    setRows({{QStringLiteral("Gate 1"), watch(QStringLiteral("gateBBBBBB1"))},
        {QStringLiteral("Gate 2"), watch(QStringLiteral("gateBBBBBB2"))}});
    checkAll();
    m_window->dl_vids();
    // Both downloads count as running as soon as dl_vids() returns, so there is a batch under way
    // before the listing starts.
    QCOMPARE(queue()->runningCount(), 2);

    // Set up before the click so that the dialog raised by the refused listing is caught. The test
    // itself never answers that dialog.
    DialogWatcher dialogs([this] { return fetchButton(*m_window)->isEnabled(); });
    addressField(*m_window)->setText(watch(QStringLiteral("botsBBBBBBB")));
    QTest::mouseClick(fetchButton(*m_window), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.seen().size(), 1, 60000);
    // Held already by the time the dialog has been seen; the two downloads may still be stopping,
    // which the next line waits for.
    QVERIFY2(queue()->isHeld(), qPrintable(dialogs.messages().join(QLatin1Char('|'))));
    QTRY_COMPARE_WITH_TIMEOUT(queue()->pausedCount(), 2, 60000);
    QCOMPARE(queue()->runningCount(), 0);
    NoticeBar *notice = noticeBar(*m_window);
    QTRY_VERIFY_WITH_TIMEOUT(notice->buttonTexts().contains(QStringLiteral("Resume")), 60000);
    QVERIFY(notice->buttonTexts().contains(QStringLiteral("Choose account cookies…")));

    notice->button(QStringLiteral("Resume"))->click();
    // The hold ends within the click, while the downloads may need a moment to start again.
    QVERIFY(!queue()->isHeld());
    QTRY_COMPARE_WITH_TIMEOUT(queue()->runningCount(), 2, 60000);
    action("actionCancel_all_downloads")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(queue()->runningCount() + queue()->waitingCount() + queue()->pausedCount() == 0, 60000);
}

// The notice's remedy is the account's cookies: the rows it resumes, the refused one first, run
// with the cookies chosen meanwhile, not with the choice they were queued under.
void TestDownloadPauseWindow::cookiesChosenAfterARefusalReachTheRetry()
{
    QTemporaryDir work;
    const QString log = QDir(work.path()).filePath(QStringLiteral("runs.jsonl"));
    const QString cookies = QDir(work.path()).filePath(QStringLiteral("exported cookies.txt"));
    {
        // The block closes the file, and so flushes it, before its path is given to the settings.
        QFile file(cookies);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("# Netscape HTTP Cookie File\n"
                   ".youtube.com\tTRUE\t/\tTRUE\t2000000000\tSID\tvalue\n");
    }
    qputenv("FAKE_YTDLP_LOG", log.toLocal8Bit());
    qputenv("FAKE_YTDLP_GATES", work.path().toLocal8Bit()); // never opened
    YtDlp::setProgramOverride(fixturePath(QStringLiteral("fake-yt-dlp")));
    // Starts from no cookies at all, so that "--cookies" in a later run can only come from the
    // choice made in the dialog.
    CookieSource {CookieSource::Kind::None, {}, {}, {}}.writeTo(SettingsManager::instance().get_settings());
    const QString refused = watch(QStringLiteral("botsCCCCCCC"));
    const QString held = watch(QStringLiteral("gateCCCCCC1"));
    const QString waiting = watch(QStringLiteral("gateCCCCCC2"));
    setRows({{QStringLiteral("Refused"), refused}, {QStringLiteral("Held"), held}});
    checkAll();
    m_window->dl_vids();
    NoticeBar *notice = noticeBar(*m_window);
    QTRY_VERIFY_WITH_TIMEOUT(notice->buttonTexts().contains(QStringLiteral("Resume")), 60000);
    // Both rows are paused, one by the refusal and one by the hold, so each has exactly one run in
    // the log.
    QTRY_COMPARE_WITH_TIMEOUT(queue()->pausedCount(), 2, 60000);
    // One more row queued while the queue holds: it waits.
    setRows({{QStringLiteral("Refused"), refused}, {QStringLiteral("Held"), held}, {QStringLiteral("Waits"), waiting}});
    // Only the new row is checked; the other two are in the queue already.
    model()->setData(model()->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    m_window->dl_vids();
    // Nothing is running, so there would be room for it: only the hold keeps it waiting.
    QCOMPARE(queue()->waitingCount(), 1);
    QCOMPARE(loggedRunsOf(log, refused).size(), 1);
    QVERIFY(!loggedRunsOf(log, refused).first().contains(QStringLiteral("--cookies")));

    // The user picks an exported cookie file in the settings the notice opens, and saves.
    bool saved = false;
    // Queued before the click, as it has to run while the modal dialog is open.
    QTimer::singleShot(0, [&saved, &cookies] {
        QTRY_VERIFY(qobject_cast<SettingsDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<SettingsDialog *>(QApplication::activeModalWidget());
        dialog->findChild<QComboBox *>(QStringLiteral("account_cookies_source"))
            ->setCurrentText(QStringLiteral("Cookie file"));
        dialog->findChild<QLineEdit *>(QStringLiteral("account_cookies_file"))->setText(cookies);
        dialog->findChild<QPushButton *>(QStringLiteral("save_button"))->click();
        // Read back from the shared settings right after the save button, so it shows that the
        // choice was stored and not just displayed.
        saved = CookieSource::fromSettings(SettingsManager::instance().get_settings()).kind == CookieSource::Kind::File;
        // Closes the dialog if saving has left it open, so that the click on the notice can
        // return.
        dialog->reject();
    });
    notice->button(QStringLiteral("Choose account cookies…"))->click();
    QVERIFY(saved);

    notice->button(QStringLiteral("Resume"))->click();
    for (const QString &url : {refused, held, waiting}) {
        // The number of runs logged before resuming, and so the index of the first run after it.
        // The refused and held rows ran once, so their index is 1; the waiting row never ran, so
        // its index is 0.
        const int before = url == waiting ? 0 : 1;
        QTRY_VERIFY_WITH_TIMEOUT(loggedRunsOf(log, url).size() > before, 60000);
        QVERIFY2(loggedRunsOf(log, url).at(before).contains(QStringLiteral("--cookies")), qPrintable(url));
    }
    action("actionCancel_all_downloads")->trigger();
    // Waits until the queue is empty, so that the gated runs, which never end by themselves, are
    // stopped before the test's folder is removed.
    QTRY_VERIFY_WITH_TIMEOUT(queue()->runningCount() + queue()->waitingCount() + queue()->pausedCount() == 0, 60000);
}

QTEST_MAIN(TestDownloadPauseWindow)
#include "test_download_pause_window.moc"
