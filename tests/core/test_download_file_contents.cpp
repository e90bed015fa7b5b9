// SPDX-License-Identifier: GPL-3.0-or-later
// What lands in the file besides the streams, with the real yt-dlp and ffmpeg against 127.0.0.1:
// subtitles embedded or beside the file (automatic ones only when asked), the cover picture,
// tags, chapters, sponsor segments marked or removed (a stand-in segment server), the download
// saved all the same when the container or the server cannot serve, and audio kept as it is.
#include "core/process/ytdlp.h"
#include "download_test_support.h"
#include "fixture_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

namespace {

using Entries = QList<QPair<QString, QString>>;

// ffprobe's view of a file: streams, format and chapters.
QJsonObject probe(const QString &path)
{
    // Both streams are told apart here: -v error keeps ffprobe's log to real errors on stderr, and
    // only stdout is parsed. If the program cannot start, times out or prints no JSON, the result
    // is an empty object, from which the helpers below give empty lists, false or 0 instead of
    // crashing.
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"), QStringLiteral("-show_format"),
            QStringLiteral("-show_chapters"), QStringLiteral("-of"), QStringLiteral("json"), path});
    ffprobe.waitForFinished(60000);
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

// Keeps ffprobe's stream order, which callers rely on: subtitle languages are compared as ordered
// lists, and the cover test takes the last video stream.
QJsonArray streamsOf(const QJsonObject &probed, const QString &type)
{
    QJsonArray kept;
    for (const QJsonValue &stream : probed.value(QStringLiteral("streams")).toArray()) {
        if (stream.toObject().value(QStringLiteral("codec_type")).toString() == type)
            kept.append(stream);
    }
    return kept;
}

// A track without a language tag gives an empty string and is not skipped, so an untagged stream
// still shows up in a comparison. The file carries three-letter codes: a track asked for as "en"
// is read back as "eng".
QStringList subtitleLanguages(const QJsonObject &probed)
{
    QStringList languages;
    for (const QJsonValue &stream : streamsOf(probed, QStringLiteral("subtitle")))
        languages
            << stream.toObject().value(QStringLiteral("tags")).toObject().value(QStringLiteral("language")).toString();
    return languages;
}

bool hasAttachedPicture(const QJsonObject &probed)
{
    // A cover picture is stored as a video stream of its own, so counting video streams would not
    // tell it from the clip. Only the attached_pic flag, 1 for a cover and 0 for moving video,
    // separates them.
    for (const QJsonValue &stream : streamsOf(probed, QStringLiteral("video"))) {
        const QJsonObject disposition = stream.toObject().value(QStringLiteral("disposition")).toObject();
        if (disposition.value(QStringLiteral("attached_pic")).toInt() == 1)
            return true;
    }
    return false;
}

// Titles come in file order, one for each chapter; a chapter without a title gives an empty
// string, so the length of the list is still the number of chapters.
QStringList chapterTitles(const QJsonObject &probed)
{
    QStringList titles;
    for (const QJsonValue &chapter : probed.value(QStringLiteral("chapters")).toArray())
        titles << chapter.toObject().value(QStringLiteral("tags")).toObject().value(QStringLiteral("title")).toString();
    return titles;
}

double duration(const QJsonObject &probed)
{
    return probed.value(QStringLiteral("format")).toObject().value(QStringLiteral("duration")).toString().toDouble();
}

// The MD5 of a file's first audio stream's packets as they are: equal only for the same encoding.
QByteArray audioPacketsHash(const QString &path)
{
    QProcess ffmpeg;
    // With -c copy nothing is decoded, so the md5 muxer hashes the encoded packets. The container
    // plays no part in it, which lets the audio of an mp4 be compared with that of an m4a. The
    // hash arrives as one line on stdout, and trimmed() takes off its line end.
    ffmpeg.start(QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-map"),
            QStringLiteral("0:a:0"), QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-f"),
            QStringLiteral("md5"), QStringLiteral("-")});
    ffmpeg.waitForFinished(60000);
    return ffmpeg.readAllStandardOutput().trimmed();
}

QStringList entries(const QString &directory)
{
    // Hidden names are listed too, so a leftover temporary file makes an exact comparison fail.
    // Sorting fixes the order the expected lists must have, for example Video.de.srt before
    // Video.mp4. A directory that does not exist gives an empty list.
    QStringList names = QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// The video page: clip.mp4 (or another file) with English and German subtitle tracks and a
// cover picture.
QString pagePath(const QString &video = QStringLiteral("clip.mp4"))
{
    // coverPicture() reads the v value back out of this address to know which media request to
    // count, so the name of that parameter matters beyond the server. The page's title does not
    // reach the file name, since download() gives the job a title of its own.
    return QStringLiteral("/watch?v=%1&sub=en|en.vtt&sub=de|de.vtt&image=cover.jpg&title=Page").arg(video);
}

// The parts the generic extractor cannot give a local page, merged into the probe's metadata.
const QByteArray TAGS_AND_CHAPTERS
    = R"({"uploader": "Up Loader", "upload_date": "20240105", "description": "What the video is about", "duration": 5.0,
"chapters": [{"start_time": 0, "end_time": 2.5, "title": "One"}, {"start_time": 2.5, "end_time": 5, "title": "Two"}]})";
// The id is the same one that sponsorServer() puts into its address, so change the two together.
const QByteArray AS_SERVICE_VIDEO
    = R"({"extractor_key": "Youtube", "extractor": "youtube", "id": "sponsoredV1", "duration": 5.0})";

} // namespace

// Each row runs one job through download(), which returns the file's path and leaves the whole
// result in m_result. The test then inspects the file with ffprobe and the directory with
// entries(), and reads the tool tip text from m_result.note. A row that needs other metadata calls
// patchMetadata() first, because the job's yt-dlp process takes up the patch when it runs.
class TestDownloadFileContents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void subtitles_data();
    void subtitles();
    void automaticSubtitlesOnlyWhenAsked_data();
    void automaticSubtitlesOnlyWhenAsked();
    void coverPicture_data();
    void coverPicture();
    void tagsAndChapters_data();
    void tagsAndChapters();
    void sponsorSegments_data();
    void sponsorSegments();
    void originalAudioIsNotEncodedAgain_data();
    void originalAudioIsNotEncodedAgain();

private:
    // Runs one job to its end with the job settings plus extra; the completed result's file.
    QString download(const QString &path, const Entries &extra);
    // Makes the probe's metadata carry patch (through the info-patch-yt-dlp fixture).
    void patchMetadata(const QByteArray &patch);
    QString sponsorServer(double start, double end) const;

    // One server serves all rows, and its list of requests keeps growing, so a test that counts
    // requests must compare the number before with the number after.
    std::unique_ptr<FixtureServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_downloads;
    // Filled only by a download that completed; init() empties it so that a note from an earlier
    // row cannot be taken for this one's.
    DownloadResult m_result;
    // Lent to each job by address. cleanup() expects all 4 places back, so a job that ends without
    // releasing its place fails the row.
    QSemaphore m_semaphore {4};
    LoginState m_login;
};

void TestDownloadFileContents::initTestCase()
{
    m_server = std::make_unique<FixtureServer>();
    // When this check fails, Qt Test runs none of the test functions, so they can use m_server
    // without checking it again.
    QVERIFY(m_server->isRunning());
}

void TestDownloadFileContents::init()
{
    // Runs before each data row. Assigning the new directory destroys the old one together with
    // its files, so entries() sees the output of the current row alone.
    m_dir = std::make_unique<QTemporaryDir>();
    m_downloads = QDir(m_dir->path()).filePath(QStringLiteral("downloads"));
    m_result = {};
    // The program override and the environment variable belong to the whole process and would
    // outlast a row that set them. They are cleared here and again in cleanup(), which Qt Test
    // also calls after a failed row.
    YtDlp::setProgramOverride(QString());
    qunsetenv("VELMORA_INFO_PATCH");
}

void TestDownloadFileContents::cleanup()
{
    YtDlp::setProgramOverride(QString());
    qunsetenv("VELMORA_INFO_PATCH");
    QCOMPARE(m_semaphore.available(), 4);
}

void TestDownloadFileContents::patchMetadata(const QByteArray &patch)
{
    // The patch lies beside the downloads directory, not in it, since the tests compare the exact
    // list of files in there.
    const QString file = QDir(m_dir->path()).filePath(QStringLiteral("patch.json"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(patch);
    // Closing flushes the buffered bytes; without it another process could read an empty or
    // partial file.
    out.close();
    // Child processes take a copy of the environment when they start, so this must happen before
    // download() starts the job. encodeName() gives the path in the bytes the file system uses.
    qputenv("VELMORA_INFO_PATCH", QFile::encodeName(file));
    YtDlp::setProgramOverride(fixturePath(QStringLiteral("info-patch-yt-dlp")));
}

QString TestDownloadFileContents::sponsorServer(double start, double end) const
{
    // Whole seconds are written without a fraction: 2.0 and 3.0 give
    // /sponsorblock/sponsoredV1/sponsor/2/3.
    return m_server->url(QStringLiteral("/sponsorblock/sponsoredV1/sponsor/%1/%2").arg(start).arg(end));
}

QString TestDownloadFileContents::download(const QString &path, const Entries &extra)
{
    // The fixed title is why the expected names in this class all begin with "Video". The extra
    // settings are handed to jobSettings() together with the download directory.
    DownloadThread job(
        m_server->url(path), 0, QStringLiteral("Video"), &m_semaphore, &m_login, jobSettings(m_downloads, extra));
    // The reports are attached before start(), so that nothing the job emits early is missed.
    JobReports reports(&job);
    job.start();
    if (!finish(job, 180000))
        qWarning("job did not end");
    // Exactly one result, and a completed one, counts as success; none, several or a failed one
    // gives an empty path, which each caller checks first. value(0) is used because the list of
    // errors may be empty, where first() would not be allowed.
    if (reports.results.size() != 1 || !reports.results.first().completed()) {
        qWarning("not completed: %s", qPrintable(reports.errors().value(0).message));
        return QString();
    }
    m_result = reports.results.first();
    return m_result.file;
}

void TestDownloadFileContents::subtitles_data()
{
    QTest::addColumn<Entries>("settings");
    // A row that names no subtitles_placement expects the tracks inside a video file. The order of
    // the languages counts, as the lists are compared whole.
    QTest::addColumn<QStringList>("embedded"); // the languages of the file's subtitle streams
    QTest::addColumn<QStringList>("beside"); // the files in the download directory
    QTest::addColumn<QString>("note"); // a part of the tool tip; empty: none

    QTest::newRow("English embedded") << Entries {{"subtitles", "en"}} << QStringList {"eng"}
                                      << QStringList {"Video.mp4"} << QString();
    // The blanks around and between the codes are deliberate: they must not become part of a
    // language name, and both tracks are expected.
    QTest::newRow("two embedded") << Entries {{"subtitles", " en, de "}} << QStringList {"eng", "deu"}
                                  << QStringList {"Video.mp4"} << QString();
    QTest::newRow("all embedded") << Entries {{"subtitles", "all"}} << QStringList {"eng", "deu"}
                                  << QStringList {"Video.mp4"} << QString();
    QTest::newRow("beside as SRT") << Entries {{"subtitles", "de"}, {"subtitles_placement", "Save beside the file"}}
                                   << QStringList {} << QStringList {"Video.de.srt", "Video.mp4"} << QString();
    QTest::newRow("none of the wanted languages: saved, and said")
        << Entries {{"subtitles", "fr, it"}} << QStringList {} << QStringList {"Video.mp4"}
        << "The video has no subtitles in fr, it";
    QTest::newRow("none asked") << Entries {{"subtitles", ""}} << QStringList {} << QStringList {"Video.mp4"}
                                << QString();
    // No separate subtitle file appears in place of the embedded one: the mp3 stands alone, and
    // the note is what tells the user.
    QTest::newRow("audio: never embedded")
        << Entries {{"subtitles", "en"}, {"audio_only", "true"}, {"preferred_audio_format", "mp3"}} << QStringList {}
        << QStringList {"Video.mp3"} << "never embedded in audio files";
    QTest::newRow("audio: beside") << Entries {{"subtitles", "en"}, {"subtitles_placement", "Save beside the file"},
        {"audio_only", "true"}, {"preferred_audio_format", "mp3"}}
                                   << QStringList {} << QStringList {"Video.en.srt", "Video.mp3"} << QString();
}

void TestDownloadFileContents::subtitles()
{
    QFETCH(Entries, settings);
    QFETCH(QStringList, embedded);
    QFETCH(QStringList, beside);
    QFETCH(QString, note);

    const QString file = download(pagePath(), settings);
    QVERIFY(!file.isEmpty());
    // The whole list is compared, so a leftover .vtt source or partial file fails the row just as
    // a missing .srt does.
    QCOMPARE(entries(m_downloads), beside);
    QCOMPARE(subtitleLanguages(probe(file)), embedded);
    for (const QString &name : std::as_const(beside)) {
        if (!name.endsWith(QLatin1String(".srt")))
            continue;
        QFile srt(QDir(m_downloads).filePath(name));
        QVERIFY(srt.open(QIODevice::ReadOnly));
        const QByteArray text = srt.readAll();
        // SRT writes milliseconds after a comma where WebVTT uses a dot, so this match shows that
        // the track was converted and not merely renamed.
        QVERIFY2(text.contains("00:00:00,500 --> 00:00:02,000"), text.constData());
        QVERIFY(text.contains(name.contains(QLatin1String(".de.")) ? "Hallo" : "Hello"));
    }
    // An empty expectation is checked for equality, because contains() with an empty text is true
    // for any note and would let an unwanted one through.
    if (note.isEmpty())
        QCOMPARE(m_result.note, QString());
    else
        QVERIFY2(m_result.note.contains(note), qPrintable(m_result.note));
}

void TestDownloadFileContents::automaticSubtitlesOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QStringList>("embedded");
    QTest::newRow("not asked") << false << QStringList {"eng"};
    // Both rows ask for "en, fr" and get the same patched metadata, so the setting alone decides
    // whether the French track joins the English one.
    QTest::newRow("asked") << true << QStringList {"eng", "fra"};
}

void TestDownloadFileContents::automaticSubtitlesOnlyWhenAsked()
{
    QFETCH(bool, automatic);
    QFETCH(QStringList, embedded);
    // English written by people; French made by the service (the German track read as French).
    patchMetadata(QStringLiteral(R"({"automatic_captions": {"fr": [{"url": "%1", "ext": "vtt"}]}})")
                      .arg(m_server->url(QStringLiteral("/de.vtt")))
                      .toUtf8());
    const QString file
        = download(pagePath(), {{"subtitles", "en, fr"}, {"subtitles_automatic", automatic ? "true" : "false"}});
    QVERIFY(!file.isEmpty());
    // German is on the page but was not asked for, so "deu" must not appear in either row.
    QCOMPARE(subtitleLanguages(probe(file)), embedded);
}

void TestDownloadFileContents::coverPicture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Entries>("settings");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("note");

    // Rows that need more settings append to this list with +, which leaves the list itself
    // unchanged.
    const Entries on {{"embed_thumbnail", "true"}};
    QTest::newRow("mp4 video") << pagePath() << on << "mp4" << true << QString();
    QTest::newRow("mp3 cover") << pagePath() << on + Entries {{"audio_only", "true"}, {"preferred_audio_format", "mp3"}}
                               << "mp3" << true << QString();
    QTest::newRow("off") << pagePath() << Entries {{"embed_thumbnail", "false"}} << "mp4" << false << QString();
    // yt-dlp would fail a webm file's picture after the transfer: the probe tells the file's
    // container, and the picture is not asked for.
    QTest::newRow("webm: saved without, and said")
        << pagePath(QStringLiteral("clip.webm")) << on << "webm" << false << "could not be embedded in the webm file";
    // Known before the download: not even asked for.
    QTest::newRow("wav: saved without, and said")
        << pagePath() << on + Entries {{"audio_only", "true"}, {"preferred_audio_format", "wav"}} << "wav" << false
        << "A wav file cannot hold a cover picture";
}

void TestDownloadFileContents::coverPicture()
{
    QFETCH(QString, path);
    QFETCH(Entries, settings);
    QFETCH(QString, extension);
    QFETCH(bool, picture);
    QFETCH(QString, note);

    // Counts the requests logged so far whose path begins with prefix. The log holds those of
    // earlier rows too, hence the counts taken before the download and subtracted after it.
    const auto requestsOf = [this](const QString &prefix) {
        const QList<QJsonObject> requests = m_server->requests();
        return std::count_if(requests.cbegin(), requests.cend(), [&prefix](const QJsonObject &request) {
            return request.value(QStringLiteral("path")).toString().startsWith(prefix);
        });
    };
    // For /watch?v=clip.webm&... this gives clip.webm, so the transfers counted are those whose
    // path begins with /clip.webm.
    const QString video = QUrlQuery(QUrl(path).query()).queryItemValue(QStringLiteral("v"));
    const qsizetype pagesBefore = requestsOf(QStringLiteral("/watch"));
    const qsizetype transfersBefore = requestsOf(QLatin1Char('/') + video);
    const QString file = download(path, settings);
    QVERIFY(!file.isEmpty());
    QCOMPARE(entries(m_downloads), QStringList {QStringLiteral("Video.") + extension});
    // One extraction and one transfer, whatever the container (yt-dlp's generic extractor reads
    // the page twice, also in a single run from the address, as the audio rows make).
    QCOMPARE(requestsOf(QStringLiteral("/watch")) - pagesBefore, 2);
    // A second transfer would mean that the media was fetched again, for instance to save it
    // without the picture after a first try had failed.
    QCOMPARE(requestsOf(QLatin1Char('/') + video) - transfersBefore, 1);
    const QJsonObject probed = probe(file);
    QCOMPARE(hasAttachedPicture(probed), picture);
    if (picture) {
        // In the mp4 the clip's own video stream comes first and the cover after it, so last()
        // finds the cover there as well as in the mp3, where it is the only video stream. ffprobe
        // calls a JPEG picture mjpeg.
        const QJsonObject cover = streamsOf(probed, QStringLiteral("video")).last().toObject();
        QCOMPARE(cover.value(QStringLiteral("codec_name")).toString(), "mjpeg");
        QCOMPARE(cover.value(QStringLiteral("width")).toInt(), 320);
    }
    if (note.isEmpty())
        QCOMPARE(m_result.note, QString());
    else
        QVERIFY2(m_result.note.contains(note), qPrintable(m_result.note));
}

void TestDownloadFileContents::tagsAndChapters_data()
{
    QTest::addColumn<Entries>("settings");
    QTest::addColumn<bool>("tags");
    QTest::addColumn<QStringList>("chapters");
    QTest::newRow("both") << Entries {{"embed_metadata", "true"}, {"embed_chapters", "true"}} << true
                          << QStringList {"One", "Two"};
    QTest::newRow("tags alone") << Entries {{"embed_metadata", "true"}, {"embed_chapters", "false"}} << true
                                << QStringList {};
    QTest::newRow("chapters alone") << Entries {{"embed_metadata", "false"}, {"embed_chapters", "true"}} << false
                                    << QStringList {"One", "Two"};
    QTest::newRow("neither") << Entries {{"embed_metadata", "false"}, {"embed_chapters", "false"}} << false
                             << QStringList {};
}

void TestDownloadFileContents::tagsAndChapters()
{
    QFETCH(Entries, settings);
    QFETCH(bool, tags);
    QFETCH(QStringList, chapters);

    // Must come before download(): the uploader, date, description and chapters checked below
    // exist only in this patch.
    patchMetadata(TAGS_AND_CHAPTERS);
    const QString file = download(QStringLiteral("/clip.mp4"), settings);
    QVERIFY(!file.isEmpty());
    const QJsonObject probed = probe(file);
    const QJsonObject found
        = probed.value(QStringLiteral("format")).toObject().value(QStringLiteral("tags")).toObject();
    // The artist tag, which yt-dlp fills from the uploader, decides whether tags were written at
    // all. The title would be a poorer sign, as a file can bring one along from its source.
    QCOMPARE(found.contains(QStringLiteral("artist")), tags);
    if (tags) {
        // The tag holds the title yt-dlp found for the address, not the "Video" that the job was
        // given for the file name.
        QCOMPARE(found.value(QStringLiteral("title")).toString(), "clip");
        QCOMPARE(found.value(QStringLiteral("artist")).toString(), "Up Loader");
        QCOMPARE(found.value(QStringLiteral("date")).toString(), "20240105");
        QCOMPARE(found.value(QStringLiteral("description")).toString(), "What the video is about");
        // yt-dlp stores the address of the page in the comment tag; here that is the address of
        // the clip itself.
        QCOMPARE(found.value(QStringLiteral("comment")).toString(), m_server->url(QStringLiteral("/clip.mp4")));
    }
    QCOMPARE(chapterTitles(probed), chapters);
    QCOMPARE(m_result.note, QString());
}

void TestDownloadFileContents::sponsorSegments_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("serviceVideo");
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<QStringList>("chapters");
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("note");
    // The segment from 2 to 3 seconds cuts the 5 second clip into three chapters: 0 to 2, 2 to 3
    // and 3 to 5. The parts around the segment both carry the video's title, and the length stays
    // at 5.
    QTest::newRow("marked as chapters") << "Mark as chapters" << true << true
                                        << QStringList {"clip", "[SponsorBlock]: Sponsor", "clip"} << 5.0 << QString();
    // Taking out the second between 2 and 3 leaves 5 - 1 = 4 seconds.
    QTest::newRow("removed") << "Remove" << true << true << QStringList {} << 4.0 << QString();
    // The server offers a segment of the sponsor category alone while this row asks for intro and
    // outro, so nothing may be cut and there is nothing to tell.
    QTest::newRow("not in the categories") << "Remove" << true << true << QStringList {} << 5.0 << QString();
    QTest::newRow("not a service video: said")
        << "Remove" << false << true << QStringList {} << 5.0 << "known for YouTube videos only";
    // This row and the next differ only in the mode, and the note must say which of the two was
    // not done: marking or removing.
    QTest::newRow("server down: saved unmarked, and said") << "Mark as chapters" << true << false << QStringList {}
                                                           << 5.0 << "could not be reached; no segments were marked";
    QTest::newRow("server down: saved uncut, and said")
        << "Remove" << true << false << QStringList {} << 5.0 << "could not be reached; no segments were removed";
}

void TestDownloadFileContents::sponsorSegments()
{
    QFETCH(QString, mode);
    QFETCH(bool, serviceVideo);
    QFETCH(bool, serverUp);
    QFETCH(QStringList, chapters);
    QFETCH(double, length);
    QFETCH(QString, note);

    if (serviceVideo)
        patchMetadata(AS_SERVICE_VIDEO);
    // A port nothing listens on stands for a server out of reach.
    const QString server = serverUp ? sponsorServer(2.0, 3.0) : QStringLiteral("http://127.0.0.1:1");
    // The row is recognised by its name, so renaming it in the data function means changing this
    // text too.
    const bool inCategories = QTest::currentDataTag() != QLatin1String("not in the categories");
    // Chapter embedding is off, so chapters found in the file can come only from the marked
    // segments.
    const QString file = download(QStringLiteral("/clip.mp4"),
        {{"sponsor_segments", mode}, {"sponsor_categories", inCategories ? "sponsor, intro" : "intro, outro"},
            {"sponsor_segment_server", server}, {"embed_chapters", "false"}});
    QVERIFY(!file.isEmpty());
    const QJsonObject probed = probe(file);
    QCOMPARE(chapterTitles(probed), chapters);
    // Within two frames of 25 per second.
    QVERIFY2(qAbs(duration(probed) - length) <= 0.08, qPrintable(QString::number(duration(probed))));
    if (note.isEmpty())
        QCOMPARE(m_result.note, QString());
    else
        QVERIFY2(m_result.note.contains(note), qPrintable(m_result.note));
    // A row without the service's metadata, or with the server out of reach, sends no such request
    // to this server. contains() is used because the address from sponsorServer() puts its own
    // path in front of the API's.
    if (serviceVideo && serverUp) {
        bool asked = false;
        for (const QJsonObject &request : m_server->requests())
            asked |= request.value(QStringLiteral("path")).toString().contains(QLatin1String("/api/skipSegments/"));
        QVERIFY(asked);
    }
}

void TestDownloadFileContents::originalAudioIsNotEncodedAgain_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("source");
    QTest::newRow("audio file") << "/audio.m4a"
                                << "audio.m4a";
    QTest::newRow("audio of a video") << "/clip.mp4"
                                      << "clip.mp4";
}

void TestDownloadFileContents::originalAudioIsNotEncodedAgain()
{
    QFETCH(QString, path);
    QFETCH(QString, source);

    // The literals join before QStringLiteral sees them, so VELMORA_TEST_MEDIA must expand to a
    // string literal.
    const QString original = QStringLiteral(VELMORA_TEST_MEDIA "/") + source;
    // A bit rate below the source's would apply to an encoding; the original has none.
    const QString file = download(path,
        {{"audio_only", "true"}, {"preferred_audio_format", "original (no conversion)"},
            {"preferred_audio_quality", "64 kbps"}});
    QVERIFY(!file.isEmpty());
    // Both sources end up as m4a: the video's AAC track is moved to an audio container and its
    // picture stream is dropped, as the next check shows.
    QCOMPARE(entries(m_downloads), QStringList {"Video.m4a"});
    const QJsonObject probed = probe(file);
    QCOMPARE(streamsOf(probed, QStringLiteral("video")).size(), 0);
    const QJsonObject audio = streamsOf(probed, QStringLiteral("audio")).first().toObject();
    const QJsonObject sourceAudio = streamsOf(probe(original), QStringLiteral("audio")).first().toObject();
    QCOMPARE(audio.value(QStringLiteral("codec_name")).toString(), "aac");
    // Compared as ffprobe gave them. An encoding at the 64 kbps asked for would show a different
    // rate here.
    QCOMPARE(audio.value(QStringLiteral("bit_rate")), sourceAudio.value(QStringLiteral("bit_rate")));
    // The strictest check of the three: even a new AAC encoding at the same bit rate would give
    // other packets and so another hash.
    QCOMPARE(audioPacketsHash(file), audioPacketsHash(original));
}

// Creates a QCoreApplication, so the test runs without a display while the jobs' processes and
// signals still have an application object.
QTEST_GUILESS_MAIN(TestDownloadFileContents)
#include "test_download_file_contents.moc"
