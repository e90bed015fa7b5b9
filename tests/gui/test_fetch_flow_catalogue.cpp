// SPDX-License-Identifier: GPL-3.0-or-later
// The fetch flow end to end, with the real catalogue classes and list jobs driving a fake yt-dlp
// that answers for YouTube addresses (which the real one cannot reach offline).
#include "YTChannel.h"
#include "core/process/ytdlp.h"
#include "dialog_watcher.h"
#include "fixture_server.h"
#include "get_list_thread.h"
#include "gui/list_view.h"
#include "mainwindow.h"
#include "settings_manager.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>

using OptionalText = std::optional<QString>;
// The data tables carry this type as a column. An empty optional means the job has no such value
// at all, which a comparison tells apart from an empty string.
Q_DECLARE_METATYPE(OptionalText)

namespace {

const QString WATCH = QStringLiteral("https://www.youtube.com/watch?v=");

// Records the rows present each time a button becomes enabled.
class EnableRecorder : public QObject
{
public:
    // Neither the button nor the model is owned, so both must outlive the recorder. Qt drops the
    // event filter by itself when the recorder is destroyed.
    EnableRecorder(QWidget *button, const QAbstractItemModel *model)
        : m_model(model)
    {
        button->installEventFilter(this);
    }
    // One entry for each time the button was enabled, so comparing the whole list checks the
    // number of enablings as well as the rows.
    QList<int> rowsAtEnable;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends EnabledChange for disabling too, after the state has changed. The isEnabled()
        // test therefore skips the moment a fetch switches the button off. The cast holds because
        // the filter is installed on a QWidget and nothing else.
        if (event->type() == QEvent::EnabledChange && static_cast<QWidget *>(watched)->isEnabled())
            rowsAtEnable.append(m_model->rowCount());
        // The event is only observed: returning true would keep it from the button.
        return false;
    }

private:
    const QAbstractItemModel *m_model;
};

} // namespace

// The fake yt-dlp and the page server are set up once for the whole run, while the folder, window
// and dialog watcher are made anew for each data row. Rows and dialogs seen in one case therefore
// cannot leak into the next.
class TestFetchFlowCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void addressTakesItsPath_data();
    void addressTakesItsPath();
    void failedRetrievalEmptiesList_data();
    void failedRetrievalEmptiesList();
    void fetchComesBackAfterTheRows();
    void channelResolvedFromItsPage_data();
    void channelResolvedFromItsPage();
    void channelPageFailureKeepsRows_data();
    void channelPageFailureKeepsRows();
    void windowUsableWhileChannelPageStalls();
    void listingCountsAndCancels_data();
    void listingCountsAndCancels();

private:
    void fetch(const QString &address);
    VideoList rows() const { return listedRows(*window); }
    bool fetchEnabled() const { return fetchButton(*window)->isEnabled(); }

    std::unique_ptr<QTemporaryDir> downloads;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<DialogWatcher> dialogs;
    std::unique_ptr<FixtureServer> server;
};

void TestFetchFlowCatalogue::initTestCase()
{
    YtDlp::setProgramOverride(fixturePath(QStringLiteral("fake-yt-dlp")));
    server = std::make_unique<FixtureServer>();
    QVERIFY(server->isRunning());
}

void TestFetchFlowCatalogue::cleanupTestCase()
{
    server.reset();
    YtDlp::setProgramOverride(QString());
}

void TestFetchFlowCatalogue::init()
{
    downloads = std::make_unique<QTemporaryDir>();
    QVERIFY(downloads->isValid());
    window = openMainWindow(downloads->path());
    // Made after the window because its callback reads the Fetch button through the window member.
    // The callback needs a live window for as long as the watcher exists.
    dialogs = std::make_unique<DialogWatcher>([this] { return fetchEnabled(); });
}

void TestFetchFlowCatalogue::cleanup()
{
    // The reverse of init(): the watcher goes before the window its callback reads, and the window
    // before the folder it was opened on.
    dialogs.reset();
    window.reset();
    downloads.reset();
}

void TestFetchFlowCatalogue::fetch(const QString &address)
{
    addressField(*window)->setText(address);
    // The click is delivered before mouseClick returns, so callers can look at the button and the
    // new job straight after fetch().
    QTest::mouseClick(fetchButton(*window), Qt::LeftButton);
}

void TestFetchFlowCatalogue::addressTakesItsPath_data()
{
    QTest::addColumn<QString>("address");
    // The channel_id() expected of the job: the word "playlist" for a playlist, the id itself for
    // a channel, and nothing for a single video.
    QTest::addColumn<OptionalText>("mode");
    // The channel_url() expected of the job. It is empty for a channel address that already holds
    // the id.
    QTest::addColumn<OptionalText>("jobAddress");
    QTest::addColumn<VideoList>("expected");
    QTest::addColumn<QStringList>("errors");

    const QString playlist = QStringLiteral("https://www.youtube.com/playlist?list=PLmixed");
    const VideoList mixed {
        {"Title of okAAAAAAAAA", WATCH + "okAAAAAAAAA"}, {"Title of okBBBBBBBBB", WATCH + "okBBBBBBBBB"}};
    // The playlist cases expect two rows and one error together: a video that cannot be read is
    // reported without losing the others.
    const QStringList goneError {"Failed to fetch video metadata: "};
    QTest::newRow("playlist") << playlist << OptionalText("playlist") << OptionalText(playlist) << mixed << goneError;
    // This address names both a video and a list. The list wins: the rows are those of the whole
    // playlist, though the job keeps the address as typed.
    const QString inPlaylist = WATCH + "okBBBBBBBBB&list=PLmixed";
    QTest::newRow("video shown in a playlist lists the playlist")
        << inPlaylist << OptionalText("playlist") << OptionalText(inPlaylist) << mixed << goneError;

    // The time parameter must survive: the expected row holds this address unchanged, while the
    // Shorts address and the bare id below become plain watch addresses.
    const QString video = WATCH + "abcdefghijk&t=42";
    QTest::newRow("video") << video << OptionalText() << OptionalText(video)
                           << VideoList {{"Title of abcdefghijk", video}} << QStringList {};
    const QString shorts = QStringLiteral("https://www.youtube.com/shorts/abcdefghijk");
    QTest::newRow("Shorts") << shorts << OptionalText() << OptionalText(shorts)
                            << VideoList {{"Title of abcdefghijk", WATCH + "abcdefghijk"}} << QStringList {};
    QTest::newRow("eleven characters are a video id")
        << "abcdefghijk" << OptionalText() << OptionalText("abcdefghijk")
        << VideoList {{"Title of abcdefghijk", WATCH + "abcdefghijk"}} << QStringList {};

    // The loop builds the ids chanVideo01 to chanVideo03, eleven characters each, in the order the
    // rows must have.
    VideoList channel;
    for (int i = 1; i <= 3; ++i)
        channel.append({QStringLiteral("Channel video %1").arg(i), WATCH + QStringLiteral("chanVideo0%1").arg(i)});
    QTest::newRow("channel") << "https://www.youtube.com/channel/UCsomebody" << OptionalText("UCsomebody")
                             << OptionalText() << channel << QStringList {};
}

void TestFetchFlowCatalogue::addressTakesItsPath()
{
    QFETCH(QString, address);
    QFETCH(OptionalText, mode);
    QFETCH(OptionalText, jobAddress);
    QFETCH(VideoList, expected);
    QFETCH(QStringList, errors);

    fetch(address);
    QVERIFY(!fetchEnabled());
    const QList<GetListThread *> jobs = listJobs(*window);
    // A failed comparison leaves the test function, so first() below is never called on an empty
    // list.
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs.first()->channel_id(), mode);
    QCOMPARE(jobs.first()->channel_url(), jobAddress);

    // An error dialog gives "Fetch" back while the job still runs: wait for the job itself.
    QTRY_VERIFY_WITH_TIMEOUT(listJobs(*window).isEmpty(), 60000);
    QVERIFY(fetchEnabled());
    QCOMPARE(rows(), expected);
    QVERIFY(selectAllCheckBox(*window)->isVisible());
    // Comparing the sizes first keeps at(i) in range in the loop below.
    QCOMPARE(dialogs->seen().size(), errors.size());
    for (qsizetype i = 0; i < errors.size(); ++i) {
        QCOMPARE(dialogs->seen().at(i).title, QStringLiteral("URL error"));
        // Only the beginning is compared: the expected text stops after the colon, and whatever
        // detail follows it is left open.
        QVERIFY2(dialogs->seen().at(i).message.startsWith(errors.at(i)), qPrintable(dialogs->seen().at(i).message));
    }
    QVERIFY(listJobs(*window).isEmpty());
}

void TestFetchFlowCatalogue::failedRetrievalEmptiesList_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("error");

    QTest::newRow("video that does not exist") << WATCH + "goneAAAAAAA"
                                               << "The URL is incorrect or unreachable.";
    QTest::newRow("playlist without videos") << "https://www.youtube.com/playlist?list=PLempty"
                                             << "The URL is incorrect or unreachable.";
    QTest::newRow("channel listing times out") << "https://www.youtube.com/channel/UCtimeout"
                                               << "Failed to fetch channel videos: Timeout reached";
}

void TestFetchFlowCatalogue::failedRetrievalEmptiesList()
{
    QFETCH(QString, address);
    QFETCH(QString, error);
    // Without an earlier row, an empty list at the end would prove nothing, since a new window has
    // no rows to lose.
    window->handle_video_list({{"Earlier", WATCH + "earlierAAAA"}});

    fetch(address);
    QTRY_VERIFY_WITH_TIMEOUT(listJobs(*window).isEmpty(), 60000);
    QVERIFY(fetchEnabled());
    QCOMPARE(listModel(*window)->rowCount(), 0);
    // Emptying takes away the rows but must leave the four columns in place.
    QCOMPARE(listModel(*window)->columnCount(), 4);
    QVERIFY(!selectAllCheckBox(*window)->isVisible());
    // The whole list is compared, so a second dialog would fail here too, and first() below has an
    // element to return.
    QCOMPARE(dialogs->messages(), QStringList {error});
    QCOMPARE(dialogs->seen().first().title, QStringLiteral("URL error"));
}

void TestFetchFlowCatalogue::fetchComesBackAfterTheRows()
{
    // Attached before the fetch, so the list holds just the enablings that the fetch causes.
    EnableRecorder recorder(fetchButton(*window), listModel(*window));
    fetch(QStringLiteral("https://www.youtube.com/channel/UCsomebody"));
    QVERIFY(!fetchEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(fetchEnabled(), 60000);
    // A single 3 means that Fetch came back once, with the channel's three rows already in the
    // model. Enabling it before the rows arrived would record 0.
    QCOMPARE(recorder.rowsAtEnable, QList<int> {3});
}

void TestFetchFlowCatalogue::channelResolvedFromItsPage_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("errors");
    QTest::newRow("listed") << QByteArray(R"({"externalId":"UCfromPage","x":1})") << 3 << QStringList {};
    // The lister of this id times out: the id came from the page.
    QTest::newRow("id the lister fails on") << QByteArray(R"({"externalId":"UCtimeout","x":1})") << 0
                                            << QStringList {"Failed to fetch channel videos: Timeout reached"};
}

void TestFetchFlowCatalogue::channelResolvedFromItsPage()
{
    // The page's text travels inside the address, so it is percent-encoded: an opening brace
    // becomes %7B, and no character of the page can be taken for part of the query.
    QFETCH(QByteArray, page);
    // This local hides the member function rows(), which is why the row count is read from the
    // model below.
    QFETCH(int, rows);
    QFETCH(QStringList, errors);
    // The page is read by the list job on its own thread, which then lists the channel.
    const QString address
        = server->url(QStringLiteral("/page?body=") + QString::fromLatin1(QUrl::toPercentEncoding(page)));
    fetch(address);
    const QList<GetListThread *> jobs = listJobs(*window);
    QCOMPARE(jobs.size(), 1);
    // Unlike an address that holds the channel id, this one leaves the job to find the id first.
    QVERIFY(jobs.first()->resolves_channel());
    QCOMPARE(jobs.first()->channel_url(), OptionalText(address));
    QTRY_VERIFY_WITH_TIMEOUT(listJobs(*window).isEmpty(), 60000);
    QCOMPARE(listModel(*window)->rowCount(), rows);
    QCOMPARE(dialogs->messages(), errors);
    QVERIFY(fetchEnabled());
}

void TestFetchFlowCatalogue::channelPageFailureKeepsRows_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("HTTP failure") << "/status/404";
    QTest::newRow("page without a channel id") << "/page?body=nothing";
}

void TestFetchFlowCatalogue::channelPageFailureKeepsRows()
{
    QFETCH(QString, path);
    const VideoList previous {{"Kept", WATCH + "keptkeptkep"}};
    window->handle_video_list(previous);

    fetch(server->url(path));
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->messages(), QStringList {"Please check your URL"}, 60000);
    QCOMPARE(dialogs->seen().first().title, QStringLiteral("URL error"));
    // Fetch must stay disabled while the error box is open and come back once it is closed.
    QVERIFY(!dialogs->seen().first().fetchEnabledWhileOpen);
    QVERIFY(fetchEnabled());
    QTRY_VERIFY(listJobs(*window).isEmpty());
    // An unresolved channel leaves the earlier rows alone, unlike a retrieval that fails after the
    // address was understood, which empties the list.
    QCOMPARE(rows(), previous);
    // Counted again after the job is gone, to catch a second dialog that comes with its end.
    QCOMPARE(dialogs->seen().size(), 1);
}

void TestFetchFlowCatalogue::windowUsableWhileChannelPageStalls()
{
    const VideoList previous {{"Kept", WATCH + "keptkeptkep"}};
    window->handle_video_list(previous);
    QCheckBox *selectAll = selectAllCheckBox(*window);
    QVERIFY(selectAll->isVisible() && !selectAll->isChecked());

    // A press of "Select All" half a second into the fetch of a page that never answers.
    bool fetchReturned = false;
    // Empty until the timer fires, which tells "not pressed yet" from a recorded false.
    std::optional<bool> fetchReturnedAtPress;
    std::optional<bool> jobRunningAtPress;
    // Started before the fetch, so it would also fire in an event loop run inside a blocking
    // fetch, and would then record false. The window is its context: if the test ends early,
    // deleting the window drops the timer before it can touch locals that are gone.
    QTimer::singleShot(500, window.get(), [&] {
        fetchReturnedAtPress = fetchReturned;
        const QList<GetListThread *> jobs = listJobs(*window);
        jobRunningAtPress = jobs.size() == 1 && jobs.first()->isRunning();
        // Clicks near the left edge, where the box is drawn, because the middle of a wide check
        // box may lie outside the part that reacts.
        QTest::mouseClick(selectAll, Qt::LeftButton, {}, QPoint(5, selectAll->height() / 2));
    });
    fetch(server->url(QStringLiteral("/stall")));
    fetchReturned = true;

    // This value is set after fetchReturnedAtPress, so once it is there both are.
    QTRY_VERIFY_WITH_TIMEOUT(jobRunningAtPress.has_value(), 60000);
    // Handled by the window's own event loop, not inside the fetch, while the page still stalled.
    QCOMPARE(fetchReturnedAtPress, std::optional<bool>(true));
    QCOMPARE(jobRunningAtPress, std::optional<bool>(true));
    QVERIFY(selectAll->isChecked());
    // The earlier row, now checked, can be downloaded although the fetch is still running.
    QVERIFY(downloadButton(*window)->isEnabled());
    QVERIFY(!fetchEnabled());
    QVERIFY(dialogs->seen().isEmpty());

    // The page's time-out ends the stall with the message of an unresolved channel.
    QTRY_COMPARE_WITH_TIMEOUT(dialogs->messages(), QStringList {"Please check your URL"}, 60000);
    QTRY_VERIFY(listJobs(*window).isEmpty());
    QVERIFY(fetchEnabled());
    QCOMPARE(rows(), previous);
}

// The test class is declared in a source file, so its moc code is included right below. The
// members defined after that need only the class declaration above.
QTEST_MAIN(TestFetchFlowCatalogue)
#include "test_fetch_flow_catalogue.moc"

void TestFetchFlowCatalogue::listingCountsAndCancels_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Cancel in the place of Fetch") << true;
    QTest::newRow("Escape") << false;
}

void TestFetchFlowCatalogue::listingCountsAndCancels()
{
    QFETCH(bool, byButton);
    const VideoList previous {{"Kept", WATCH + "keptkeptkep"}};
    window->handle_video_list(previous);
    auto *cancel = windowChild<QPushButton>(*window, QStringLiteral("cancelListingButton"));
    QVERIFY(fetchButton(*window)->isVisible());
    // Cancel and Fetch share one place, so exactly one of them should show at each stage checked
    // here.
    QVERIFY(!cancel->isVisible());

    // The fake finds the channel's three videos, then takes a minute to answer.
    fetch(QStringLiteral("https://www.youtube.com/channel/UCtrickle"));
    QVERIFY(!fetchButton(*window)->isVisible());
    QVERIFY(cancel->isVisible());
    QVERIFY(cancel->isEnabled());
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    // Waiting for the count shows that progress arrives before the listing ends, and makes sure
    // the cancel below meets a job that is still running.
    QTRY_COMPARE_WITH_TIMEOUT(window->statusBar()->currentMessage(),
        QStringLiteral("Listing videos… 3 videos found so far (Esc to cancel)"), 60000);

    if (byButton) {
        QTest::mouseClick(cancel, Qt::LeftButton);
    } else {
        window->activateWindow();
        // Qt matches window shortcuts only in the active window, so the key is not sent before
        // activation is confirmed.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(listView(*window), Qt::Key_Escape);
    }
    QTRY_VERIFY_WITH_TIMEOUT(fetchEnabled(), 60000);
    QVERIFY(fetchButton(*window)->isVisible());
    QVERIFY(!cancel->isVisible());
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Listing cancelled"));
    // The three videos found before the cancel are dropped: the list still holds just the earlier
    // row.
    QCOMPARE(rows(), previous);
    // A cancel by the user is reported in the status bar alone, not as an error.
    QVERIFY(dialogs->seen().isEmpty());
}
