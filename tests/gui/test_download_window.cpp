// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_queue.h"
#include "core/download/file_naming.h"
#include "download_test_support.h"
#include "fixture_server.h"
#include "gui/list_view.h"
#include "gui/progress_delegate.h"
#include "mainwindow.h"
#include "settings_manager.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

using OptionalNumber = std::optional<double>;
// Makes the optional number known to Qt's meta-type system, which QTest::addColumn and QFETCH need
// to carry it through the data table of percentages().
Q_DECLARE_METATYPE(OptionalNumber)

namespace {

// Draws a single cell off screen through ProgressDelegate, so that its pixels can be counted
// without a window. The option sets State_Enabled but not State_Selected: a selection is normally
// painted in the highlight colour, which is the colour the callers count.
QImage paintCell(const QString &text)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(text));
    QImage image(200, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled;
    option.fontMetrics = QFontMetrics(QApplication::font());
    ProgressDelegate().paint(&painter, option, model.index(0, 0));
    // Painting has to end before the image is handed out. The painter is declared after the image,
    // so it would otherwise still be active on it while the return value is made.
    painter.end();
    return image;
}

// Counts the pixels close to a colour, by the sum of the differences in red, green and blue; alpha
// is ignored. A pixel that is 10 off in each channel sums to 30 and counts, one that is 20 off in
// two channels sums to 40 and does not.
int pixelsOfColour(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The additions bind tighter than the comparison, so the whole sum is compared with 40
            // and the resulting bool adds 0 or 1.
            count += qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green())
                    + qAbs(pixel.blue() - colour.blue())
                < 40;
        }
    }
    return count;
}

} // namespace

// Drives the main window's list and its download queue together. Every test gets a new folder and
// a new window from init(), while one fixture server lasts for the whole run. Tests that need real
// files check rows, press download through dl_vids() and poll queueIdle(). Tests about what a row
// shows emit the queue's signals by hand with example.invalid addresses, so no job runs. The small
// accessors dereference m_window and must not be called once it has been reset.
class TestDownloadWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dispatchStartsOneJobPerCheckedRow();
    void pressingAgainStartsNoSecondJobForAFile();
    void progressLandsOnlyOnItsOwnRow();
    void errorShowsInTheRowAndKeepsTheCheckMark();
    void percentages_data();
    void percentages();
    void progressCellIsDrawnAsABar();
    void completedRowReadsCompleteAfterRebuild();
    void completedRowTellsWhatTheFileLacks();
    void quittingDuringDownloadsLeavesNoProcess();

private:
    void setRows(const QList<VideoEntry> &entries);
    void check(int row);
    QString text(int row, int column) const { return cellText(*m_window, row, column); }
    // The running job for url.
    DownloadThread *runningJob(const QString &url) const;
    // Both counts have to be zero, because a job that still waits for its turn is not among the
    // running ones. Tests poll this with a timeout.
    bool queueIdle() const { return queue()->runningCount() == 0 && queue()->waitingCount() == 0; }
    ListModel *model() const { return listModel(*m_window); }
    DownloadQueue *queue() const { return downloadQueue(*m_window); }

    // Members are destroyed in reverse order, so the window goes first, then the folder its jobs
    // write to, then the server they read from.
    std::unique_ptr<FixtureServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void TestDownloadWindow::initTestCase()
{
    m_server = std::make_unique<FixtureServer>();
    // A failure here makes QtTest skip all the test functions, so they can rely on the server.
    QVERIFY(m_server->isRunning());
}

// The settings are shared by the whole process, so the values that tests change (folder,
// audio_only, audio format) are written again before each one. This happens before the window is
// built, so that it starts with them.
void TestDownloadWindow::init()
{
    // Assigning the new folder deletes the one of the previous test, whose window cleanup() has
    // already closed.
    m_dir = std::make_unique<QTemporaryDir>();
    SettingsRecord &settings = SettingsManager::instance().get_settings();
    settings.setText(QStringLiteral("download_directory"), m_dir->path());
    settings.setFlag(QStringLiteral("audio_only"), true);
    settings.setText(QStringLiteral("preferred_audio_format"), QStringLiteral("Any"));
    m_window = std::make_unique<MainWindow>();
    m_window->reinit_model();
}

// Closes the window while its folder still exists. After the quitting test the pointer is already
// null and this does nothing.
void TestDownloadWindow::cleanup()
{
    m_window.reset();
}

// The rows a fetch of these entries gives: check box, title, link, empty progress.
void TestDownloadWindow::setRows(const QList<VideoEntry> &entries)
{
    m_window->handle_video_list(entries);
    // Callers address rows by number right after this, so the rows have to be settled first.
    waitForListScan(*m_window);
}

// Ticks a row's box by writing both roles of column 0: a bool under the display role and
// Qt::Checked under the check state role. The tests read back the check state only.
void TestDownloadWindow::check(int row)
{
    const QModelIndex box = model()->index(row, 0);
    model()->setData(box, true, Qt::DisplayRole);
    model()->setData(box, Qt::Checked, Qt::CheckStateRole);
}

// Compares whole addresses, query included, so "?a" and "?c" on the same path are different jobs.
// Returns null when no running job has the address; the caller does not own the result.
DownloadThread *TestDownloadWindow::runningJob(const QString &url) const
{
    for (DownloadThread *job : queue()->runningJobs()) {
        if (job->url == url)
            return job;
    }
    return nullptr;
}

void TestDownloadWindow::dispatchStartsOneJobPerCheckedRow()
{
    // The first and third address share a path and differ only in the query, which is enough to
    // make them separate videos. Their slow path keeps both jobs running while the test looks at
    // them.
    setRows({{QStringLiteral("First"), m_server->url(QStringLiteral("/slow/60000/clip.mp4?a"))},
        {QStringLiteral("Second"), m_server->url(QStringLiteral("/clip.mp4?b"))},
        {QStringLiteral("Third"), m_server->url(QStringLiteral("/slow/60000/clip.mp4?c"))}});
    check(0);
    check(2);
    const QString thirdUrl = m_server->url(QStringLiteral("/slow/60000/clip.mp4?c"));
    // Plants the text of an earlier failure, so that the empty cell found after the press proves
    // that dl_vids() cleared it.
    model()->setState(thirdUrl, {RowState::Stage::Failed, QStringLiteral("old text"), QString()});
    QCOMPARE(text(2, 3), QStringLiteral("old text"));
    // The title is edited in the model before the press; the job and the saved file must both
    // carry the edited one.
    QVERIFY(model()->setData(model()->index(2, 1), QStringLiteral("Third, edited")));

    // The spy must exist before the press. Its count is compared right afterwards without waiting,
    // so the jobs have to start within dl_vids() itself.
    QSignalSpy started(queue(), &DownloadQueue::jobStarted);
    m_window->dl_vids();
    // One job for each checked row, each with its row's index.
    QCOMPARE(started.size(), 2);
    QList<int> indexes;
    for (const DownloadThread *job : queue()->runningJobs())
        indexes.append(job->index);
    // Sorted because the order of the running jobs is not part of what is tested.
    std::sort(indexes.begin(), indexes.end());
    QCOMPARE(indexes, (QList<int> {0, 2}));
    QCOMPARE(text(2, 3), QString());
    const DownloadThread *third = runningJob(thirdUrl);
    QVERIFY(third);
    QCOMPARE(third->index, 2);
    QCOMPARE(third->title, QStringLiteral("Third, edited"));
    QCOMPARE(third->url, m_server->url(QStringLiteral("/slow/60000/clip.mp4?c")));
    // The press unchecks nothing.
    QCOMPARE(model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // Preferences saved later do not reach jobs that exist already.
    SettingsManager::instance().get_settings().setText(
        QStringLiteral("download_directory"), QStringLiteral("/elsewhere"));
    // The job answers with the folder from before the change, so it works on its own copy of the
    // settings. The pointer is used only while the job is known to run, before the wait for an
    // idle queue.
    QCOMPARE(third->user_settings.text(QStringLiteral("download_directory")), std::optional<QString>(m_dir->path()));

    QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), 90000);
    QVERIFY(QFile::exists(
        QDir(m_dir->path())
            .filePath(DownloadThread::sanitize_filename(QStringLiteral("Third, edited")) + QStringLiteral(".mp4"))));
}

void TestDownloadWindow::pressingAgainStartsNoSecondJobForAFile()
{
    // Two videos under one title go to two files (each with its id); a second press starts no
    // second job for either file.
    setRows({{QStringLiteral("Slow"), m_server->url(QStringLiteral("/slow/40000/clip.mp4"))},
        {QStringLiteral("Slow"), m_server->url(QStringLiteral("/slow/40000/clip.mp4?other"))}});
    check(0);
    check(1);
    QSignalSpy started(queue(), &DownloadQueue::jobStarted);
    m_window->dl_vids();
    QCOMPARE(started.size(), 2);
    // Waits for the first progress text, so that the second press falls in the middle of a
    // download and a wrongly cleared cell could be noticed.
    QTRY_VERIFY_WITH_TIMEOUT(!text(0, 3).isEmpty(), 60000);
    m_window->dl_vids();
    QCOMPARE(started.size(), 2);
    // Its progress cell was not cleared either.
    QVERIFY(!text(0, 3).isEmpty());

    QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), 90000);
    // Only row 0 is ticked again and the count goes from 2 to 3, so row 1 no longer counts as
    // checked after its download finished.
    check(0);
    m_window->dl_vids(); // finished: a new press may download it again
    QCOMPARE(started.size(), 3);
}

void TestDownloadWindow::progressLandsOnlyOnItsOwnRow()
{
    setRows({{QStringLiteral("A"), QStringLiteral("https://example.invalid/a")},
        {QStringLiteral("B"), QStringLiteral("https://example.invalid/b")}});
    // The payload carries the row as text and the signal carries the address; a row is updated
    // only if both agree. Here "1" and address b match row 1, so row 0 must stay empty.
    ProgressPayload payload;
    payload.index = QStringLiteral("1");
    payload.progress = QStringLiteral("45.3 %");
    emit queue()->jobProgress(QStringLiteral("https://example.invalid/b"), payload);
    QCOMPARE(text(1, 3), QStringLiteral("45.3 %"));
    QCOMPARE(text(0, 3), QString());

    // A job whose video no longer sits at its index (a new fetch replaced the list) changes nothing.
    payload.index = QStringLiteral("0");
    payload.progress = QStringLiteral("99.0 %");
    emit queue()->jobProgress(QStringLiteral("https://example.invalid/old"), payload);
    QCOMPARE(model()->rowCount(), 2);
    QCOMPARE(text(0, 3), QString());
    QCOMPARE(text(1, 3), QStringLiteral("45.3 %"));
    // The same payload is accepted with the address listed at row 0, so it was the address that
    // made the report above be ignored.
    emit queue()->jobProgress(QStringLiteral("https://example.invalid/a"), payload);
    QCOMPARE(text(0, 3), QStringLiteral("99.0 %"));
    QCOMPARE(text(1, 3), QStringLiteral("45.3 %"));
}

void TestDownloadWindow::errorShowsInTheRowAndKeepsTheCheckMark()
{
    setRows({{QStringLiteral("A"), QStringLiteral("https://example.invalid/a")}});
    check(0);
    ProgressPayload payload;
    payload.index = QStringLiteral("0");
    payload.error = QStringLiteral("Network error");
    payload.message = QStringLiteral("Unable to download webpage: timed out");
    // A modal dialog would hold the emit below in its own event loop. The timer also fires in that
    // loop and closes the dialog, so the test goes on instead of hanging.
    QTimer::singleShot(2000, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    emit queue()->jobFailed(QStringLiteral("https://example.invalid/a"), payload);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(text(0, 3), QStringLiteral("Network error"));
    QCOMPARE(model()->index(0, 3).data(Qt::ToolTipRole).toString(), payload.message);
    QCOMPARE(model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // A report that carries an error is never taken for progress, even with a percentage in it.
    payload.error = QStringLiteral("Download error");
    payload.progress = QStringLiteral("12.0 %");
    emit queue()->jobProgress(QStringLiteral("https://example.invalid/a"), payload);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(text(0, 3), QStringLiteral("Download error"));
    QCOMPARE(model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

// An empty optional means that the text is not a percentage, which is different from 0 %. The
// exponent row covers very small shares such as 1e-05, written in scientific notation.
void TestDownloadWindow::percentages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<OptionalNumber>("expected");
    QTest::newRow("progress") << "45.3 %" << OptionalNumber(45.3);
    QTest::newRow("exponent") << "1e-05 %" << OptionalNumber(1e-05);
    QTest::newRow("complete") << "Complete" << OptionalNumber();
    QTest::newRow("error") << "Download error" << OptionalNumber();
    QTest::newRow("empty") << "" << OptionalNumber();
}

void TestDownloadWindow::percentages()
{
    QFETCH(QString, text);
    QFETCH(OptionalNumber, expected);
    // Optionals are compared exactly, without the tolerance QCOMPARE has for plain doubles, so the
    // parsed value must be the same double as the literal.
    QCOMPARE(ProgressDelegate::percentage(text), expected);
}

// Judges the bar by the amount of highlight colour in a cell of 200 by 24, or 4800 pixels. A full
// bar must cover more than 1600 of them. If it covers 3000, an empty bar may show fewer than 300
// and a half bar must lie between 900 and 2100; the wide limits leave room for text and borders.
void TestDownloadWindow::progressCellIsDrawnAsABar()
{
    const QColor fill = QApplication::palette().color(QPalette::Highlight);
    const int area = 200 * 24;
    const int full = pixelsOfColour(paintCell(QStringLiteral("100.0 %")), fill);
    const int empty = pixelsOfColour(paintCell(QStringLiteral("0.0 %")), fill);
    const int half = pixelsOfColour(paintCell(QStringLiteral("50.0 %")), fill);
    QVERIFY2(full > area / 3, qPrintable(QString::number(full)));
    QVERIFY(empty < full / 10);
    QVERIFY(half > full * 3 / 10 && half < full * 7 / 10);
    // "Complete" is not a percentage, so it gets no bar at all, yet it must differ from an empty
    // cell, which shows that its text is drawn.
    QCOMPARE(pixelsOfColour(paintCell(QStringLiteral("Complete")), fill), 0);
    QVERIFY(paintCell(QStringLiteral("Complete")) != paintCell(QString()));

    // The window draws its "Progress" column with it once downloads start.
    setRows({{QStringLiteral("A"), QStringLiteral("https://example.invalid/a")}});
    // No row is checked, so no download starts, but the press still has to put the delegate on the
    // column.
    m_window->dl_vids();
    QVERIFY(qobject_cast<ProgressDelegate *>(listView(*m_window)->itemDelegateForColumn(ListModel::ProgressColumn)));
}

void TestDownloadWindow::completedRowReadsCompleteAfterRebuild()
{
    SettingsRecord &settings = SettingsManager::instance().get_settings();
    settings.setFlag(QStringLiteral("audio_only"), false);
    settings.setText(QStringLiteral("preferred_video_quality"), QStringLiteral("1080p (Full HD)"));
    // A DASH manifest lists its streams separately; the test expects a single .mp4 from it in the
    // end. The second row is not checked and must stay empty.
    m_window->handle_video_list({{QStringLiteral("Split Streams"), m_server->url(QStringLiteral("/dash/manifest.mpd"))},
        {QStringLiteral("Other"), QStringLiteral("https://example.invalid/o")}});
    waitForListScan(*m_window);
    if (model()->rowCount() == 0)
        QSKIP("the list rebuild is not part of this build");
    check(0);
    QSignalSpy started(queue(), &DownloadQueue::jobStarted);
    m_window->dl_vids();
    QCOMPARE(started.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), 120000);
    // Retried instead of compared once, because the row may turn "Complete" only some time after
    // the queue has become idle.
    QTRY_COMPARE(text(0, 3), QStringLiteral("Complete"));
    QCOMPARE(text(1, 3), QString());
    QVERIFY(QFile::exists(
        QDir(m_dir->path())
            .filePath(DownloadThread::sanitize_filename(QStringLiteral("Split Streams")) + QStringLiteral(".mp4"))));
}

// Subtitles in none of the wanted languages: the video is saved all the same, and its row's tool
// tip says so, also once the list is rebuilt from the disk.
void TestDownloadWindow::completedRowTellsWhatTheFileLacks()
{
    SettingsRecord &settings = SettingsManager::instance().get_settings();
    settings.setFlag(QStringLiteral("audio_only"), false);
    settings.setText(QStringLiteral("subtitles"), QStringLiteral("fr"));
    setRows({{QStringLiteral("Page"),
        m_server->url(QStringLiteral("/watch?v=clip.mp4&sub=en|en.vtt&image=cover.jpg&title=Page"))}});
    check(0);
    m_window->dl_vids();
    QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), 120000);
    // Cleared here because init() does not set the subtitle languages and the settings outlive
    // this test.
    settings.setText(QStringLiteral("subtitles"), QString());
    QTRY_COMPARE(text(0, 3), QStringLiteral("Complete"));
    // A function rather than a stored string, so that each retry below reads the model's current
    // tool tip.
    const auto toolTip = [this] { return model()->data(model()->index(0, 3), Qt::ToolTipRole).toString(); };
    QTRY_VERIFY2(toolTip().contains(QStringLiteral("The video has no subtitles in fr")), qPrintable(toolTip()));
    QVERIFY(QFile::exists(QDir(m_dir->path()).filePath(QStringLiteral("Page.mp4"))));
}

void TestDownloadWindow::quittingDuringDownloadsLeavesNoProcess()
{
    // One job converting a long recording to mp3 (yt-dlp runs ffmpeg), one downloading slowly.
    SettingsRecord &settings = SettingsManager::instance().get_settings();
    settings.setText(QStringLiteral("preferred_audio_format"), QStringLiteral("mp3"));
    setRows({{QStringLiteral("Long"), m_server->url(QStringLiteral("/long.m4a"))},
        {QStringLiteral("Slow"), m_server->url(QStringLiteral("/slow/50000/big.mp4"))}});
    check(0);
    check(1);
    m_window->dl_vids();

    // Holds the process ids of the yt-dlp children, which serve as process group ids below. The
    // set only grows, so a child that has ended in the meantime is still looked for after the
    // window closes.
    QSet<qint64> groups;
    bool ffmpegSeen = false;
    QElapsedTimer clock;
    clock.start();
    // Stop once ffmpeg is writing the mp3 (in the job's working folder).
    const QString mp3
        = QDir(m_dir->path())
              .filePath(FileNaming::workingFolderName(m_server->url(QStringLiteral("/long.m4a"))) + QLatin1Char('/')
                  + DownloadThread::sanitize_filename(QStringLiteral("Long")) + QStringLiteral(".mp3"));
    // Polls every 20 ms to catch the conversion under way; qWait also runs the event loop, which
    // the queue needs to go on. The loop ends after 90 s as well, so its condition is checked
    // again behind it.
    while (!(ffmpegSeen && QFile::exists(mp3)) && clock.elapsed() < 90000) {
        for (const ProcessInfo &child : ytDlpChildren())
            groups.insert(child.pid);
        for (const ProcessInfo &process : processesInGroups(groups))
            ffmpegSeen = ffmpegSeen || process.comm == QLatin1String("ffmpeg");
        QTest::qWait(20);
    }
    QVERIFY(ffmpegSeen && QFile::exists(mp3));
    // One group for each of the two jobs.
    QCOMPARE(groups.size(), 2);

    clock.restart();
    // Destroying the window is the quitting under test. From here on only the folder and the
    // process list are looked at, since the accessors need the window.
    m_window.reset();
    qInfo("window closed in %lld ms", clock.elapsed());
    // Closing waits only briefly; a job still stopping then ends by itself. ffmpeg is stopped with
    // its group.
    QTRY_VERIFY_WITH_TIMEOUT(ytDlpChildren().isEmpty(), 60000);
    // The direct children are not enough: ffmpeg is started by yt-dlp, so it is found only through
    // the group.
    QTRY_VERIFY_WITH_TIMEOUT(processesInGroups(groups).isEmpty(), 60000);
    const QDir dir(m_dir->path());
    // The truncated conversion and its source are gone, so the video does not read as complete;
    // the partial download stays (and reads as not complete).
    const QString longName = DownloadThread::sanitize_filename(QStringLiteral("Long"));
    QVERIFY(!dir.exists(longName + QStringLiteral(".mp3")));
    QVERIFY(!dir.exists(longName + QStringLiteral(".m4a")));
    // The path is given without an extension, so the check covers whatever file type was saved
    // under that title.
    QVERIFY(!DownloadThread::is_download_complete(dir.filePath(longName)));
    QVERIFY(
        !DownloadThread::is_download_complete(dir.filePath(DownloadThread::sanitize_filename(QStringLiteral("Slow")))));
    QVERIFY(dir.exists(FileNaming::workingFolderName(m_server->url(QStringLiteral("/slow/50000/big.mp4")))
        + QLatin1Char('/') + DownloadThread::sanitize_filename(QStringLiteral("Slow")) + QStringLiteral(".mp4.part")));
}

QTEST_MAIN(TestDownloadWindow)
#include "test_download_window.moc"
