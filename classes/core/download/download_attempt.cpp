// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_attempt.h"

#include "core/account/login_cookie_source.h"
#include "core/download/download_disk_check.h"
#include "core/download/download_info_file.h"
#include "core/download/download_progress.h"
#include "core/download/download_rules.h"
#include "core/download/download_working_folder.h"
#include "core/process/diagnostics.h"

#include <QDir>
#include <QFileInfo>

DownloadAttempt::DownloadAttempt(DownloadWorkingFolder &working, const CookieRunArguments &cookies, LineHandler onLine)
    : m_working(working)
    , m_cookies(cookies)
    , m_onLine(std::move(onLine))
{ }

AttemptResult DownloadAttempt::resultOf(const YtDlpFailure &failure)
{
    switch (failure.kind) {
    case YtDlpFailure::Kind::Downloader:
        return AttemptFailed {DownloadFailureKind::Download, failure.message};
    case YtDlpFailure::Kind::Timeout:
        return AttemptFailed {DownloadFailureKind::Network, failure.message};
    case YtDlpFailure::Kind::Interrupted:
        return AttemptStopped {};
    case YtDlpFailure::Kind::NotFound:
    case YtDlpFailure::Kind::Crashed:
        break;
    }
    return AttemptFailed {DownloadFailureKind::Unexpected, failure.message};
}

YtDlp::Options DownloadAttempt::how(const DownloadPlan &plan, const std::shared_ptr<Report> &report) const
{
    YtDlp::Options how;
    how.workingDirectory = plan.directory;
    how.environment = {{DownloadRules::OUTPUT_NAME_VARIABLE, DownloadRules::outputNameValue(plan.fileName)}};
    how.onStdoutLine = [report, onLine = m_onLine](const QByteArray &bytes) {
        const DownloadOutputLine line = DownloadOutputLine::parse(bytes);
        if (line.kind == DownloadOutputLine::Kind::File) {
            report->file = line.text;
        } else if (line.kind == DownloadOutputLine::Kind::Parts) {
            report->parts = FileContentsRules::parseParts(line.text);
        } else {
            if (line.kind == DownloadOutputLine::Kind::Streams) {
                DownloadProgress streams;
                streams.setStreams(line.text);
                report->split = report->split || streams.isSplit();
            }
            if (onLine)
                onLine(line);
        }
    };
    return how;
}

DownloadAttempt::Waiting DownloadAttempt::start(const DownloadPlan &plan) const
{
    auto report = std::make_shared<Report>();
    return {YtDlp::start(plan.arguments(), {}, how(plan, report)), report};
}

AttemptResult DownloadAttempt::run(const DownloadPlan &plan, Waiting waiting) const
{
    // A waiting program has touched nothing yet: it reads its metadata first.
    m_working.prepare(plan.workingFolderKey());
    YtDlpRun run;
    bool givenMetadata = false;
    if (plan.source == DownloadPlan::Source::StandardInput) {
        if (!waiting.process)
            waiting = start(plan);
        givenMetadata = true;
        run = waiting.process->finish(plan.metadata);
        return outcome(plan, run, givenMetadata, *waiting.report);
    }
    const auto report = std::make_shared<Report>();
    if (plan.source == DownloadPlan::Source::InfoFile) {
        const DownloadInfoFile info(plan.metadata);
        givenMetadata = info.in_use();
        run = YtDlp::run(plan.arguments() + info.options(), info.addresses(plan.url), how(plan, report));
    } else {
        run = YtDlp::run(plan.arguments(), {plan.url}, how(plan, report));
    }
    return outcome(plan, run, givenMetadata, *report);
}

AttemptResult DownloadAttempt::outcome(
    const DownloadPlan &plan, const YtDlpRun &run, bool givenMetadata, const Report &report) const
{
    if (givenMetadata && DownloadInfoFile::is_stale(run))
        return AttemptMetadataExpired {};
    if (run.failure && run.failure->kind == YtDlpFailure::Kind::Downloader) {
        const QString errors = run.errors.join(QLatin1Char('\n')) + QLatin1Char('\n') + run.failure->message;
        if (const std::optional<DownloadPlan::Step> step = plan.failedStep(errors))
            return AttemptStepFailed {*step, run.failure->message};
    }
    if (const std::optional<YtDlpFailure> failure = m_cookies.failureOf(run))
        return resultOf(*failure);
    // ffmpeg 5 exits with success when it could not write the end of its file for lack of space,
    // leaving it cut short.
    if ((plan.conversion || plan.container || report.split) && DownloadDiskCheck::isFull(plan.directory))
        return AttemptFailed {DownloadFailureKind::Download,
            DownloadDiskCheck::noSpaceMessage(plan.directory, tr("ffmpeg could not finish writing the file.")), true};
    return placeFiles(plan, report);
}

// yt-dlp that cannot merge (ffmpeg missing) still exits with success and leaves the single
// streams: that is no finished download. A finished file is moved from the working folder to the
// download directory in one step that replaces whatever is under its name there.
AttemptResult DownloadAttempt::placeFiles(const DownloadPlan &plan, const Report &report) const
{
    const QString name = QFileInfo(report.file).fileName();
    if (name.isEmpty() || !m_working.holdsFile(name)) {
        if (m_working.holdsSingleStreams())
            return AttemptFailed {DownloadFailureKind::Download,
                tr("The video and audio streams could not be merged: ffmpeg is needed for that")};
        //: %1: the path of the file yt-dlp named, possibly empty
        return AttemptFailed {
            DownloadFailureKind::Download, tr("yt-dlp reported no finished file (%1)").arg(report.file)};
    }
    if (const std::optional<QString> problem = m_working.moveOut(name))
        return AttemptFailed {DownloadFailureKind::Download, *problem};
    placeSubtitleFiles(plan.directory);
    m_working.remove();
    return AttemptCompleted {QDir(plan.directory).filePath(name), notes(plan, QFileInfo(name).suffix(), report)};
}

// Subtitles saved beside the file (<name>.<language>.srt) follow it out of the working folder.
void DownloadAttempt::placeSubtitleFiles(const QString &directory) const
{
    for (const QString &name : m_working.filesOf(QStringLiteral(".srt"))) {
        if (const std::optional<QString> problem = m_working.moveOut(name))
            printDiagnostic(QStringLiteral("%1 (subtitles in %2)").arg(*problem, QDir::toNativeSeparators(directory)));
    }
}

QStringList DownloadAttempt::notes(const DownloadPlan &plan, const QString &savedExt, const Report &report) const
{
    QStringList notes
        = plan.contentsRules().notes(savedExt, report.parts, plan.thumbnail.dropped, plan.sponsor.dropped);
    // When the file was not saved in the chosen container.
    if (plan.container && savedExt.compare(*plan.container, Qt::CaseInsensitive) != 0)
        //: %1: the container chosen in the preferences, %2: the file name extension it was saved with
        notes.prepend(tr("The service offers no stream that makes a %1 file for this video; it was saved as %2.")
                          .arg(*plan.container, savedExt));
    return notes;
}
