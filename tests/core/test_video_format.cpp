// SPDX-License-Identifier: GPL-3.0-or-later
// The formats "Choose format…" lists from a video's information, what each one downloads, and
// which the settings would choose.
#include "core/download/video_format.h"
#include "download_test_support.h"

#include <QtTest>

namespace {

// As the service's information lists them (worst first), with a storyboard and a combined format.
const QByteArray SERVICE_LIKE = R"({"formats": [
 {"format_id": "sb0", "ext": "mhtml", "vcodec": "none", "acodec": "none", "width": 48, "height": 27},
 {"format_id": "251", "ext": "webm", "vcodec": "none", "acodec": "opus", "tbr": 130.5, "filesize": 2097152},
 {"format_id": "18", "ext": "mp4", "vcodec": "avc1.42001E", "acodec": "mp4a.40.2", "width": 640, "height": 360,
  "fps": 25, "filesize_approx": 1048576},
 {"format_id": "244", "ext": "webm", "vcodec": "vp9", "acodec": "none", "width": 854, "height": 480, "fps": 29.97},
 {"format_id": 137, "ext": "mp4", "vcodec": "avc1.640028", "acodec": "none", "width": 1920, "height": 1080,
  "fps": 30, "tbr": 4400}
]})";

// Puts the list through the same two steps in each test: JSON text to fields, then fields to
// formats. The storyboard is dropped on the way, so the positions the tests use are 0 for 251, 1
// for 18, 2 for 244 and 3 for 137. A format added to the JSON shifts these indexes.
QList<VideoFormat> serviceLike()
{
    return VideoFormat::listOf(JsonFields::parsed(SERVICE_LIKE).value());
}

} // namespace

class TestVideoFormat : public QObject
{
    Q_OBJECT

private slots:
    void listedAsAPersonReadsThem();
    void whatEachDownloads();
    void settingsChoice_data();
    void settingsChoice();
};

void TestVideoFormat::listedAsAPersonReadsThem()
{
    const QList<VideoFormat> formats = serviceLike();
    QStringList rows;
    for (const VideoFormat &format : formats)
        rows << QStringList {format.id, format.resolutionText(), format.frameRateText(), format.codecsText(),
            format.ext, format.sizeText()}
                    .join(QLatin1Char('|'));
    // The last column shows a fallback chain: an exact size (2097152 bytes is 2.0 MiB), an
    // approximate one marked with "~", the bit rate when no size is known (137), and nothing when
    // neither is known (244). Format 251 has both a size and a bit rate, and the size wins.
    QCOMPARE(rows,
        QStringList({"251|audio only||opus|webm|2.0 MiB", "18|640x360|25|avc1.42001E + mp4a.40.2|mp4|~1.0 MiB",
            "244|854x480|29.97|vp9 (no sound)|webm|", "137|1920x1080|30|avc1.640028 (no sound)|mp4|4400 kbit/s"}));
    QCOMPARE(formats.at(3).summary(), "1920x1080, 30 fps, mp4, avc1.640028 (no sound), 4400 kbit/s (format 137)");
}

void TestVideoFormat::whatEachDownloads()
{
    const QList<VideoFormat> formats = serviceLike();
    // Sound alone and picture with sound are taken as they are; a picture alone gets the best sound.
    QCOMPARE(formats.at(0).expression(), "251");
    QCOMPARE(formats.at(1).expression(), "18");
    // In yt-dlp's selector "+" merges two formats and "/" separates alternatives tried from left
    // to right, so the picture alone is the last resort when no sound can be had.
    QCOMPARE(formats.at(3).expression(), "137+bestaudio/137");
    // An mp4 container puts m4a sound first, with any other sound as the second choice.
    QCOMPARE(formats.at(3).expression(QStringLiteral("mp4")), "137+bestaudio[ext=m4a]/137+bestaudio/137");
    QVERIFY(formats.at(0).audioOnly());
    QVERIFY(!formats.at(1).audioOnly());
}

void TestVideoFormat::settingsChoice_data()
{
    QTest::addColumn<SettingsRecord>("settings");
    QTest::addColumn<QString>("chosen"); // empty: none
    QTest::newRow("1080p") << jobSettings(QString()) << "137";
    QTest::newRow("480p") << jobSettings(QString(), {{"preferred_video_quality", "480p"}}) << "244";
    // The heights on offer are 360, 480 and 1080. From 720, 480 is 240 lines away and the other
    // two are 360 away.
    QTest::newRow("720p: the closest") << jobSettings(QString(), {{"preferred_video_quality", "720p (HD)"}}) << "244";
    // jobSettings still asks for 1080p here, yet the container decides: 244 is the one webm format
    // with a picture.
    QTest::newRow("webm container") << jobSettings(QString(), {{"preferred_video_format", "webm"}}) << "244";
    QTest::newRow("audio only: the best sound") << jobSettings(QString(), {{"audio_only", "true"}}) << "251";
    QTest::newRow("flv: none") << jobSettings(QString(), {{"preferred_video_format", "flv"}}) << "";
}

void TestVideoFormat::settingsChoice()
{
    QFETCH(SettingsRecord, settings);
    QFETCH(QString, chosen);
    const QList<VideoFormat> formats = serviceLike();
    const int index = VideoFormat::preferredIndex(formats, settings);
    // A negative index stands for no match and must not reach at(), which asserts on it.
    QCOMPARE(index < 0 ? QString() : formats.at(index).id, chosen);
}

QTEST_GUILESS_MAIN(TestVideoFormat)
#include "test_video_format.moc"
