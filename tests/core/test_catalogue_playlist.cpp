// SPDX-License-Identifier: GPL-3.0-or-later
// Playlist listing and video metadata with the real yt-dlp, against media served from 127.0.0.1
// (an RSS feed is a playlist to yt-dlp; "list=" in its address makes it a playlist address).
#include "YTChannel.h"
#include "catalogue_test_support.h"
#include "core/catalogue/playlist_reader.h"
#include "fixture_server.h"
#include "get_list_thread.h"
#include "validators.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Runs the real yt-dlp against a local fixture server to check the playlist listing job, the check
// that a playlist exists and the lookup of one video's title. The addresses come from feed() or
// straight from the server, and printed diagnostics are captured and compared with what the caller
// is told. initTestCase() has to come first, which Qt Test ensures: it installs the wrapper script
// whose log the first listing test counts. firstEntryWithoutVideo() needs neither server nor
// yt-dlp, as it judges a listing built by hand.
class TestCataloguePlaylist : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playlistWithFailingSecondVideo();
    void playlistWithoutFirstVideo();
    void playlistExists_data();
    void playlistExists();
    void firstEntryWithoutVideo();
    void videoMetadata();
    void videoMetadataFailure();
    void listingCountsEntriesAsFound_data();
    void listingCountsEntriesAsFound();

private:
    // The entries {"/a", "/b"} give "/feed.rss?e=/a&e=/b&list=PLtest". The list part is added even
    // for no entries, so the result is still a playlist address. Entries go in as they are, so one
    // holding a reserved character such as & must be percent-encoded by the caller.
    QString feed(const QStringList &entries) const
    {
        QString query;
        for (const QString &entry : entries)
            query += QStringLiteral("e=") + entry + QLatin1Char('&');
        return m_server.url(QStringLiteral("/feed.rss?") + query + QStringLiteral("list=PLtest"));
    }

    FixtureServer m_server;
    // Holds the wrapper and its log; the directory is deleted along with the test object, so both
    // last for the whole run.
    QTemporaryDir m_dir;
    QString m_runLog;
};

void TestCataloguePlaylist::initTestCase()
{
    QVERIFY(m_server.isRunning());
    // The real yt-dlp behind a wrapper that counts its runs.
    m_runLog = m_dir.filePath(QStringLiteral("runs.log"));
    const QString wrapper = m_dir.filePath(QStringLiteral("yt-dlp"));
    QFile script(wrapper);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // "$@" hands each argument on whole, spaces included, and exec puts yt-dlp in the shell's
    // place, so its exit status and any signal sent to the process are yt-dlp's own.
    script.write("#!/bin/sh\necho run >> '" + m_runLog.toUtf8() + "'\nexec yt-dlp \"$@\"\n");
    script.close();
    // A newly written file has no execute permission, and without it the wrapper could not be
    // started as a program.
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    YtDlp::setProgramOverride(wrapper);
}

void TestCataloguePlaylist::playlistWithFailingSecondVideo()
{
    // Runs logged by earlier tests must not count here. A log that does not exist yet is no
    // problem, since the result of the removal is not used.
    QFile::remove(m_runLog);
    const QString first = QStringLiteral("/named/clip.mp4/First.mp4");
    const QString third = QStringLiteral("/named/clip.mp4/Third.mp4");
    auto *channel = new YTChannel;
    GetListThread job(QStringLiteral("playlist"), channel, feed({first, QStringLiteral("/missing.mp4"), third}));
    StdoutCapture out;
    const JobOutcome outcome = runJob(job);
    const QStringList printed = out.lines();
    // Standard output is given back before the checks, so that Qt Test's own report of a failure
    // is not swallowed by the capture.
    out.restore();

    QVERIFY(outcome.ended);
    QCOMPARE(outcome.results.size(), 1);
    const ListResult &result = outcome.results.first();
    // The video that failed is left out and told of; the listing itself succeeded.
    QCOMPARE(result.outcome, ListResult::Outcome::Listed);
    // The titles come from the last part of each address: ".../First.mp4" gives "First". The order
    // is that of the feed, with the failed middle entry leaving no gap.
    const VideoList expected {
        {QStringLiteral("First"), m_server.url(first)}, {QStringLiteral("Third"), m_server.url(third)}};
    QCOMPARE(result.videos, expected);
    QCOMPARE(result.errors.size(), 1);
    QVERIFY2(result.errors.first().startsWith(
                 QLatin1String("Failed to fetch video metadata: Unable to download webpage: HTTP Error 404")),
        qPrintable(result.errors.first()));
    QCOMPARE(printed.size(), 1);
    QVERIFY2(printed.first().startsWith(QLatin1String("Error fetching video metadata: Unable to download webpage")),
        qPrintable(printed.first()));
    // One listing run and one metadata run for all three videos.
    QFile log(m_runLog);
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The wrapper adds one "run" per start, so a separate metadata run for each of the three
    // videos would give 4 here instead of 2.
    QCOMPARE(log.readAll().count("run"), 2);
    // The playlist listing leaves the object's own list alone.
    QVERIFY(channel->video_titles_links.isEmpty());
}

void TestCataloguePlaylist::playlistWithoutFirstVideo()
{
    GetListThread job(QStringLiteral("playlist"), new YTChannel, feed({}));
    StdoutCapture out;
    const JobOutcome outcome = runJob(job);
    const QStringList printed = out.lines();
    out.restore();

    QCOMPARE(outcome.results.size(), 1);
    QCOMPARE(outcome.results.first().outcome, ListResult::Outcome::Failed);
    QCOMPARE(outcome.results.first().videos, VideoList());
    // The user gets a general text, while the printed line below carries the actual reason; the
    // two are checked apart because they differ on purpose.
    QCOMPARE(outcome.results.first().errors, QStringList {QStringLiteral("The URL is incorrect or unreachable.")});
    QCOMPARE(printed,
        QStringList {QStringLiteral("Failed to fetch playlist or playlist is empty: the playlist has no videos")});
}

void TestCataloguePlaylist::playlistExists_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("line"); // the start of the printed line (empty: none)
    QTest::addColumn<QString>("kind"); // what the rest of it names, in any yt-dlp's words (empty: nothing)

    // The second video is missing on the server, yet the playlist exists: a broken later entry
    // must not change the answer.
    QTest::newRow("playlist") << feed({QStringLiteral("/clip.mp4"), QStringLiteral("/missing.mp4")}) << true
                              << QString() << QString();
    QTest::newRow("error status") << m_server.url(QStringLiteral("/status/404?list=PLtest")) << false
                                  << "Failed to retrieve a possible playlist due to HTTP Error 404: Not Found"
                                  << QString();
    // Relies on nothing listening on port 1 of the loopback address, so the connection is refused
    // at once.
    QTest::newRow("refused") << QStringLiteral("http://127.0.0.1:1/feed.rss?list=PLtest") << false
                             << "Failed to fetch playlist or playlist is empty: Unable to download webpage: "
                             << "Connection refused";
}

void TestCataloguePlaylist::playlistExists()
{
    QFETCH(QString, url);
    QFETCH(bool, exists);
    QFETCH(QString, line);
    QFETCH(QString, kind);
    StdoutCapture out;
    const bool result = YouTubeURLValidator::playlist_exists(url);
    const QStringList printed = out.lines();
    out.restore();
    QCOMPARE(result, exists);
    if (line.isEmpty()) {
        QCOMPARE(printed, QStringList());
    } else {
        QCOMPARE(printed.size(), 1);
        QVERIFY2(printed.first().startsWith(line), qPrintable(printed.first()));
        // The search starts after the fixed beginning, so a kind found only there would not count.
        // An empty kind is contained in any text, which lets the 404 row pass on its beginning
        // alone.
        QVERIFY2(printed.first().mid(line.size()).contains(kind), qPrintable(printed.first()));
    }
}

void TestCataloguePlaylist::firstEntryWithoutVideo()
{
    PlaylistListing listing;
    // The first entry has no address but the second has one; the playlist is still turned down, so
    // the first entry decides.
    listing.entries = {std::nullopt, QStringLiteral("https://example.org/v")};
    StdoutCapture out;
    QVERIFY(!judge_playlist_listing(listing));
    QCOMPARE(out.lines(), QStringList {QStringLiteral("Playlist seems to exist but has no videos.")});
}

void TestCataloguePlaylist::videoMetadata()
{
    // The address is kept exactly as given, query included.
    const QString url = m_server.url(QStringLiteral("/named/clip.mp4/My Title.mp4?t=5"));
    YTChannel channel;
    const std::optional<VideoEntry> entry = channel.retrieve_video_metadata(url);
    QVERIFY(entry.has_value());
    QCOMPARE(entry->title, QStringLiteral("My Title"));
    QCOMPARE(entry->url, url);
}

void TestCataloguePlaylist::videoMetadataFailure()
{
    YTChannel channel;
    QStringList errors;
    // With no receiver object the lambda runs directly inside the emitting call, so errors is
    // already filled when retrieve_video_metadata() returns.
    connect(&channel, &YTChannel::showError, [&errors](const QString &message) { errors.append(message); });
    StdoutCapture out;
    const std::optional<VideoEntry> entry
        = channel.retrieve_video_metadata(m_server.url(QStringLiteral("/missing.mp4")));
    const QStringList printed = out.lines();
    out.restore();
    QVERIFY(!entry.has_value());
    // yt-dlp's message, in whatever words the engine in use has for the status, is the one shown and printed.
    const QString shown = QStringLiteral("Failed to fetch video metadata: ");
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(shown + QStringLiteral("Unable to download webpage: HTTP Error 404")),
        qPrintable(errors.first()));
    // Cutting off the shown prefix leaves yt-dlp's bare message; the printed line must be that
    // same message behind its own prefix.
    QCOMPARE(
        printed, QStringList {QStringLiteral("Error fetching video metadata: ") + errors.first().mid(shown.size())});
}

QTEST_GUILESS_MAIN(TestCataloguePlaylist)
#include "test_catalogue_playlist.moc"

void TestCataloguePlaylist::listingCountsEntriesAsFound_data()
{
    QTest::addColumn<bool>("firstOnly");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("entries");
    // The third address, /missing.mp4, is counted too, since an entry counts once it is found in
    // the feed, whether or not its video can be fetched.
    QTest::newRow("whole playlist: each entry as it is found") << false << QList<int> {1, 2, 3} << 3;
    QTest::newRow("first entry only: not counted") << true << QList<int> {} << 1;
}

void TestCataloguePlaylist::listingCountsEntriesAsFound()
{
    QFETCH(bool, firstOnly);
    QFETCH(QList<int>, counts);
    QFETCH(int, entries);
    // A title may hold anything, the marker word and line breaks included: it counts nothing.
    const QString forged = QString::fromLatin1(
        QUrl::toPercentEncoding(QStringLiteral("VELMORA_LISTED 7\nVELMORA_LISTED 8|/named/clip.mp4/Forged.mp4")));
    const QString address = feed({forged, QStringLiteral("/clip.webm"), QStringLiteral("/missing.mp4")});

    QList<int> seen;
    // The callback receives the running total, not a step of one: three entries must arrive as 1,
    // 2, 3. A forged marker taken for a real one would put a 7 or an 8 among them.
    const PlaylistListing listing = PlaylistReader(address).read(firstOnly, [&seen](int found) { seen.append(found); });

    QVERIFY(!listing.failure);
    QCOMPARE(seen, counts);
    QCOMPARE(listing.entries.size(), entries);
    // The title's line breaks and marker words must not cut the entry short or shift it: the
    // address still ends in the real file name.
    QVERIFY(listing.entries.first().value_or(QString()).endsWith(QStringLiteral("/named/clip.mp4/Forged.mp4")));
}
