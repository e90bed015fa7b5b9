// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/json_fields.h"
#include "fixture_server.h"
#include "stdout_capture.h"
#include "utils.h"

#include <QTemporaryDir>
#include <QtTest>

using OptionalId = std::optional<QString>;
// Lets the data tables hold an optional id: QTest::addColumn() only takes types known to Qt's
// meta-object system.
Q_DECLARE_METATYPE(OptionalId)

namespace {

// "137,1080,avc1,mp4;140,,none,m4a": id, height (empty: none), vcodec ("~": none), ext.
FormatList formats(const QString &text)
{
    FormatList list;
    // Skipping empty parts turns "" into an empty list, which the "empty list" row needs;
    // otherwise the one empty entry would have no f[1] to read.
    for (const QString &entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Empty fields are kept here, so "140,,none,m4a" still splits into four. Each entry must
        // have all four, as f[0] to f[3] are read unchecked.
        const QStringList f = entry.split(QLatin1Char(','));
        // An absent value and a zero or "none" stay different: "a,720,~,mp4" gets height 720 and
        // no vcodec, while "z,0,avc1,mp4" gets a real height of 0.
        list.append({f[0], f[1].isEmpty() ? std::nullopt : std::optional<int>(f[1].toInt()),
            f[2] == QLatin1String("~") ? std::nullopt : std::optional<QString>(f[2]), f[3]});
    }
    return list;
}

// The order matters: 137 and 248 share the height 1080, and the rows that accept any container
// expect 137 because it comes first.
const QString YOUTUBE_LIKE = QStringLiteral("137,1080,avc1,mp4;248,1080,vp9,webm;140,,none,m4a");

} // namespace

// Tests the choice of a format in three stages: on lists written by hand, on lists read from JSON
// metadata, and through a whole probe of an address. QTest runs a test once for each row of the
// function with the same name and "_data".
class TestFormatSelection : public QObject
{
    Q_OBJECT

private slots:
    void selection_data();
    void selection();
    void badResolutionTokenThrows();
    void metadataRecords();
    void probeAgainstServedManifest_data();
    void probeAgainstServedManifest();
    void failedProbePrintsAndGivesNothing();
    void missingEngineIsHandedBackAsAFailure();
};

void TestFormatSelection::selection_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<OptionalId>("expected");

    // An empty optional stands for "no format chosen" in the expected column.
    const OptionalId none;
    QTest::newRow("1080p any") << YOUTUBE_LIKE << "1080p"
                               << "Any" << OptionalId("137");
    // The container filter removes 137, so the second entry of the same height wins.
    QTest::newRow("1080p webm") << YOUTUBE_LIKE << "1080p"
                                << "webm" << OptionalId("248");
    QTest::newRow("1080p mkv: nothing") << YOUTUBE_LIKE << "1080p"
                                        << "mkv" << none;
    QTest::newRow("bestvideo: first of equal") << YOUTUBE_LIKE << "bestvideo"
                                               << "Any" << OptionalId("137");
    // 720 and 1440 are both 360 away from 1080. The lower one is expected, here and with the
    // entries swapped in the next row, so list order cannot be what decides.
    QTest::newRow("tie goes to lower") << "a,720,avc1,mp4;b,1440,avc1,mp4"
                                       << "1080p"
                                       << "Any" << OptionalId("a");
    QTest::newRow("tie lower whatever order") << "b,1440,avc1,mp4;a,720,avc1,mp4"
                                              << "1080p"
                                              << "Any" << OptionalId("a");
    // Nothing reaches 2160, and c and d are equally close at 1080, so the earlier one is taken.
    QTest::newRow("2160p takes first 1080") << "a,360,avc1,mp4;b,720,avc1,mp4;c,1080,avc1,mp4;d,1080,vp9,webm"
                                            << "2160p"
                                            << "Any" << OptionalId("c");
    // With nothing as low as 144, the nearest is above it: 360 is 216 away, 720 is 576 away.
    QTest::newRow("144p takes 360") << "a,360,avc1,mp4;b,720,avc1,mp4;c,1080,avc1,mp4"
                                    << "144p"
                                    << "Any" << OptionalId("a");
    QTest::newRow("exact height first in list") << "x,480,avc1,mp4;y,720,vp9,webm;z,720,avc1,mp4"
                                                << "720p"
                                                << "Any" << OptionalId("y");
    QTest::newRow("only audio") << "a,,none,m4a;b,,none,webm"
                                << "1080p"
                                << "Any" << none;
    QTest::newRow("only audio bestvideo") << "a,,none,m4a;b,,none,webm"
                                          << "bestvideo"
                                          << "Any" << none;
    // Only the text "none" marks an entry as audio. An entry without a codec stays in the running,
    // and its 720 beats 480.
    QTest::newRow("no codec entry counts as video") << "a,720,~,mp4;b,480,avc1,mp4"
                                                    << "bestvideo"
                                                    << "Any" << OptionalId("a");
    // Without heights "bestvideo" still gives the first video entry, while a numeric resolution,
    // in the next row, has nothing to compare and gives no choice.
    QTest::newRow("no heights bestvideo") << "a,,avc1,mp4;b,,avc1,mp4"
                                          << "bestvideo"
                                          << "Any" << OptionalId("a");
    QTest::newRow("no heights 720p") << "a,,avc1,mp4;b,,avc1,mp4"
                                     << "720p"
                                     << "Any" << none;
    QTest::newRow("empty list") << ""
                                << "720p"
                                << "Any" << none;
    // By distance alone z would win, as 0 is 144 away from 144 and 360 is 216 away. Expecting a
    // shows that height 0 is left out of the closest search.
    QTest::newRow("height 0 never closest") << "z,0,avc1,mp4;a,360,avc1,mp4"
                                            << "144p"
                                            << "Any" << OptionalId("a");
    QTest::newRow("height 0 alone 720p") << "z,0,avc1,mp4"
                                         << "720p"
                                         << "Any" << none;
    // For "bestvideo" a missing height ranks as 0, so y and z tie and the first is kept.
    QTest::newRow("height 0 is 0 for bestvideo") << "y,,avc1,mp4;z,0,avc1,mp4"
                                                 << "bestvideo"
                                                 << "Any" << OptionalId("y");
    QTest::newRow("container case matters") << "a,720,avc1,MP4"
                                            << "720p"
                                            << "mp4" << none;
    QTest::newRow("container filter keeps order") << "a,720,vp9,webm;b,720,avc1,mp4;c,720,avc1,mp4"
                                                  << "720p"
                                                  << "mp4" << OptionalId("b");
}

void TestFormatSelection::selection()
{
    QFETCH(QString, list);
    QFETCH(QString, resolution);
    QFETCH(QString, ext);
    QFETCH(OptionalId, expected);
    QCOMPARE(find_best_format_by_resolution(formats(list), resolution, ext), expected);
}

void TestFormatSelection::badResolutionTokenThrows()
{
    // The list must have entries here, or the bad token would not be reached.
    QVERIFY_THROWS_EXCEPTION(
        std::invalid_argument, find_closest_resolution_with_fallback(formats(YOUTUBE_LIKE), QStringLiteral("abcp")));
    // An empty list is answered before the token is read.
    QCOMPARE(find_closest_resolution_with_fallback({}, QStringLiteral("abcp")), OptionalId());
}

void TestFormatSelection::metadataRecords()
{
    // The records cover a value that is present, one that is null and a key that is absent (the
    // third has no height).
    const JsonFields::Json metadata = JsonFields::Json::parse(R"({"formats": [
        {"format_id": "0", "height": 360, "vcodec": "avc1.64001e", "ext": "mp4"},
        {"format_id": "mp4", "height": null, "vcodec": null, "ext": "mp4"},
        {"format_id": "2", "vcodec": "none", "ext": "m4a"}]})");
    const FormatList list = formats_from_metadata(metadata);
    QCOMPARE(list.size(), 3);
    QCOMPARE(list[0].height, std::optional<int>(360));
    // A JSON null has to arrive as an empty optional, not as 0 or an empty text, since selection
    // treats these differently.
    QCOMPARE(list[1].height, std::optional<int>());
    QCOMPARE(list[1].vcodec, std::optional<QString>());
    QCOMPARE(list[2].vcodec, std::optional<QString>(QStringLiteral("none")));
    // A record without formats has none, and so no choice.
    QVERIFY(formats_from_metadata(JsonFields::Json {{"id", "x"}}).isEmpty());
    QCOMPARE(find_best_format_by_resolution(formats_from_metadata({}), QStringLiteral("bestvideo")), OptionalId());
}

void TestFormatSelection::probeAgainstServedManifest_data()
{
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<OptionalId>("ext");
    QTest::addColumn<OptionalId>("expected");
    // The manifest: 0 = 360p video, 1 = 720p video, 2 = audio.
    QTest::newRow("1080p closest is 720p") << "1080p" << OptionalId() << OptionalId("1");
    QTest::newRow("360p exact") << "360p" << OptionalId("mp4") << OptionalId("0");
    // The manifest offers no webm, yet the probe itself succeeds: the test still requires details
    // for this row, and only the format id in them is empty.
    QTest::newRow("webm: nothing") << "bestvideo" << OptionalId("webm") << OptionalId();
}

void TestFormatSelection::probeAgainstServedManifest()
{
    QFETCH(QString, resolution);
    QFETCH(OptionalId, ext);
    QFETCH(OptionalId, expected);
    FixtureServer server;
    QVERIFY(server.isRunning());
    const std::optional<VideoFormatDetails> details
        = get_video_format_details(server.url(QStringLiteral("/dash/manifest.mpd")), resolution, ext).details;
    QVERIFY(details);
    QCOMPARE(details->formatId, expected);
    // The probe's JSON is handed back even when no format matched.
    QVERIFY(!details->probeJson.isEmpty());
}

void TestFormatSelection::failedProbePrintsAndGivesNothing()
{
    FixtureServer server;
    QVERIFY(server.isRunning());
    // Starts with details filled in, so the check that they are empty passes only if the call
    // really replaced the result.
    VideoFormatProbe result {VideoFormatDetails {QStringLiteral("unset"), QByteArray()}, std::nullopt};
    const QString printed = captureStdout([&] {
        result = get_video_format_details(
            server.url(QStringLiteral("/status/404")), QStringLiteral("1080p"), std::nullopt);
    });
    QVERIFY(!result.details);
    QVERIFY(!result.failure); // yt-dlp's own error: the download goes on with its fallback
    QVERIFY2(printed.startsWith(QStringLiteral("Error extracting info: ")), qPrintable(printed));
    QVERIFY2(printed.contains(QStringLiteral("HTTP Error 404")), qPrintable(printed));
}

void TestFormatSelection::missingEngineIsHandedBackAsAFailure()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder is new and empty, so no program can exist at this path.
    YtDlp::setProgramOverride(dir.filePath(QStringLiteral("no-such-yt-dlp")));
    const VideoFormatProbe result = get_video_format_details(
        QStringLiteral("http://127.0.0.1:9/clip.mp4"), QStringLiteral("1080p"), std::nullopt);
    // Done before the checks, because a failed QVERIFY leaves the function at once and the
    // override would stay set.
    YtDlp::setProgramOverride(QString());
    QVERIFY(!result.details);
    // Must come before the next line, which reads through the optional.
    QVERIFY(result.failure);
    QCOMPARE(result.failure->kind, YtDlpFailure::Kind::NotFound);
}

QTEST_GUILESS_MAIN(TestFormatSelection)
#include "test_format_selection.moc"
