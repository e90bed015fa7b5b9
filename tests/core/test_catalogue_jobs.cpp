// SPDX-License-Identifier: GPL-3.0-or-later
// The list job in its three modes, against the fake yt-dlp for what needs the service itself
// (channel listings, YouTube videos, time-outs, crashes): one result per job, whatever happens.
#include "YTChannel.h"
#include "catalogue_test_support.h"
#include "constants.h"
#include "core/catalogue/video_probe.h"
#include "get_list_thread.h"

#include <QElapsedTimer>
#include <QTest>
#include <memory>

// Runs list jobs on their own threads, with a fake yt-dlp standing in for the program, and
// compares what they deliver with the outcome, videos and errors expected. Data functions supply
// the rows, a test builds a job from a row, and runJob starts it and gathers its queued reports
// until the thread ends. Two tests go below the job and call the channel listing and the batch
// metadata reader directly. The program override and the environment variables belong to the whole
// process, so they have to be in place before a job starts and be put back before the next test.
Q_DECLARE_METATYPE(GetListThread::ListingCount)

using Outcome = ListResult::Outcome;

namespace {

// Marks an absent value in a row, as an empty string is a case of its own: QString() becomes an
// optional holding empty text, NONE becomes std::nullopt.
const QString NONE = QStringLiteral("<none>");

// Takes title and address in turn, so four strings give two entries. A last string without a
// partner is dropped, since the loop needs both i and i + 1 in range.
VideoList videos(const QStringList &pairs)
{
    VideoList list;
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
        list.append({pairs.at(i), pairs.at(i + 1)});
    return list;
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot named like another with _data
// added is not a test: it fills the table, and its partner then runs once per row.
class TestCatalogueJobs : public QObject
{
    Q_OBJECT

private slots:
    void modes();
    void listJob_data();
    void listJob();
    void missingProgram();
    void unresolvedChannelAddress_data();
    void unresolvedChannelAddress();
    void channelListingArguments();
    void listingCountsReachTheWindow_data();
    void listingCountsReachTheWindow();
    void interruptedJobEndsPromptly();
    void destroyingARunningJobStopsIt();
    void batchPairsFailuresInOrder_data();
    void batchPairsFailuresInOrder();
};

void TestCatalogueJobs::modes()
{
    using Mode = GetListThread::Mode;
    QCOMPARE(GetListThread::mode_of(std::nullopt), Mode::SingleVideo);
    QCOMPARE(GetListThread::mode_of(QString()), Mode::SingleVideo);
    QCOMPARE(GetListThread::mode_of(QStringLiteral("short")), Mode::SingleVideo);
    QCOMPARE(GetListThread::mode_of(QStringLiteral("playlist")), Mode::Playlist);
    // The mode word is matched with its case: with a capital P the text is taken for a channel id,
    // just like UCabc below.
    QCOMPARE(GetListThread::mode_of(QStringLiteral("Playlist")), Mode::Channel);
    QCOMPARE(GetListThread::mode_of(QStringLiteral("UCabc")), Mode::Channel);
}

void TestCatalogueJobs::listJob_data()
{
    QTest::addColumn<QString>("channelId"); // NONE: absent
    QTest::addColumn<QString>("url"); // NONE: absent
    QTest::addColumn<VideoList>("expected");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<Outcome>("ending");

    const QString w = WATCH_URL_PREFIX;
    const QString unreachable = QStringLiteral("The URL is incorrect or unreachable.");
    QTest::newRow("channel") << "UCabc" << NONE
                             << videos({"Channel video 1", w + "chanVideo01", "Channel video 2", w + "chanVideo02",
                                    "Channel video 3", w + "chanVideo03"})
                             << QStringList() << Outcome::Listed;
    // A channel listing that breaks off must deliver no videos, so that a partial list is not
    // taken for the whole channel.
    QTest::newRow("channel, time-out mid-listing")
        << "UCtimeout" << NONE << VideoList() << QStringList {"Failed to fetch channel videos: Timeout reached"}
        << Outcome::Failed;
    QTest::newRow("channel, entry without title")
        << "UCnotitle" << NONE << VideoList()
        << QStringList {"Failed to fetch channel videos: a listed video has no video id or title"} << Outcome::Failed;
    QTest::newRow("channel, yt-dlp crashes")
        << "UCcrash" << NONE << VideoList()
        << QStringList {"Failed to fetch channel videos: yt-dlp stopped unexpectedly"} << Outcome::Failed;
    QTest::newRow("channel does not exist")
        << "UCmissing" << NONE << VideoList()
        << QStringList {"Failed to fetch channel videos: This channel does not exist."} << Outcome::Failed;
    const QString pl = QStringLiteral("https://www.youtube.com/playlist?list=");
    // One unavailable video does not spoil a playlist: the other two stay in order, the reason is
    // kept beside them and the outcome is still Listed. A crash, in the next row, fails the whole
    // job instead.
    QTest::newRow("playlist, one video fails")
        << "playlist" << pl + "PLmixed"
        << videos({"Title of okAAAAAAAAA", w + "okAAAAAAAAA", "Title of okBBBBBBBBB", w + "okBBBBBBBBB"})
        << QStringList {"Failed to fetch video metadata: Video goneAAAAAAA is unavailable"} << Outcome::Listed;
    QTest::newRow("playlist, yt-dlp crashes on a video")
        << "playlist" << pl + "PLcrash" << VideoList()
        << QStringList {"Failed to fetch playlist details: yt-dlp stopped unexpectedly"} << Outcome::Failed;
    QTest::newRow("playlist, listing times out after the first entry")
        << "playlist" << pl + "PLbroken" << VideoList()
        << QStringList {"Failed to fetch playlist details: Unable to download API page: <urlopen error timed out> "
                        "(caused by URLError(TimeoutError('timed out')))"}
        << Outcome::Failed;
    QTest::newRow("playlist without videos")
        << "playlist" << pl + "PLempty" << VideoList() << QStringList {unreachable} << Outcome::Failed;
    QTest::newRow("playlist that does not exist")
        << "playlist" << pl + "PLnothere" << VideoList() << QStringList {unreachable} << Outcome::Failed;
    // The shorts address comes back as the plain watch address of its id, without the feature
    // parameter.
    QTest::newRow("shorts") << "short"
                            << "https://www.youtube.com/shorts/abcdefghijk?feature=share"
                            << videos({"Title of abcdefghijk", w + "abcdefghijk"}) << QStringList() << Outcome::Listed;
    QTest::newRow("bare id, no mode word")
        << NONE << "dQw4w9WgXcQ" << videos({"Title of dQw4w9WgXcQ", w + "dQw4w9WgXcQ"}) << QStringList()
        << Outcome::Listed;
    // Unlike the shorts address above, a watch address comes back as it was given, so &t=42s
    // survives. The mode here is present but empty, which also means a single video.
    QTest::newRow("watch address keeps its parameters")
        << QString() << w + "dQw4w9WgXcQ&t=42s" << videos({"Title of dQw4w9WgXcQ", w + "dQw4w9WgXcQ&t=42s"})
        << QStringList() << Outcome::Listed;
    // A single video without a title gets a placeholder and is still listed, whereas a channel
    // entry without one fails its listing.
    QTest::newRow("no title in the information")
        << "short"
        << "notiAAAAAAA" << videos({"Unknown Title", w + "notiAAAAAAA"}) << QStringList() << Outcome::Listed;
    QTest::newRow("rejected input") << "short"
                                    << "goneAAAAAAA" << VideoList() << QStringList {unreachable} << Outcome::Failed;
    QTest::newRow("not a video address") << "short"
                                         << "https://www.youtube.com/@someone" << VideoList()
                                         << QStringList {unreachable} << Outcome::Failed;
    QTest::newRow("no address at all") << QString() << NONE << VideoList() << QStringList {unreachable}
                                       << Outcome::Failed;
    // Here the existence check passes and the step after it fails, so the error carries yt-dlp's
    // own reason and not the general text about an unreachable URL.
    QTest::newRow("accepted, information fails")
        << "short"
        << "flatAAAAAAA" << VideoList()
        << QStringList {"Failed to fetch video metadata: Sign in to confirm your age. This video may be "
                        "inappropriate for some users."}
        << Outcome::Failed;
    // A crash during the check says nothing about the address, so it must not be reported as an
    // incorrect URL.
    QTest::newRow("existence check crashes")
        << "short"
        << "crshAAAAAAA" << VideoList() << QStringList {"Failed to fetch video metadata: yt-dlp stopped unexpectedly"}
        << Outcome::Failed;
}

void TestCatalogueJobs::listJob()
{
    QFETCH(QString, channelId);
    QFETCH(QString, url);
    QFETCH(VideoList, expected);
    QFETCH(QStringList, errors);
    QFETCH(Outcome, ending);

    // Declared before the job so that it is destroyed after it: the override then stays in force
    // for as long as the job's thread can run.
    const FakeYtDlp fake;
    GetListThread job(channelId == NONE ? std::nullopt : std::optional<QString>(channelId), new YTChannel,
        url == NONE ? std::nullopt : std::optional<QString>(url));
    StdoutCapture out;
    const JobOutcome outcome = runJob(job);
    // Restored before the first check, as a failed check returns at once and Qt Test prints its
    // message on stdout.
    out.restore();

    QVERIFY(outcome.ended);
    // Also guards first() below, which must not be called on an empty list.
    QCOMPARE(outcome.results.size(), 1);
    const ListResult &result = outcome.results.first();
    QCOMPARE(result.outcome, ending);
    // The expected source is worked out from the job's own channel id, so the rows need no column
    // for it.
    QCOMPARE(result.source, job.mode_of(job.channel_id()));
    QCOMPARE(result.videos, expected);
    QCOMPARE(result.errors, errors);
}

void TestCatalogueJobs::missingProgram()
{
    // No FakeYtDlp here: the override names a path that does not exist, so that starting the
    // program fails.
    YtDlp::setProgramOverride(QStringLiteral("/nonexistent/yt-dlp"));
    GetListThread job(QStringLiteral("UCabc"), new YTChannel, std::nullopt);
    StdoutCapture out;
    const JobOutcome outcome = runJob(job);
    out.restore();
    // Cleared before the checks, since a failed one would return and leave the bad path to the
    // tests that follow.
    YtDlp::setProgramOverride(QString());

    QCOMPARE(outcome.results.size(), 1);
    QCOMPARE(outcome.results.first().outcome, Outcome::Failed);
    QCOMPARE(outcome.results.first().videos, VideoList());
    QCOMPARE(outcome.results.first().errors,
        QStringList {QStringLiteral("Failed to fetch channel videos: ") + YtDlp::notFoundMessage()});
}

void TestCatalogueJobs::unresolvedChannelAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("reason");
    QTest::newRow("channel piece without an id") << "https://www.youtube.com/channel/"
                                                 << "The address names no channel id";
    QTest::newRow("no scheme") << "www.youtube.com/@someone"
                               << "Malformed address";
}

void TestCatalogueJobs::unresolvedChannelAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, reason);
    const FakeYtDlp fake;
    // The factory hands back a bare pointer. The unique_ptr owns the job and, being declared after
    // the fake, destroys it first.
    const std::unique_ptr<GetListThread> job(GetListThread::for_channel_address(new YTChannel, address));
    QVERIFY(job->resolves_channel());
    StdoutCapture out;
    const JobOutcome outcome = runJob(*job);
    out.restore();

    QVERIFY(outcome.ended);
    QCOMPARE(outcome.results.size(), 1);
    const ListResult &result = outcome.results.first();
    // An outcome apart from Failed: the address led to no channel, and the result carries advice
    // beside the reason.
    QCOMPARE(result.outcome, Outcome::ChannelUnresolved);
    QCOMPARE(result.source, ListResult::Source::Channel);
    QCOMPARE(result.videos, VideoList());
    QCOMPARE(result.errors, QStringList {reason});
    QCOMPARE(result.advice, QStringLiteral("Please check your URL"));
    QVERIFY(fake.runs().isEmpty()); // nothing was listed
}

void TestCatalogueJobs::channelListingArguments()
{
    const FakeYtDlp fake;
    YTChannel channel;
    const std::optional<VideoList> list = channel.fetch_all_videos_in_channel(QStringLiteral("UCabc"));
    QVERIFY(list.has_value());
    QCOMPARE(list->size(), 3);
    // The list is both returned and kept in the channel object, and the two must agree.
    QCOMPARE(channel.video_titles_links, *list);
    const QList<QStringList> runs = fake.runs();
    QCOMPARE(runs.size(), 1);
    const QStringList &argv = runs.first();
    // Keeps yt-dlp configuration files on the machine from changing what the listing returns.
    QCOMPARE(argv.first(), QStringLiteral("--ignore-config"));
    QVERIFY(argv.contains(QStringLiteral("--flat-playlist")));
    // The last two arguments: "--" ends the options, so what follows is read as an address even if
    // it begins with a dash.
    QCOMPARE(argv.mid(argv.size() - 2),
        QStringList({QStringLiteral("--"), QStringLiteral("https://www.youtube.com/channel/UCabc/videos")}));
}

void TestCatalogueJobs::listingCountsReachTheWindow_data()
{
    using Count = GetListThread::ListingCount;
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("address");
    QTest::addColumn<Count>("last");
    // The second number stays at -1 for a channel, which has no stage of reading its videos one by
    // one.
    QTest::newRow("channel: videos found") << "UCabc" << QString() << Count {3, -1};
    // PLmixed has three entries, two that can be read and one that fails. The last count is 3 of
    // 3, so the failed one counts as read too.
    QTest::newRow("playlist: entries found, then videos read")
        << "playlist"
        << "https://www.youtube.com/playlist?list=PLmixed" << Count {3, 3};
}

void TestCatalogueJobs::listingCountsReachTheWindow()
{
    QFETCH(QString, mode);
    QFETCH(QString, address);
    QFETCH(GetListThread::ListingCount, last);
    const FakeYtDlp fake;
    GetListThread job(mode, new YTChannel, address.isEmpty() ? std::nullopt : std::optional<QString>(address));
    StdoutCapture out;
    const JobOutcome outcome = runJob(job);
    out.restore();

    QVERIFY(outcome.ended);
    QCOMPARE(outcome.results.size(), 1);
    QCOMPARE(outcome.results.first().outcome, Outcome::Listed);
    // Reports are not queued up behind one another, yet the last count always arrives.
    QVERIFY(!outcome.counts.isEmpty());
    QCOMPARE(outcome.counts.last(), last);
    // Neighbouring counts may be equal or skip numbers, but the number found must not fall.
    for (qsizetype i = 1; i < outcome.counts.size(); ++i)
        QVERIFY(outcome.counts.at(i).found >= outcome.counts.at(i - 1).found);
    // The listing run asks yt-dlp to take entries as they come and to print a line for each.
    const QStringList &listing = fake.runs().first();
    QVERIFY(listing.contains(QStringLiteral("--lazy-playlist")));
    QVERIFY(listing.contains(QStringLiteral("--print")));
}

void TestCatalogueJobs::interruptedJobEndsPromptly()
{
    const FakeYtDlp fake;
    GetListThread job(QStringLiteral("UCslow"), new YTChannel, std::nullopt);
    // Asked to stop once the fake is under way (it would answer only after a minute).
    QTimer::singleShot(1500, &job, [&job] { job.requestInterruption(); });
    QElapsedTimer clock;
    clock.start();
    // A shorter limit than runJob's default of two minutes, so a job that ignores the request
    // fails the test sooner.
    const JobOutcome outcome = runJob(job, 30000);

    QVERIFY(outcome.ended);
    // The time includes the 1.5 seconds before the request. The bound leaves room for a slow
    // machine yet lies far below the minute the fake would take.
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(outcome.results.size(), 1);
    QCOMPARE(outcome.results.first().outcome, Outcome::Stopped);
    QCOMPARE(outcome.results.first().videos, VideoList());
    QCOMPARE(outcome.results.first().errors, QStringList()); // stopping is not a failure to report
}

void TestCatalogueJobs::destroyingARunningJobStopsIt()
{
    const FakeYtDlp fake;
    QElapsedTimer clock;
    {
        // The inner block ends the job's life while its thread still runs. Qt aborts the program
        // when a running QThread is destroyed, so the job's destructor has to stop the thread and
        // wait for it.
        GetListThread job(QStringLiteral("UCslow"), new YTChannel, std::nullopt);
        job.start();
        // Without this wait the job could be destroyed before yt-dlp was started, and the test
        // would not cover stopping a running program.
        QTRY_VERIFY_WITH_TIMEOUT(!fake.runs().isEmpty(), 60000); // the fake is under way
        // Started as the last statement of the block, so that the clock measures the destruction
        // alone.
        clock.start();
    }
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
}

void TestCatalogueJobs::batchPairsFailuresInOrder_data()
{
    QTest::addColumn<QByteArray>("errorTiming");
    // Results come on stdout and ERROR lines on stderr, two pipes with no order between them. The
    // rows change when the errors arrive, and the pairing must come out the same.
    QTest::newRow("ERROR line just before its null") << QByteArray();
    QTest::newRow("ERROR line after its null") << QByteArrayLiteral("late");
    QTest::newRow("all ERROR lines before all stdout") << QByteArrayLiteral("burst");
}

void TestCatalogueJobs::batchPairsFailuresInOrder()
{
    QFETCH(QByteArray, errorTiming);
    const FakeYtDlp fake;
    // Set before the run, because a child process gets its copy of the environment when it starts.
    qputenv("FAKE_YTDLP_ERRORS", errorTiming);
    const QString w = WATCH_URL_PREFIX;
    // Failures stand at 1, 2, 4 and 5: two neighbours, then two after a success. Each has its own
    // message, so an error given to the wrong address shows.
    const QStringList urls {w + "okAAAAAAAAA", w + "goneAAAAAAA", w + "goneBBBBBBB", w + "okBBBBBBBBB",
        w + "goneCCCCCCC", "https://example.org/page"};
    QStringList results;
    VideoProbe::metadata(
        urls, [&results](int index, const std::optional<JsonFields::Json> &info, const QString &error) {
            // The + binds tighter than the ?:, so a success gives the title alone and a failure
            // gives "ERR " and the error.
            results.append(QStringLiteral("%1 %2").arg(index).arg(
                info ? JsonFields::text(*info, "title") : QStringLiteral("ERR ") + error));
        });
    // Compared right after the call, so the callbacks must all have run by the time metadata
    // returns, and in the order of the addresses.
    QCOMPARE(results,
        QStringList({"0 Title of okAAAAAAAAA", "1 ERR Video goneAAAAAAA is unavailable",
            "2 ERR Video goneBBBBBBB is unavailable", "3 Title of okBBBBBBBBB",
            "4 ERR Video goneCCCCCCC is unavailable", "5 ERR Unsupported URL: https://example.org/page"}));
    qunsetenv("FAKE_YTDLP_ERRORS");
    // All six addresses share one yt-dlp run, and a failure in the middle does not start another.
    QCOMPARE(fake.runs().size(), 1);
}

QTEST_GUILESS_MAIN(TestCatalogueJobs)
#include "test_catalogue_jobs.moc"
