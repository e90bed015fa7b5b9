// SPDX-License-Identifier: GPL-3.0-or-later
// Address classification: the four plain-text predicates and the three forms of is_valid.
#include "YTChannel.h"
#include "catalogue_test_support.h"
#include "constants.h"
#include "core/catalogue/catalogue_error.h"
#include "validators.h"

#include <QTest>

// Checks how an address is sorted into video, playlist, video with playlist and shorts, and how it
// becomes a valid watch address. Two table-driven pairs do most of the work: a _data slot fills
// the rows and Qt Test runs the slot of the same name once per row. The predicates look at the
// text alone, while is_valid may start yt-dlp, so its test puts a FakeYtDlp in place first and
// reads the recorded command lines afterwards. The last test goes without the fake and checks that
// a program that cannot be started gives an exception.
class TestClassification : public QObject
{
    Q_OBJECT

private slots:
    void predicates_data();
    void predicates();
    void isValid_data();
    void isValid();
    void missingProgramIsNotAMissingVideo();
};

void TestClassification::predicates_data()
{
    // Values are streamed into a row in the order of these columns, and QFETCH finds them by name,
    // so a new column must be added here, in the rows and in predicates().
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("video");
    QTest::addColumn<bool>("playlist");
    QTest::addColumn<bool>("videoWithPlaylist");
    QTest::addColumn<bool>("shorts");

    const QString w = QStringLiteral("https://www.youtube.com/watch?");
    QTest::newRow("watch") << w + "v=dQw4w9WgXcQ" << true << false << false << false;
    QTest::newRow("bare id") << "dQw4w9WgXcQ" << true << false << false << false;
    // "hello world" is 5 + 1 + 5 = 11 characters, which is enough for is_video_url: for a bare
    // text it checks the length, not the alphabet.
    QTest::newRow("any 11 characters") << "hello world" << true << false << false << false;
    // The space counts as a twelfth character, so the text is not trimmed before its length is
    // taken.
    QTest::newRow("id with trailing space") << "dQw4w9WgXcQ " << false << false << false << false;
    QTest::newRow("11 non-ASCII characters")
        << QString::fromUtf8("日本語日本語日本語日本") << true << false << false << false;
    // Each of these characters takes two UTF-16 units, so the QString has size 22 and yet counts
    // as 11. The length is therefore measured in code points, and a check on QString::size() would
    // fail this row and the next.
    QTest::newRow("11 characters outside the BMP")
        << QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀😀") << true << false << false << false;
    QTest::newRow("10 characters outside the BMP")
        << QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀") << false << false << false << false;
    QTest::newRow("mobile host") << "https://m.youtube.com/watch?v=dQw4w9WgXcQ" << true << false << false << false;
    // The host and scheme are matched with case for a video, while the playlist row in capitals
    // further down still counts as a playlist.
    QTest::newRow("upper-case host") << "HTTPS://WWW.YOUTUBE.COM/watch?v=dQw4w9WgXcQ" << false << false << false
                                     << false;
    QTest::newRow("short link") << "https://youtu.be/dQw4w9WgXcQ" << false << false << false << false;
    QTest::newRow("playlist") << "https://www.youtube.com/playlist?list=PLabc" << false << true << false << false;
    // "list=" alone is not enough; at least one id character has to follow it, and the % of the
    // next row is not one.
    QTest::newRow("list= at the end") << "https://www.youtube.com/playlist?list=" << false << false << false << false;
    QTest::newRow("list= before a non-id character")
        << "https://www.youtube.com/playlist?list=%20" << false << false << false << false;
    // Only the text "list=" with an id after it is looked for, so the tail of "playlist=" on a
    // foreign host matches too.
    QTest::newRow("key ending in list") << "https://example.org/?playlist=PL1" << false << true << false << false;
    QTest::newRow("upper-case address, playlist")
        << "HTTPS://WWW.YOUTUBE.COM/PLAYLIST?list=PLabc" << false << true << false << false;
    QTest::newRow("video in playlist") << w + "v=dQw4w9WgXcQ&list=PLabc" << true << true << true << false;
    // Order matters twice here: the video form wants v= directly after "watch?", and the combined
    // form wants v= before &list=. Only the playlist predicate is left to match.
    QTest::newRow("list before v") << w + "list=PLabc&v=dQw4w9WgXcQ" << false << true << false << false;
    // Video and playlist each match by themselves, but the combined form requires the & before
    // list=, so it is not simply the two other answers joined.
    QTest::newRow("list without &") << w + "v=dQw4w9WgXcQ?list=PLabc" << true << true << false << false;
    // The "v=" inside "av=1" satisfies the combined form although the address is no video for
    // is_video_url. Callers cannot take videoWithPlaylist to imply video.
    QTest::newRow("v= ends a longer key") << w + "feature=share&av=1&list=PLx" << false << true << true << false;
    // The stretch between v= and &list= may not run across a line break, so the combined form
    // fails while the two single forms still match.
    QTest::newRow("line feed between v= and list")
        << w + "v=dQw4w9WgXcQ\n&list=PLabc" << true << true << false << false;
    QTest::newRow("shorts") << "https://www.youtube.com/shorts/abcdefghijk" << false << false << false << true;
    QTest::newRow("shorts, upper-case host")
        << "https://www.YouTube.com/shorts/abcdefghijk" << false << false << false << false;
    QTest::newRow("channel") << "https://www.youtube.com/@someone" << false << false << false << false;
}

void TestClassification::predicates()
{
    QFETCH(QString, text);
    QFETCH(bool, video);
    QFETCH(bool, playlist);
    QFETCH(bool, videoWithPlaylist);
    QFETCH(bool, shorts);
    const YTChannel channel;
    QCOMPARE(channel.is_video_url(text), video);
    QCOMPARE(channel.is_playlist_url(text), playlist);
    QCOMPARE(channel.is_video_with_playlist_url(text), videoWithPlaylist);
    QCOMPARE(channel.is_short_video_url(text), shorts);
}

void TestClassification::isValid_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("valid");
    // On invalid rows this column is not compared; isValid() checks there that no address came
    // back.
    QTest::addColumn<QString>("url"); // the address given back (empty: none)
    QTest::addColumn<QString>("probedId"); // the id asked of yt-dlp (empty: no run at all)

    const QString watch = WATCH_URL_PREFIX;
    const QString id = QStringLiteral("dQw4w9WgXcQ");
    // The address comes back with its time and list parameters, but only the id is put to yt-dlp.
    const QString withTime = watch + id + "&t=10s&list=PLabc";
    QTest::newRow("watch, extra parameters kept") << withTime << true << withTime << id;
    // A missing scheme is accepted and not filled in: the caller gets the text as it was typed.
    QTest::newRow("watch without scheme or www")
        << "youtube.com/watch?v=" + id << true << "youtube.com/watch?v=" + id << id;
    QTest::newRow("watch on the short-link domain")
        << "http://youtu.be/watch?v=" + id << true << "http://youtu.be/watch?v=" + id << id;
    QTest::newRow("short-link domain without its dot")
        << "www.youtube/watch?v=" + id << true << "www.youtube/watch?v=" + id << id;
    // The first 11 characters are taken as the id and probed, while the address returned keeps the
    // twelfth. A bare id of 12 characters, in a later row, is refused instead.
    QTest::newRow("watch, 12 id characters") << watch + id + "X" << true << watch + id + "X" << id;
    // The id has the right length, so a run is made; it is the outcome of that run that makes the
    // input invalid. With 10 characters, as in the next row, no run takes place.
    QTest::newRow("watch, missing video") << watch + "goneAAAAAAA" << false << QString() << "goneAAAAAAA";
    QTest::newRow("watch, 10 id characters") << watch + "dQw4w9WgXc" << false << QString() << QString();
    QTest::newRow("short link with the id in the path") << "https://youtu.be/" + id << false << QString() << QString();
    QTest::newRow("mobile host") << "https://m.youtube.com/watch?v=" + id << false << QString() << QString();
    QTest::newRow("upper-case scheme") << "HTTPS://www.youtube.com/watch?v=" + id << false << QString() << QString();
    QTest::newRow("other scheme") << "ftp://www.youtube.com/watch?v=" + id << false << QString() << QString();
    // A shorts address is rewritten to the watch form, which drops its query, unlike a watch
    // address, which is returned unchanged.
    QTest::newRow("shorts") << "https://www.youtube.com/shorts/abcdefghijk?feature=share" << true
                            << watch + "abcdefghijk"
                            << "abcdefghijk";
    QTest::newRow("shorts, missing video")
        << "www.youtube.com/shorts/goneBBBBBBB" << false << QString() << "goneBBBBBBB";
    QTest::newRow("shorts on the short-link domain")
        << "https://youtu.be/shorts/abcdefghijk" << false << QString() << QString();
    QTest::newRow("bare id") << id << true << watch + id << id;
    // An id may begin with a dash. It reaches yt-dlp behind the watch prefix and after "--", so it
    // cannot be read as an option.
    QTest::newRow("bare id starting with -") << "-xecutable1" << true << watch + "-xecutable1"
                                             << "-xecutable1";
    QTest::newRow("bare id, missing video") << "goneCCCCCCC" << false << QString() << "goneCCCCCCC";
    // Eleven characters do not suffice here, in contrast to is_video_url: the space is outside the
    // id alphabet, and the input is refused without a run.
    QTest::newRow("11 characters, one a space") << "dQw4w9WgXc " << false << QString() << QString();
    QTest::newRow("id with trailing space") << id + " " << false << QString() << QString();
    // In many regular expression dialects $ also matches just before a final line feed. This row
    // makes sure that the end of the id is the end of the text.
    QTest::newRow("id with trailing line feed") << id + "\n" << false << QString() << QString();
    QTest::newRow("12 id characters") << id + "X" << false << QString() << QString();
    QTest::newRow("playlist address") << "https://www.youtube.com/playlist?list=PLabc" << false << QString()
                                      << QString();
}

void TestClassification::isValid()
{
    QFETCH(QString, input);
    QFETCH(bool, valid);
    QFETCH(QString, url);
    QFETCH(QString, probedId);

    // The fake is not handed to is_valid; it takes effect by existing, so it has to be created
    // before the call and outlive the reading of its runs.
    const FakeYtDlp fake;
    const YouTubeURLValidator::ValidationResult result = YouTubeURLValidator::is_valid(input);
    QCOMPARE(result.valid, valid);
    // An address is present exactly when the input is valid. QCOMPARE leaves the function on a
    // mismatch, so the dereference below finds a value.
    QCOMPARE(result.url.has_value(), valid);
    if (valid)
        QCOMPARE(*result.url, url);

    const QList<QStringList> runs = fake.runs();
    if (probedId.isEmpty()) {
        QVERIFY2(runs.isEmpty(), "an input of none of the forms must cost no yt-dlp run");
        return;
    }
    // One input costs one run, with no second attempt for a missing video.
    QCOMPARE(runs.size(), 1);
    const QStringList &argv = runs.first();
    QCOMPARE(argv.first(), QStringLiteral("--ignore-config"));
    // "--" ends the options, so it must stand directly before the address, with nothing after the
    // address.
    QCOMPARE(argv.mid(argv.size() - 2), QStringList({QStringLiteral("--"), WATCH_URL_PREFIX + probedId}));
    // A plain, full extraction: no cookies (a members-only video counts as missing); with no proxy
    // set, a direct connection (yt-dlp's empty --proxy), whatever the environment says.
    for (const char *option : {"--cookies", "--flat-playlist", "--socket-timeout"})
        QVERIFY2(!argv.contains(QLatin1String(option)), option);
    // The last two arguments are known to be "--" and the address, so an option found here has an
    // argument after it, and value() returns that argument rather than its out-of-range default.
    const qsizetype proxy = argv.indexOf(QStringLiteral("--proxy"));
    QVERIFY(proxy >= 0);
    QCOMPARE(argv.value(proxy + 1), QString());
}

void TestClassification::missingProgramIsNotAMissingVideo()
{
    YtDlp::setProgramOverride(QStringLiteral("/nonexistent/yt-dlp"));
    // check_existence is called directly, which skips the matching of forms. A video that is gone
    // is an ordinary answer, but a program that cannot start says nothing about the video, so it
    // has to arrive as a CatalogueError with its own kind.
    try {
        YouTubeURLValidator::check_existence(QStringLiteral("dQw4w9WgXcQ"));
        QFAIL("a missing yt-dlp must not read as a missing video");
    } catch (const CatalogueError &error) {
        QCOMPARE(error.failure().kind, YtDlpFailure::Kind::NotFound);
        QVERIFY(error.message().contains(QLatin1String("yt-dlp was not found")));
    }
    YtDlp::setProgramOverride(QString());
}

QTEST_GUILESS_MAIN(TestClassification)
#include "test_classification.moc"
