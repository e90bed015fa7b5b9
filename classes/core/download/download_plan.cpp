// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_plan.h"

#include "core/download/download_metadata.h"
#include "core/download/download_rules.h"

namespace {

// The options of every run of the job but the optional steps, the format and how it is given the
// video.
QStringList sharedOptions(const DownloadPlanInputs &inputs)
{
    QStringList options = DownloadRules::downloadOptions(inputs.cookieOptions, inputs.proxy);
    // yt-dlp never touches the download directory itself: it finishes the file in the working
    // folder, and the job moves it under its final name.
    options << QStringLiteral("--paths") << QStringLiteral("home:") + inputs.workingPath << QStringLiteral("--output")
            << DownloadRules::outputPattern();
    // The sources of a merge or conversion stay until the job is done with the working folder:
    // while they hold their space, a full disk after ffmpeg's run still shows.
    options << QStringLiteral("--keep-video");
    // Not part of the working folder's key: a run under another share resumes the same files.
    if (inputs.request.rateLimit)
        options << QStringLiteral("--limit-rate") << QString::number(*inputs.request.rateLimit);
    return options;
}

// The container or audio conversion, and the options that ask for it. A chosen sound-only format
// is taken as it is offered.
void chooseShape(DownloadPlan &plan, const DownloadRequest &request)
{
    const SettingsRecord &settings = request.settings;
    if (plan.audioOnly && !request.chosenFormat) {
        plan.conversion = DownloadRules::audioConversion(settings);
        if (plan.conversion) {
            plan.shaping << QStringLiteral("--extract-audio") << QStringLiteral("--audio-format") << *plan.conversion;
            plan.shaping += DownloadRules::audioQualityOptions(settings);
        }
    } else if (!plan.audioOnly) {
        plan.container = DownloadRules::chosenContainer(DownloadRules::videoContainerToken(settings));
        plan.shaping += DownloadRules::containerOptions(plan.container);
    }
}

// A video's format from the probe's choice, and how the run is given the probe's metadata.
void chooseVideo(DownloadPlan &plan, const SettingsRecord &settings, const std::optional<VideoFormatDetails> &probe)
{
    const QString quality = DownloadRules::videoQualityToken(settings);
    plan.format = DownloadRules::videoFormatExpression(probe ? probe->formatId : std::nullopt, quality, plan.container);
    if (!probe) {
        plan.source = DownloadPlan::Source::Probe;
        return;
    }
    // yt-dlp fails the whole run, after the transfer and the merge, on a cover picture that the
    // file cannot hold (webm, which the service's VP9 and Opus streams make when any container
    // will do). When the probe tells that the file will be such, the picture is left out.
    if (!plan.container && !plan.thumbnail.options.isEmpty()) {
        const std::optional<QString> ext = DownloadMetadata::resultExt(probe->probeJson, probe->formatId);
        if (ext && !FileContentsRules::canHoldThumbnail(*ext)) {
            plan = plan.withoutStep(DownloadPlan::Step::Thumbnail);
            plan.pictureLeftOutFor = ext;
        }
    }
    if (const std::optional<QByteArray> narrowed
        = DownloadMetadata::handedOver(probe->probeJson, probe->formatId, quality)) {
        plan.source = DownloadPlan::Source::StandardInput;
        plan.metadata = *narrowed;
    } else if (!probe->probeJson.isEmpty()) {
        plan.source = DownloadPlan::Source::InfoFile;
        plan.metadata = probe->probeJson;
    }
}

} // namespace

DownloadPlan DownloadPlan::make(const DownloadPlanInputs &inputs, const std::optional<VideoFormatDetails> &probe)
{
    const DownloadRequest &request = inputs.request;
    const SettingsRecord &settings = request.settings;
    DownloadPlan plan;
    plan.url = request.url;
    plan.fileName = request.fileName;
    plan.directory = inputs.directory;
    // A format chosen for this video decides alone whether it is a picture or sound alone.
    plan.audioOnly
        = request.chosenFormat ? request.chosenFormat->audioOnly : settings.flag(QStringLiteral("audio_only"), false);
    chooseShape(plan, request);
    plan.options = sharedOptions(inputs) + plan.shaping;
    // What goes into the file besides the streams changes only the finished file, never the
    // transfers: it stays out of the working folder's key, so partial files resume whatever it is.
    plan.contents = FileContents::fromSettings(settings);
    const FileContentsRules contents = plan.contentsRules();
    plan.options += contents.baseOptions();
    plan.thumbnail.options = contents.thumbnailOptions();
    plan.sponsor.options = contents.sponsorOptions();
    if (request.chosenFormat)
        plan.format = request.chosenFormat->expression;
    else if (plan.audioOnly)
        plan.format = DownloadRules::audioFormatExpression(settings);
    else
        chooseVideo(plan, settings, probe);
    return plan;
}

DownloadPlan DownloadPlan::withoutStep(Step step) const
{
    DownloadPlan amended = *this;
    OptionalStep &left = step == Step::Thumbnail ? amended.thumbnail : amended.sponsor;
    left.options.clear();
    left.dropped = true;
    return amended;
}

DownloadPlan DownloadPlan::fromAddress() const
{
    DownloadPlan amended = *this;
    amended.source = Source::Address;
    amended.metadata.clear();
    return amended;
}

QStringList DownloadPlan::arguments() const
{
    return options + stepOptions() + formatOptions();
}

QStringList DownloadPlan::stepOptions() const
{
    return thumbnail.options + sponsor.options;
}

QStringList DownloadPlan::formatOptions() const
{
    // A run that reads its metadata from its standard input is started before the probe has
    // chosen: its expression picks the probe's choice from the narrowed metadata.
    if (source == Source::Probe || source == Source::StandardInput)
        return {QStringLiteral("--format"), DownloadRules::handedOverFormatExpression(container),
            QStringLiteral("--load-info-json"), QStringLiteral("-")};
    return {QStringLiteral("--format"), format};
}

QString DownloadPlan::workingFolderKey() const
{
    return (QStringList {url, fileName, QStringLiteral("--format"), format} + shaping).join(QLatin1Char('\n'));
}

// A cover picture that the container refused, or a segment server out of reach, fails the whole
// run in yt-dlp; each is left out once at most.
std::optional<DownloadPlan::Step> DownloadPlan::failedStep(const QString &errors) const
{
    if (!sponsor.options.isEmpty() && FileContentsRules::isSponsorServerFailure(errors))
        return Step::Sponsor;
    if (!thumbnail.options.isEmpty() && FileContentsRules::isThumbnailFailure(errors))
        return Step::Thumbnail;
    return std::nullopt;
}

FileContentsRules DownloadPlan::contentsRules() const
{
    return FileContentsRules(
        contents, audioOnly, audioOnly ? FileContentsRules::audioConversionExt(conversion) : container);
}
