// SPDX-License-Identifier: GPL-3.0-or-later
// The metadata a video download is handed while its yt-dlp already waits: the real yt-dlp, given
// the narrowed metadata and the fixed expression, must choose what it chooses from the full
// metadata with the full expression for the probe's choice.
#include "core/download/download_metadata.h"
#include "core/download/download_rules.h"
#include "core/process/ytdlp.h"
#include "core/text/json_fields.h"
#include "utils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QtTest>

namespace {

// "id,height,vcodec,acodec,ext" per format, ';' between formats; an empty field is left out.
QByteArray metadata(const QString &formats)
{
    // The outer split drops empty entries, so a list may end in ';'
    // (resultExtIsWhatYtDlpMakes_data() relies on that). The inner split keeps empty fields,
    // because they hold the positions: "140,,none,mp4a,m4a" gives f[1] as an empty string and f[4]
    // as "m4a". An entry therefore needs its four commas even where nothing stands between them,
    // or f[4] would be out of range.
    QJsonArray list;
    for (const QString &entry : formats.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList f = entry.split(QLatin1Char(','));
        // The address points at the loopback interface and is there because yt-dlp wants a url for
        // a format. The runs in these tests only choose and print, so no format is fetched from
        // it.
        QJsonObject format {{QStringLiteral("format_id"), f[0]}, {QStringLiteral("ext"), f[4]},
            {QStringLiteral("url"), QStringLiteral("http://127.0.0.1:9/") + f[0]},
            {QStringLiteral("protocol"), QStringLiteral("http")}};
        // A left-out field and "none" mean different things to yt-dlp: without vcodec the codec is
        // unknown, while "none" states that the format has no video stream. So "mp4,,,,mp4"
        // becomes a format with id, ext, url and protocol alone, and "140,,none,mp4a,m4a" one of
        // audio only.
        if (!f[1].isEmpty())
            format.insert(QStringLiteral("height"), f[1].toInt());
        if (!f[2].isEmpty())
            format.insert(QStringLiteral("vcodec"), f[2]);
        if (!f[3].isEmpty())
            format.insert(QStringLiteral("acodec"), f[3]);
        list.append(format);
    }
    // The title mixes a Latin letter with a diaeresis, a symbol and a character outside the Basic
    // Multilingual Plane. The last one needs a surrogate pair when JSON is written in ASCII, which
    // handedOverTextIsAsciiWithoutPageAddress() checks.
    const QJsonObject info {{QStringLiteral("id"), QStringLiteral("vid")},
        {QStringLiteral("title"), QStringLiteral("Tëst ☃ 𝄞")}, {QStringLiteral("extractor"), QStringLiteral("generic")},
        {QStringLiteral("extractor_key"), QStringLiteral("Generic")},
        {QStringLiteral("webpage_url"), QStringLiteral("http://127.0.0.1:9/watch")}, {QStringLiteral("formats"), list}};
    return QJsonDocument(info).toJson(QJsonDocument::Compact);
}

// Ordered worst to best, as yt-dlp writes them.
const QString YOUTUBE_LIKE = QStringLiteral("18,360,avc1,mp4a,mp4;140,,none,mp4a,m4a;251,,none,opus,webm;"
                                            "136,720,avc1,none,mp4;247,720,vp9,none,webm;"
                                            "137,1080,avc1,none,mp4;248,1080,vp9,none,webm");
// Neither height nor codecs are known, as for a direct link to a file.
const QString GENERIC_FILE = QStringLiteral("mp4,,,,mp4");
// Both codecs are named in each format, so there is no stream of video alone and none of audio
// alone to merge.
const QString COMBINED_ONLY = QStringLiteral("43,360,vp8,vorbis,webm;18,360,avc1,mp4a,mp4;22,720,avc1,mp4a,mp4");
// Two video streams and no sound at all: nothing can be added to the chosen one.
const QString VIDEO_ONLY = QStringLiteral("136,720,avc1,none,mp4;137,1080,avc1,none,mp4");
// The audio-only stream has no video-only partner here; the one format with video already has
// sound.
const QString SOUND_AND_AUDIO = QStringLiteral("18,360,avc1,mp4a,mp4;140,,none,mp4a,m4a");
// The ids are spelled like the quality tokens, so "1080p" can be taken as an id as well as a
// height.
const QString LABELLED = QStringLiteral("720p,,,,mp4;1080p,,,,mp4");

// The format ids yt-dlp chooses ("137+140") without downloading anything, with the metadata in a
// file or, as the waiting download reads it, on standard input.
enum class Handed { InFile, OnStandardInput };
// Failures come back as text instead of failing here, since a helper that returns a value cannot
// use QVERIFY. Such a text equals no format id, so the caller's QCOMPARE fails and shows the
// reason.
QString chosenBy(const QString &expression, const QByteArray &info, Handed handed = Handed::InFile)
{
    // Declared outside the branch on purpose: the temporary file is deleted with this object, and
    // yt-dlp opens it by name during the run below.
    QTemporaryFile file;
    YtDlp::Options how;
    QString source = QStringLiteral("-");
    if (handed == Handed::OnStandardInput) {
        how.standardInput = info;
    } else {
        // Without the flush, bytes could still sit in this process's buffer while yt-dlp reads a
        // shortened file.
        if (!file.open() || file.write(info) != info.size() || !file.flush())
            return QStringLiteral("(no metadata file)");
        source = file.fileName();
    }
    // The source "-" makes --load-info-json read standard input, which is where how.standardInput
    // goes. For a merged choice yt-dlp prints the ids joined by '+', video first in these rows.
    const YtDlpRun run
        = YtDlp::run({QStringLiteral("--simulate"), QStringLiteral("--no-warnings"), QStringLiteral("--print"),
                         QStringLiteral("%(format_id)s"), QStringLiteral("--format"), expression,
                         QStringLiteral("--load-info-json"), source},
            {}, how);
    return run.ok() ? QString::fromUtf8(run.standardOutput).trimmed()
                    : QStringLiteral("failed: ") + run.failure->message;
}

} // namespace

// Each test function with a "_data" twin runs once per row of that twin's table. The tests start
// the real yt-dlp, so it has to be installed, but they need no network.
class TestDownloadMetadata : public QObject
{
    Q_OBJECT

private slots:
    void fixedExpressionChoosesAsTheFullOne_data();
    void fixedExpressionChoosesAsTheFullOne();
    void handedOverTextIsAsciiWithoutPageAddress();
    void handedOverKeepsPageAddressAtAnyMemberCount_data();
    void handedOverKeepsPageAddressAtAnyMemberCount();
    void resultExtIsWhatYtDlpMakes_data();
    void resultExtIsWhatYtDlpMakes();
};

void TestDownloadMetadata::fixedExpressionChoosesAsTheFullOne_data()
{
    QTest::addColumn<QString>("formats");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("container");
    QTest::addColumn<bool>("handedOver"); // false: the download runs with the full expression
    QTest::addColumn<QString>("chosen"); // what both choose

    // The probe chose a video stream; audio-only streams exist.
    QTest::newRow("1080p, any container") << YOUTUBE_LIKE << "1080p"
                                          << "Any" << true << "137+251";
    // Height 720 leaves 136 (mp4) and 247 (webm); the container settles it for 136. The audio is
    // then 140, although 251 stands later in the list and wins where the container is "Any".
    QTest::newRow("720p in mp4: AAC first") << YOUTUBE_LIKE << "720p"
                                            << "mp4" << true << "136+140";
    QTest::newRow("1080p in webm: Opus first") << YOUTUBE_LIKE << "1080p"
                                               << "webm" << true << "248+251";
    // Nothing in the container: the best stream of video alone, with audio the container takes.
    QTest::newRow("best video in mkv") << YOUTUBE_LIKE << "bestvideo"
                                       << "mkv" << true << "248+251";
    // No stream here has the extension flv. Of the two at 1080 the later one, 248, is taken, and
    // the container still decides the audio: 140 with AAC, not 251 with Opus.
    QTest::newRow("1080p in flv: AAC first") << YOUTUBE_LIKE << "1080p"
                                             << "flv" << true << "248+140";
    // The distance decides: 360 is 120 away from 480, while 720 is 240 away. Format 18 brings its
    // own sound, so the expected text has no '+'.
    QTest::newRow("closest to 480p: a stream with sound") << YOUTUBE_LIKE << "480p"
                                                          << "Any" << true << "18";
    // No audio-only streams: both end in the best of the whole list.
    QTest::newRow("combined formats only") << COMBINED_ONLY << "360p"
                                           << "Any" << true << "22";
    // The probe can match 136 by its height of 720, yet 137 is expected: with no audio to merge,
    // the expressions fall through to the last format of the list.
    QTest::newRow("video streams only") << VIDEO_ONLY << "720p"
                                        << "mp4" << true << "137";
    QTest::newRow("a plain file: no height, nothing chosen") << GENERIC_FILE << "1080p"
                                                             << "Any" << true << "mp4";
    QTest::newRow("a plain file, best video") << GENERIC_FILE << "bestvideo"
                                              << "Any" << true << "mp4";
    // Not handed over: the full expression does what the fixed one cannot.
    QTest::newRow("no stream of video alone for the audio") << SOUND_AND_AUDIO << "1080p"
                                                            << "mkv" << false << "18";
    // The full expression can pick the format by its id here, and handedOver() has to give no
    // metadata for it.
    QTest::newRow("quality token is a format id") << LABELLED << "1080p"
                                                  << "Any" << false << "1080p";
}

// Both ways of downloading are held against a result written by hand in the table. Comparing them
// just with one another would let a mistake common to both pass.
void TestDownloadMetadata::fixedExpressionChoosesAsTheFullOne()
{
    QFETCH(QString, formats);
    QFETCH(QString, quality);
    QFETCH(QString, container);
    QFETCH(bool, handedOver);
    QFETCH(QString, chosen);

    const QByteArray info = metadata(formats);
    // The choice is made from the same bytes that yt-dlp gets, so formatId, when present, names a
    // format in that metadata.
    const std::optional<QString> formatId
        = find_best_format_by_resolution(formats_from_metadata(JsonFields::parsed(info).value()), quality, container);
    // "Any" is a word of the table and the probe's choice. The expression builders get it as an
    // absent container, while "mp4" or "mkv" goes through as it is.
    const std::optional<QString> chosenContainer
        = container == QLatin1String("Any") ? std::nullopt : std::optional<QString>(container);
    const QString full = DownloadRules::videoFormatExpression(formatId, quality, chosenContainer);
    QCOMPARE(chosenBy(full, info), chosen);

    const std::optional<QByteArray> narrowed = DownloadMetadata::handedOver(info, formatId, quality);
    // Presence is compared before the value is used. A row that expects a hand-over fails here if
    // none comes, instead of skipping the second run unnoticed.
    QCOMPARE(narrowed.has_value(), handedOver);
    if (narrowed)
        QCOMPARE(
            chosenBy(DownloadRules::handedOverFormatExpression(chosenContainer), *narrowed, Handed::OnStandardInput),
            chosen);
}

void TestDownloadMetadata::handedOverTextIsAsciiWithoutPageAddress()
{
    const QByteArray info = metadata(YOUTUBE_LIKE);
    // The full list has seven formats. With 137 as the probe's choice, the narrowed one is checked
    // below to hold three.
    const std::optional<QByteArray> narrowed = DownloadMetadata::handedOver(info, QStringLiteral("137"), "1080p");
    QVERIFY(narrowed);
    // Plain char may be signed, and then a byte such as 0xC3 is negative and would pass the
    // comparison. The cast to uchar makes it 195, which fails as it must.
    QVERIFY(std::all_of(narrowed->cbegin(), narrowed->cend(), [](char c) { return uchar(c) < 0x80; }));
    const QJsonObject object = QJsonDocument::fromJson(*narrowed).object();
    // Parsing the text back shows that the characters were escaped, not dropped or replaced.
    QCOMPARE(object.value(QStringLiteral("title")).toString(), QStringLiteral("Tëst ☃ 𝄞"));
    QVERIFY(!object.contains(QStringLiteral("webpage_url")));
    // Still the link of the embedded tags.
    QCOMPARE(object.value(QStringLiteral("meta_comment")).toString(), "http://127.0.0.1:9/watch");
    // The audio-only streams and the chosen video stay in their source order; 18, 136, 247 and 248
    // go. The order matters because yt-dlp reads the list from worst to best, so 251 still counts
    // as better than 140.
    QStringList ids;
    for (const QJsonValue &format : object.value(QStringLiteral("formats")).toArray())
        ids << format.toObject().value(QStringLiteral("format_id")).toString();
    QCOMPARE(ids, QStringList({QStringLiteral("140"), QStringLiteral("251"), QStringLiteral("137")}));

    // In turn: JSON null, no text, text that is no JSON, an object without formats, and formats
    // that are an object instead of an array. Each must give an absent value.
    for (const QByteArray &unusable : {QByteArray("null\n"), QByteArray(), QByteArray("not json"),
             QByteArray(R"({"id": "x"})"), QByteArray(R"({"formats": {}})")})
        QVERIFY2(!DownloadMetadata::handedOver(unusable, QStringLiteral("137"), "1080p"), unusable.constData());
    // The probe's choice must be among the formats.
    QVERIFY(!DownloadMetadata::handedOver(info, QStringLiteral("999"), "1080p"));
}

void TestDownloadMetadata::handedOverKeepsPageAddressAtAnyMemberCount_data()
{
    QTest::addColumn<int>("members");
    // A probe of today's yt-dlp has 32 top-level members for a video of one format; adding the
    // link's fields grows the object past its storage at every power of two.
    for (const int members : {31, 32, 33, 63, 64, 128})
        QTest::addRow("%d members", members) << members;
}

// The link has to survive as meta_comment and meta_purl while webpage_url goes, however full the
// object was before those changes.
void TestDownloadMetadata::handedOverKeepsPageAddressAtAnyMemberCount()
{
    QFETCH(int, members);

    // metadata() writes six top-level members, so the row of 31 adds 25 padding fields, field_0 to
    // field_24. The padding keys differ from one another and from the six, so each insert adds
    // exactly one member.
    QJsonObject info = QJsonDocument::fromJson(metadata(YOUTUBE_LIKE)).object();
    for (int padding = 0; info.size() < members; ++padding)
        info.insert(QStringLiteral("field_%1").arg(padding), padding);
    // The rows test exact sizes, so the count is confirmed before the object is written out.
    QCOMPARE(info.size(), members);
    const QByteArray probe = QJsonDocument(info).toJson(QJsonDocument::Compact);

    const std::optional<QByteArray> narrowed = DownloadMetadata::handedOver(probe, QStringLiteral("137"), "1080p");
    QVERIFY(narrowed);
    const QJsonObject object = QJsonDocument::fromJson(*narrowed).object();
    QCOMPARE(object.value(QStringLiteral("meta_comment")).toString(), "http://127.0.0.1:9/watch");
    QCOMPARE(object.value(QStringLiteral("meta_purl")).toString(), "http://127.0.0.1:9/watch");
    QVERIFY(!object.contains(QStringLiteral("webpage_url")));
    // One member leaves (webpage_url) and two come (meta_comment and meta_purl): 32 become 33. The
    // sum also shows that no padding field got lost on the way.
    QCOMPARE(object.size(), members + 1);
}

// The first six rows have a predicted extension, which the test then compares with a real run. The
// last three expect no prediction.
void TestDownloadMetadata::resultExtIsWhatYtDlpMakes_data()
{
    QTest::addColumn<QString>("formats");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("ext"); // empty: not told in advance

    // The trailing ';' lets a row append its video stream directly. Opus stands last and so counts
    // as the better audio.
    const QString audio = QStringLiteral("140,,none,mp4a.40.2,m4a;251,,none,opus,webm;");
    QTest::newRow("VP9 with Opus") << audio + "248,1080,vp09.00.40.08,none,webm"
                                   << "1080p"
                                   << "webm";
    // The stream itself is an mp4, but merged with Opus the result is webm: the codecs decide
    // here, not the extension of the video format.
    QTest::newRow("AV1 in mp4 with Opus") << audio + "399,1080,av01.0.08M.08,none,mp4"
                                          << "1080p"
                                          << "webm";
    // H.264 does not go into webm and the audio is a webm stream, so the merge ends in mkv.
    QTest::newRow("H.264 with Opus") << audio + "137,1080,avc1.640028,none,mp4"
                                     << "1080p"
                                     << "mkv";
    QTest::newRow("H.264 with AAC") << "140,,none,mp4a.40.2,m4a;137,1080,avc1.640028,none,mp4"
                                    << "1080p"
                                    << "mp4";
    QTest::newRow("VP9 with AAC") << "140,,none,mp4a.40.2,m4a;248,1080,vp9,none,webm"
                                  << "1080p"
                                  << "mkv";
    // One format with nothing to merge keeps its own extension.
    QTest::newRow("a plain webm file") << "0,,,,webm"
                                       << "1080p"
                                       << "webm";
    QTest::newRow("a plain mp4 file") << GENERIC_FILE << "1080p" << QString();
    QTest::newRow("combined formats only") << COMBINED_ONLY << "360p" << QString();
    // The probe chooses 18, a format with sound, and the mp4 it carries is still not promised in
    // advance.
    QTest::newRow("closest to 480p: a stream with sound") << YOUTUBE_LIKE << "480p" << QString();
}

// The probe's metadata as the probe has it (with its own selection), the prediction from it, and
// the extension that the real yt-dlp gives the handed-over run.
void TestDownloadMetadata::resultExtIsWhatYtDlpMakes()
{
    QFETCH(QString, formats);
    QFETCH(QString, quality);
    QFETCH(QString, ext);

    QTemporaryFile file;
    const QByteArray info = metadata(formats);
    QVERIFY(file.open() && file.write(info) == info.size() && file.flush());
    // --dump-single-json makes yt-dlp print the metadata without downloading. The output carries
    // what yt-dlp adds itself, so the prediction is tested on a fuller object than the one
    // metadata() builds.
    const YtDlpRun probe = YtDlp::run({QStringLiteral("--no-warnings"), QStringLiteral("--dump-single-json"),
                                          QStringLiteral("--load-info-json"), file.fileName()},
        {});
    QVERIFY2(probe.ok(), probe.standardError.constData());
    const std::optional<QString> formatId = find_best_format_by_resolution(
        formats_from_metadata(JsonFields::parsed(probe.standardOutput).value()), quality, "Any");
    const std::optional<QString> predicted = DownloadMetadata::resultExt(probe.standardOutput, formatId);
    // An absent prediction is compared as an empty text, which is how the table writes it.
    QCOMPARE(predicted.value_or(QString()), ext);
    // For these rows the absence was the whole expectation, so no second run is needed.
    if (!predicted)
        return;

    const std::optional<QByteArray> narrowed = DownloadMetadata::handedOver(probe.standardOutput, formatId, quality);
    QVERIFY(narrowed);
    YtDlp::Options how;
    how.standardInput = *narrowed;
    // The prediction is confirmed by the run it is meant for: narrowed metadata on standard input
    // and the fixed expression, here without a container. With --simulate, %(ext)s is the
    // extension that the merged file would get.
    const YtDlpRun made = YtDlp::run(
        {QStringLiteral("--simulate"), QStringLiteral("--no-warnings"), QStringLiteral("--print"),
            QStringLiteral("%(ext)s"), QStringLiteral("--format"), DownloadRules::handedOverFormatExpression(),
            QStringLiteral("--load-info-json"), QStringLiteral("-")},
        {}, how);
    QVERIFY2(made.ok(), made.standardError.constData());
    QCOMPARE(QString::fromUtf8(made.standardOutput).trimmed(), ext);
}

// The runner needs an event loop but no display. The .moc include after it is required because a
// class with Q_OBJECT is defined in this source file instead of a header.
QTEST_GUILESS_MAIN(TestDownloadMetadata)
#include "test_download_metadata.moc"
