// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_plan.h"
#include "core/download/download_rules.h"
#include "core/download/unfinished_downloads_file.h"
#include "download_test_support.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using OptionalChoice = std::optional<FormatChoice>;
using OptionalProbe = std::optional<VideoFormatDetails>;
using Source = DownloadPlan::Source;
// Checks how a download's inputs become a DownloadPlan and how one plan gives rise to the next.
// The inputs helper packs settings, a chosen format, a proxy and a rate; probedMetadata stands in
// for the JSON a probe returns, and DownloadPlan::make turns both into a plan whose fields and
// command line are compared. Later tests drop steps, switch the source to the address and match
// error texts to steps, and the last one sends a chosen format through the unfinished downloads
// file and plans from what comes back. The metatype declarations let the optionals and Source
// travel through QtTest's data columns.
Q_DECLARE_METATYPE(OptionalChoice)
Q_DECLARE_METATYPE(OptionalProbe)
Q_DECLARE_METATYPE(Source)

namespace {

// The id after "v=" is the one probedMetadata puts in its "id" field, so request and metadata
// describe the same video.
const QString URL = QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk");

// A probe of a video with separate streams of video and audio, in mp4 and webm or in webm alone.
QByteArray probedMetadata(bool webmAlone = false)
{
    // With webmAlone the array holds just 251 and 248, one sound and one picture stream, which is
    // why it can also serve as requested_formats further down.
    QJsonArray formats;
    // Captures formats by reference, so a call changes the array above; "none" as a codec marks
    // the stream kind a format lacks.
    const auto add = [&formats](const char *id, int height, const char *vcodec, const char *acodec, const char *ext) {
        QJsonObject format {{QStringLiteral("format_id"), QLatin1String(id)},
            {QStringLiteral("ext"), QLatin1String(ext)}, {QStringLiteral("vcodec"), QLatin1String(vcodec)},
            {QStringLiteral("acodec"), QLatin1String(acodec)},
            {QStringLiteral("url"), QStringLiteral("http://127.0.0.1:9/") + QLatin1String(id)},
            {QStringLiteral("protocol"), QStringLiteral("http")}};
        // Height 0 stands for a sound stream: the key is left out instead of being written as
        // zero.
        if (height)
            format.insert(QStringLiteral("height"), height);
        formats.append(format);
    };
    if (!webmAlone)
        add("140", 0, "none", "mp4a", "m4a");
    add("251", 0, "none", "opus", "webm");
    if (!webmAlone)
        add("137", 1080, "avc1", "none", "mp4");
    add("248", 1080, "vp9", "none", "webm");
    // The array is copied into info here, so a format added after this statement would not appear
    // in the metadata.
    QJsonObject info {{QStringLiteral("id"), QStringLiteral("abcdefghijk")},
        {QStringLiteral("title"), QStringLiteral("Plan")}, {QStringLiteral("extractor"), QStringLiteral("generic")},
        {QStringLiteral("extractor_key"), QStringLiteral("Generic")}, {QStringLiteral("webpage_url"), URL},
        {QStringLiteral("formats"), formats}};
    // What the probe's own selection took: the video stream with the audio.
    if (webmAlone)
        info.insert(QStringLiteral("requested_formats"), formats);
    return QJsonDocument(info).toJson(QJsonDocument::Compact);
}

// The default proxy is an empty string inside the optional, which is not the same as std::nullopt:
// the first yields "--proxy" with an empty value, the second yields no "--proxy" at all. A rate of
// std::nullopt leaves out "--limit-rate".
DownloadPlanInputs inputs(const SettingsRecord &settings, const OptionalChoice &choice = std::nullopt,
    const std::optional<QString> &proxy = QString(), const std::optional<qint64> &rate = std::nullopt)
{
    // The values are matched to the fields by position. The last folder is the one that shows up
    // in "--paths" as "home:/downloads/.work", not the download folder before it.
    return {DownloadRequest {URL, 0, QStringLiteral("Plan"), QStringLiteral("Plan"), rate, settings, choice},
        {QStringLiteral("--cookies"), QStringLiteral("/tmp/jar.txt")}, proxy, QStringLiteral("/downloads"),
        QStringLiteral("/downloads/.work")};
}

// The value that follows option in options; none when it is not there.
std::optional<QString> valueOf(const QStringList &options, const QString &option)
{
    // Finds the first occurrence only, so a repeated option is judged by its first value.
    const qsizetype at = options.indexOf(option);
    // An option in last place has no value and gives none as well. The explicit optional type is
    // needed because std::nullopt and a QString have no common type for the conditional.
    return at < 0 || at + 1 >= options.size() ? std::nullopt : std::optional<QString>(options.at(at + 1));
}

} // namespace

// QtTest runs the private slots in the order declared and feeds each test from the slot of the
// same name ending in "_data". The class has no fields, so no test depends on what another left
// behind.
class TestDownloadPlan : public QObject
{
    Q_OBJECT

private slots:
    void planOfInputs_data();
    void planOfInputs();
    void sharedOptionsCarryCookiesProxyAndLimit();
    void pictureLeftOutForAFileThatCannotHoldIt();
    void droppedStepAndAddressMakeNewPlans();
    void failedStepIsOneStillPlanned();
    void chosenFormatSurvivesTheUnfinishedDownloadsFile_data();
    void chosenFormatSurvivesTheUnfinishedDownloadsFile();
};

// The first three columns are inputs, the other four the expected plan. Each row has to stream its
// values in exactly this column order and with these types.
void TestDownloadPlan::planOfInputs_data()
{
    QTest::addColumn<SettingsRecord>("settings");
    QTest::addColumn<OptionalChoice>("choice");
    QTest::addColumn<OptionalProbe>("probe");
    QTest::addColumn<bool>("audioOnly");
    QTest::addColumn<QString>("format");
    QTest::addColumn<Source>("source");
    QTest::addColumn<QStringList>("shaping");

    // The label "1080p (Full HD)" ends up as the token "1080p" at the head of the format
    // expression when no probed id is there to replace it.
    const SettingsRecord video = withEntries(SettingsRecord(), {{"preferred_video_quality", "1080p (Full HD)"}});
    const SettingsRecord inMp4 = withEntries(video, {{"preferred_video_format", "mp4"}});
    const SettingsRecord audio
        = withEntries(SettingsRecord(), {{"audio_only", "true"}, {"preferred_audio_format", "mp3"}});
    const VideoFormatDetails probed {QStringLiteral("137"), probedMetadata()};
    // An empty result is still a result: wrapped in OptionalProbe it means the probe ran and chose
    // nothing, while a bare OptionalProbe() means there is no result yet. The rows below get
    // Source::Address for the first and Source::Probe for the second.
    const VideoFormatDetails nothingFound;
    const QString fallback = QStringLiteral("bestvideo+bestaudio/best");

    QTest::newRow("video before the probe") << video << OptionalChoice() << OptionalProbe() << false
                                            << "1080p/" + fallback << Source::Probe << QStringList();
    // The probed id takes the place of the quality token: "137" gives
    // "137+bestaudio/bestvideo+bestaudio/best", and the metadata goes in by standard input.
    QTest::newRow("video, probe chose") << video << OptionalChoice() << OptionalProbe(probed) << false
                                        << "137+bestaudio/" + fallback << Source::StandardInput << QStringList();
    QTest::newRow("video, probe found nothing") << video << OptionalChoice() << OptionalProbe(nothingFound) << false
                                                << "1080p/" + fallback << Source::Address << QStringList();
    // For mp4 each pair is tried with m4a sound first and then with any sound, so a video without
    // m4a sound still matches. The remux rules then turn an mkv, webm or mov result into mp4.
    QTest::newRow("video in mp4, probe chose")
        << inMp4 << OptionalChoice() << OptionalProbe(probed) << false
        << "137+bestaudio[ext=m4a]/137+bestaudio/bestvideo+bestaudio[ext=m4a]/bestvideo+bestaudio/best"
        << Source::StandardInput << QStringList {"--remux-video", "mkv>mp4/webm>mp4/mov>mp4"};
    // Audio settings give Source::Address although there is no probe result: sound alone is not
    // held back for a probe.
    QTest::newRow("audio converted") << audio << OptionalChoice() << OptionalProbe() << true
                                     << "bestaudio[ext=mp3]/bestaudio/best" << Source::Address
                                     << QStringList {"--extract-audio", "--audio-format", "mp3"};
    // The choice replaces the whole expression, so neither "1080p" nor the fallbacks remain, yet
    // the mp4 setting still adds its remux options.
    QTest::newRow("chosen video format keeps the container")
        << inMp4 << OptionalChoice(FormatChoice {"22", false}) << OptionalProbe() << false << "22" << Source::Address
        << QStringList {"--remux-video", "mkv>mp4/webm>mp4/mov>mp4"};
    // A chosen sound format keeps audio mode but drops the mp3 conversion that the same settings
    // ask for in the row "audio converted".
    QTest::newRow("chosen sound format: nothing converted")
        << audio << OptionalChoice(FormatChoice {"140", true}) << OptionalProbe() << true << "140" << Source::Address
        << QStringList();
    // The choice's own audioOnly flag wins over the settings: they say "audio_only", the choice
    // says false, and the plan is a video plan.
    QTest::newRow("chosen picture format in audio mode")
        << audio << OptionalChoice(FormatChoice {"137+140", false}) << OptionalProbe() << false << "137+140"
        << Source::Address << QStringList();
}

void TestDownloadPlan::planOfInputs()
{
    QFETCH(SettingsRecord, settings);
    QFETCH(OptionalChoice, choice);
    QFETCH(OptionalProbe, probe);
    QFETCH(bool, audioOnly);
    QFETCH(QString, format);
    QFETCH(Source, source);
    QFETCH(QStringList, shaping);

    const DownloadPlan plan = DownloadPlan::make(inputs(settings, choice), probe);
    QCOMPARE(plan.audioOnly, audioOnly);
    QCOMPARE(plan.format, format);
    QCOMPARE(plan.source, source);
    QCOMPARE(plan.shaping, shaping);
    // Whether the plan waits is tied to its source alone, so the expected value is derived from
    // that column instead of having one of its own.
    QCOMPARE(plan.awaitsProbe(), source == Source::Probe);
    // Metadata belongs to Source::StandardInput; the other two sources must leave it empty.
    QCOMPARE(plan.metadata.isEmpty(), source == Source::Address || source == Source::Probe);
    // The key names the full expression also for a run handed the metadata.
    QVERIFY(plan.workingFolderKey().contains(QStringLiteral("\n--format\n") + format));
    const QStringList arguments = plan.arguments();
    // The format options have to close the command line. For an Address plan they are two entries,
    // "--format" and the expression, so mid() cuts off the last two arguments for the comparison.
    QVERIFY(arguments.mid(arguments.size() - plan.formatOptions().size()) == plan.formatOptions());
    // A plan still waiting for its probe already has the arguments of a run that reads metadata:
    // "-" makes yt-dlp load the JSON from standard input. The format given there is the
    // handed-over expression for the container, not plan.format, which lives on in the folder key.
    if (source == Source::Probe || source == Source::StandardInput) {
        QCOMPARE(valueOf(arguments, QStringLiteral("--load-info-json")), QStringLiteral("-"));
        QCOMPARE(
            valueOf(arguments, QStringLiteral("--format")), DownloadRules::handedOverFormatExpression(plan.container));
    } else {
        QVERIFY(!arguments.contains(QStringLiteral("--load-info-json")));
        QCOMPARE(valueOf(arguments, QStringLiteral("--format")), format);
    }
    // Checks that the shaping options reach the command line at all; their order was settled by
    // comparing plan.shaping above.
    for (const QString &option : shaping)
        QVERIFY2(arguments.contains(option), qPrintable(option));
}

void TestDownloadPlan::sharedOptionsCarryCookiesProxyAndLimit()
{
    // An empty proxy must appear as an explicit empty value, which tells yt-dlp to connect
    // directly. If the option were absent, valueOf would give std::nullopt and the comparison with
    // QString() would fail.
    const DownloadPlan direct = DownloadPlan::make(inputs(SettingsRecord(), std::nullopt, QString()));
    QCOMPARE(valueOf(direct.options, QStringLiteral("--proxy")), QString());
    QVERIFY(!direct.options.contains(QStringLiteral("--limit-rate")));
    QCOMPARE(valueOf(direct.options, QStringLiteral("--cookies")), QStringLiteral("/tmp/jar.txt"));
    QCOMPARE(valueOf(direct.options, QStringLiteral("--paths")), QStringLiteral("home:/downloads/.work"));
    QCOMPARE(valueOf(direct.options, QStringLiteral("--output")), DownloadRules::outputPattern());

    // The rate of 250000 is passed as plain digits, without a unit suffix.
    const DownloadPlan limited
        = DownloadPlan::make(inputs(SettingsRecord(), std::nullopt, QStringLiteral("socks5://10.0.0.1:1080"), 250000));
    QCOMPARE(valueOf(limited.options, QStringLiteral("--proxy")), QStringLiteral("socks5://10.0.0.1:1080"));
    QCOMPARE(valueOf(limited.options, QStringLiteral("--limit-rate")), QStringLiteral("250000"));
    // Neither the proxy nor the share of the limit decides which files are made.
    QCOMPARE(limited.workingFolderKey(), direct.workingFolderKey());

    // With no proxy value the option is left out, so yt-dlp falls back on its own choice, such as
    // the proxy variables of the environment.
    const DownloadPlan unset = DownloadPlan::make(inputs(SettingsRecord(), std::nullopt, std::nullopt));
    QVERIFY(!unset.options.contains(QStringLiteral("--proxy")));
}

void TestDownloadPlan::pictureLeftOutForAFileThatCannotHoldIt()
{
    // VP9 video merged with Opus makes webm, which holds no cover picture.
    const SettingsRecord settings = withEntries(SettingsRecord(), {{"preferred_video_quality", "1080p (Full HD)"}});
    // The metadata lists webm streams alone and names them as requested_formats, so the plan can
    // tell the container before anything is downloaded.
    const DownloadPlan webm = DownloadPlan::make(inputs(settings), VideoFormatDetails {"248", probedMetadata(true)});
    QCOMPARE(webm.pictureLeftOutFor, QStringLiteral("webm"));
    QVERIFY(webm.thumbnail.options.isEmpty());
    // The step is marked as dropped, not just empty, the same state withoutStep leaves behind.
    QVERIFY(webm.thumbnail.dropped);

    // Same settings, other streams: the picture comes back, so it was the container that removed
    // it and not a setting.
    const DownloadPlan mp4 = DownloadPlan::make(inputs(settings), VideoFormatDetails {"137", probedMetadata()});
    QCOMPARE(mp4.pictureLeftOutFor, std::nullopt);
    QVERIFY(!mp4.thumbnail.options.isEmpty());
    // No sponsor setting is present, so the picture's options are all the step options there are.
    QCOMPARE(mp4.stepOptions(), mp4.thumbnail.options);
}

void TestDownloadPlan::droppedStepAndAddressMakeNewPlans()
{
    // The sponsor step has to be switched on here, while the picture is planned without a setting.
    // Settings store the label of a mode, hence labelOf.
    const SettingsRecord settings = withEntries(SettingsRecord(),
        {{"preferred_video_quality", "1080p (Full HD)"},
            {FileContents::KEY_SPONSOR_SEGMENTS, FileContents::labelOf(FileContents::SponsorMode::Mark)}});
    const DownloadPlan plan = DownloadPlan::make(inputs(settings), VideoFormatDetails {"137", probedMetadata()});
    QVERIFY(!plan.thumbnail.options.isEmpty());
    QVERIFY(!plan.sponsor.options.isEmpty());
    QCOMPARE(plan.source, Source::StandardInput);

    // withoutStep returns a new plan and leaves the source as it was, so the metadata can be
    // handed over again on the next run.
    const DownloadPlan withoutSponsor = plan.withoutStep(DownloadPlan::Step::Sponsor);
    QVERIFY(withoutSponsor.sponsor.options.isEmpty());
    QVERIFY(withoutSponsor.sponsor.dropped);
    QCOMPARE(withoutSponsor.stepOptions(), plan.thumbnail.options);
    QCOMPARE(withoutSponsor.source, Source::StandardInput);
    // The plan it came from is unchanged.
    QVERIFY(!plan.sponsor.dropped);
    // The picture's options come before the sponsor options; this order is part of what is
    // checked.
    QCOMPARE(plan.stepOptions(), plan.thumbnail.options + plan.sponsor.options);

    // Switching to the address is applied to a plan that has already lost a step, to show that the
    // dropped step does not return.
    const DownloadPlan fromAddress = withoutSponsor.fromAddress();
    QCOMPARE(fromAddress.source, Source::Address);
    QVERIFY(fromAddress.metadata.isEmpty());
    // Without metadata the full expression goes back on the command line in place of the
    // handed-over one.
    QCOMPARE(fromAddress.formatOptions(), (QStringList {QStringLiteral("--format"), plan.format}));
    // Neither the dropped step nor the changed source may alter the key, so a repeated run lands
    // in the working folder of the first.
    QCOMPARE(fromAddress.workingFolderKey(), plan.workingFolderKey());
    // Fixes the order of the whole command line: shared options, remaining steps, format. Shaping
    // adds nothing here because no container or conversion is set.
    QCOMPARE(fromAddress.arguments(), plan.options + plan.thumbnail.options + fromAddress.formatOptions());

    const DownloadPlan bare = fromAddress.withoutStep(DownloadPlan::Step::Thumbnail);
    QVERIFY(bare.stepOptions().isEmpty());
    QVERIFY(bare.thumbnail.dropped && bare.sponsor.dropped);
}

void TestDownloadPlan::failedStepIsOneStillPlanned()
{
    const SettingsRecord settings = withEntries(SettingsRecord(),
        {{FileContents::KEY_SPONSOR_SEGMENTS, FileContents::labelOf(FileContents::SponsorMode::Mark)}});
    // An empty probe result leaves the container unknown, and the picture then stays planned;
    // otherwise the first failedStep check would have no step to name.
    const DownloadPlan plan = DownloadPlan::make(inputs(settings), VideoFormatDetails {});
    const QString picture = QStringLiteral("ERROR: Postprocessing: Supported filetypes for thumbnail embedding are: "
                                           "mp3, mkv/mka, ogg/opus/flac, m4a/mp4/m4v/mov");
    const QString sponsor = QStringLiteral("ERROR: Preprocessing: Unable to communicate with SponsorBlock API");
    // Confirms first that the sample texts are recognised by the rules, so that a later mismatch
    // points at failedStep itself.
    QVERIFY(FileContentsRules::isThumbnailFailure(picture));
    QVERIFY(FileContentsRules::isSponsorServerFailure(sponsor));
    QCOMPARE(plan.failedStep(picture), DownloadPlan::Step::Thumbnail);
    QCOMPARE(plan.failedStep(sponsor), DownloadPlan::Step::Sponsor);
    QCOMPARE(plan.failedStep(QStringLiteral("ERROR: HTTP Error 404: Not Found")), std::nullopt);
    // A message about a step already dropped names no step. A caller that drops the failed step
    // and runs again therefore cannot drop the same one twice.
    QCOMPARE(plan.withoutStep(DownloadPlan::Step::Thumbnail).failedStep(picture), std::nullopt);
    QCOMPARE(plan.withoutStep(DownloadPlan::Step::Sponsor).failedStep(sponsor), std::nullopt);
}

void TestDownloadPlan::chosenFormatSurvivesTheUnfinishedDownloadsFile_data()
{
    QTest::addColumn<bool>("olderEntry");
    QTest::newRow("its own field") << false;
    QTest::newRow("older entry: inside the settings") << true;
}

void TestDownloadPlan::chosenFormatSurvivesTheUnfinishedDownloadsFile()
{
    QFETCH(bool, olderEntry);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("unfinished-downloads.json"));
    // Holds a single key, so anything the file adds to the settings on the way shows up when they
    // are compared after reading.
    SettingsRecord settings;
    settings.setText(QStringLiteral("download_directory"), folder.path());
    const FormatChoice choice {QStringLiteral("140"), true};
    QVERIFY(UnfinishedDownloadsFile::write(path, {},
        {{URL, QStringLiteral("Plan"), QStringLiteral("Plan"), std::make_shared<const SettingsRecord>(settings),
            choice}}));
    if (olderEntry) {
        // As a version before the field wrote it: the choice in the job's copy of the settings.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonObject document = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        QJsonArray downloads = document.value(QStringLiteral("downloads")).toArray();
        QJsonObject entry = downloads.first().toObject();
        // Makes sure the field is really there before it is removed; otherwise the older layout
        // would be tested without having been produced.
        QVERIFY(entry.contains(QStringLiteral("chosen_format")));
        entry.remove(QStringLiteral("chosen_format"));
        QJsonObject kept = entry.value(QStringLiteral("settings")).toObject();
        kept.insert(QStringLiteral("job_chosen_format"), choice.expression);
        kept.insert(QStringLiteral("job_chosen_format_audio_only"), choice.audioOnly);
        entry.insert(QStringLiteral("settings"), kept);
        downloads.replace(0, entry);
        document.insert(QStringLiteral("downloads"), downloads);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.write(QJsonDocument(document).toJson()) > 0);
        // Closing writes out what QFile still buffers; read() opens the path on its own and could
        // otherwise find the file incomplete.
        file.close();
    }
    const QList<UnfinishedDownload> read = UnfinishedDownloadsFile::read(path);
    QCOMPARE(read.size(), 1);
    // Both rows must end in the same choice, "140" with audioOnly true, wherever the file kept it.
    QCOMPARE(read.first().chosenFormat, std::optional<FormatChoice>(choice));
    // For the older entry this means that the two "job_" keys were taken out of the settings while
    // reading, so they cannot linger in the resumed job's record.
    QCOMPARE(read.first().settings, settings);
    for (const QString &key : read.first().settings.keys())
        QVERIFY2(!key.startsWith(QLatin1String("job_")), qPrintable(key));
    // The job it resumes plans that very format.
    const DownloadPlan plan
        = DownloadPlan::make({DownloadRequest {read.first().url, 0, read.first().title, read.first().fileName,
                                  std::nullopt, read.first().settings, read.first().chosenFormat},
            {}, QString(), folder.path(), folder.path()});
    // The plan takes the format, audio mode and source from the choice: the settings read back
    // have no "audio_only" entry, and no probe result is passed.
    QCOMPARE(plan.format, choice.expression);
    QVERIFY(plan.audioOnly);
    QCOMPARE(plan.source, Source::Address);
}

// Runs under a QCoreApplication, so no display is needed. The moc include after it is required
// because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDownloadPlan)
#include "test_download_plan.moc"
