// SPDX-License-Identifier: GPL-3.0-or-later
#include "download_thread.h"

#include "core/account/login_cookie_source.h"
#include "core/download/download_disk_check.h"
#include "core/download/download_rules.h"
#include "core/download/download_working_folder.h"
#include "core/download/downloaded_files.h"
#include "core/download/file_naming.h"
#include "core/download/progress_reporter.h"
#include "core/download/progress_text.h"
#include "core/process/diagnostics.h"
#include "utils.h"

#include <QDir>
#include <QSemaphore>

namespace {

// The result crosses to the thread that owns the queue.
const bool metatypesRegistered = [] {
    qRegisterMetaType<DownloadResult>();
    return true;
}();

} // namespace

QString DownloadThread::failureText(FailureKind kind)
{
    // In the order of FailureKind.
    static const char *const texts[] = {
        //: The progress cell of a download that yt-dlp failed
        QT_TR_NOOP("Download error"),
        //: The progress cell of a download whose connection timed out
        QT_TR_NOOP("Network error"),
        //: The progress cell of a download that failed for another reason (yt-dlp missing or crashed)
        QT_TR_NOOP("Unexpected error"),
    };
    return tr(texts[int(kind)]);
}

DownloadThread::DownloadThread(
    const DownloadRequest &request, QSemaphore *semaphore, const LoginState *loginState, QObject *parent)
    : QThread(parent)
    , url(request.url)
    , index(request.index)
    , title(request.title)
    , file_name(request.fileName.isEmpty() ? FileNaming::fileName(request.title, request.url) : request.fileName)
    , rate_limit(request.rateLimit)
    , user_settings(request.settings)
    , chosen_format(request.chosenFormat)
    , m_semaphore(semaphore)
    , m_login_state(loginState)
{
    Q_UNUSED(metatypesRegistered);
}

DownloadThread::DownloadThread(const QString &url, int index, const QString &title, QSemaphore *semaphore,
    const LoginState *loginState, const SettingsRecord &settings, QObject *parent)
    : DownloadThread(DownloadRequest {url, index, title, QString(), std::nullopt, settings, std::nullopt}, semaphore,
        loginState, parent)
{ }

DownloadThread::~DownloadThread() = default;

QString DownloadThread::sanitize_filename(const QString &filename)
{
    return FileNaming::sanitized(filename);
}

bool DownloadThread::is_download_complete(const QString &filepath)
{
    return DownloadedFiles().isComplete(filepath);
}

void DownloadThread::run()
{
    if (!acquirePermit()) {
        printDiagnostic(QStringLiteral("Download stopped for %1 before it began").arg(url));
        emit jobFinished(DownloadResult::stoppedAt(index));
        return;
    }
    DownloadResult result = DownloadResult::stoppedAt(index);
    // Whatever fails below the job's own checks (a resolution token that is no number, memory)
    // still ends it with a result. The working folder's lock goes with download(), before the
    // permit.
    try {
        result = download();
    } catch (const std::exception &error) {
        result = failureResult(failureText(FailureKind::Unexpected),
            QStringLiteral("An unexpected error occurred for %1: %2"), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        result = failureResult(failureText(FailureKind::Unexpected),
            QStringLiteral("An unexpected error occurred for %1: %2"), tr("unknown failure"));
    }
    // The one release of the permit, on every path, before the job's result.
    m_semaphore->release();
    emit jobFinished(result);
}

// Waits for a permit; gives up (false) when the job is asked to stop first.
bool DownloadThread::acquirePermit()
{
    while (!m_semaphore->tryAcquire(1, 100)) {
        if (isInterruptionRequested())
            return false;
    }
    return true;
}

DownloadResult DownloadThread::download()
{
    const std::optional<QString> directory = user_settings.text(QStringLiteral("download_directory"));
    if (!directory)
        return failed({FailureKind::Unexpected, tr("no download directory is set")}, QString(), nullptr);
    // yt-dlp runs inside the download directory, which must therefore exist first.
    const QString home = QDir(directory->isEmpty() ? QStringLiteral(".") : *directory).absolutePath();
    if (!QDir().mkpath(home))
        return failed(
            {FailureKind::Download, tr("The download directory %1 cannot be created").arg(home)}, QString(), nullptr);
    // Refused before anything runs when it is not Velmora's own folder: a link planted under its
    // name by someone who may write to a shared download directory must lead nowhere.
    DownloadWorkingFolder working(home, FileNaming::workingFolderName(url), file_name);
    if (const std::optional<QString> problem = working.open())
        return failed({FailureKind::Download, *problem}, home, nullptr);

    // The login state as it is now that the permit is granted, not when the job was created; the
    // cookie source as the job's preferences name it.
    const LoginState::Snapshot login = m_login_state ? m_login_state->snapshot() : LoginState::Snapshot {};
    const CookieRunArguments cookies(AccountCookies(CookieSource::fromSettings(user_settings), login));
    if (cookies.problem())
        return failed({FailureKind::Download, *cookies.problem()}, home, &working);
    // The job's own choice, also when it is none: "" makes yt-dlp connect directly.
    const DownloadPlanInputs inputs {
        DownloadRequest {url, index, title, file_name, rate_limit, user_settings, chosen_format}, cookies.options(),
        DownloadRules::proxyAddress(user_settings).value_or(QString()), home, working.pathForChildren()};

    DownloadPlan plan = DownloadPlan::make(inputs);
    ProgressReporter progress(plan.audioOnly,
        [this](const QString &percent, const QString &details, std::optional<double> speed, std::optional<double> eta) {
            dl_hook({QStringLiteral("downloading"), percent, details, speed, eta});
        });
    const DownloadAttempt attempt(working, cookies,
        [&progress, &plan](const DownloadOutputLine &line) { progress.onLine(line, plan.conversion.has_value()); });
    DownloadAttempt::Waiting waiting;
    if (plan.awaitsProbe()) {
        std::variant<DownloadPlan, AttemptResult> probed = probedPlan(inputs, attempt, waiting);
        if (const AttemptResult *result = std::get_if<AttemptResult>(&probed))
            return ended(*result, home, &working);
        plan = std::get<DownloadPlan>(std::move(probed));
    }
    for (;;) {
        const AttemptResult result = attempt.run(plan, std::move(waiting));
        waiting = {};
        if (const auto *failedStep = std::get_if<AttemptStepFailed>(&result)) {
            printDiagnostic(QStringLiteral("%1: %2; making the file without it").arg(url, failedStep->message));
            plan = plan.withoutStep(failedStep->step).fromAddress();
        } else if (std::holds_alternative<AttemptMetadataExpired>(result)) {
            printDiagnostic(QStringLiteral("The metadata of %1 has expired; downloading from the address").arg(url));
            plan = plan.fromAddress();
        } else {
            return ended(result, home, &working);
        }
    }
}

// The download's yt-dlp is started before the format probe, with a format expression fixed in
// advance, and waits for the probe's metadata on its standard input: its start-up overlaps the
// probe instead of adding to every download, and the video is extracted once. The metadata is
// narrowed so that the fixed expression picks what the probe chose (DownloadMetadata); when it
// cannot be, the waiting program is stopped and the download runs with the full expression.
std::variant<DownloadPlan, AttemptResult> DownloadThread::probedPlan(
    const DownloadPlanInputs &inputs, const DownloadAttempt &attempt, DownloadAttempt::Waiting &waiting) const
{
    const DownloadPlan early = DownloadPlan::make(inputs);
    waiting = attempt.start(early);
    const VideoFormatProbe probe = get_video_format_details(url, DownloadRules::videoQualityToken(user_settings),
        DownloadRules::videoContainerToken(user_settings), inputs.cookieOptions, inputs.proxy);
    if (probe.failure)
        return DownloadAttempt::resultOf(*probe.failure);
    if (isInterruptionRequested())
        return AttemptStopped {};
    DownloadPlan plan = DownloadPlan::make(inputs, probe.details.value_or(VideoFormatDetails {}));
    if (plan.pictureLeftOutFor)
        printDiagnostic(QStringLiteral("%1: a %2 file cannot hold a cover picture; making the file without it")
                            .arg(url, *plan.pictureLeftOutFor));
    // One started with other options (without the picture) reads the same metadata again.
    if (plan.source != DownloadPlan::Source::StandardInput || plan.arguments() != early.arguments())
        waiting = {};
    if (plan.source == DownloadPlan::Source::StandardInput && !waiting.process)
        waiting = attempt.start(plan);
    return plan;
}

DownloadResult DownloadThread::ended(
    const AttemptResult &result, const QString &directory, DownloadWorkingFolder *working) const
{
    if (const auto *completed = std::get_if<AttemptCompleted>(&result)) {
        for (const QString &note : completed->notes)
            printDiagnostic(QStringLiteral("%1: %2").arg(url, note));
        return DownloadResult::completedWith(index, completed->file, completed->notes.join(QLatin1Char(' ')));
    }
    if (const auto *failure = std::get_if<AttemptFailed>(&result))
        return failed(*failure, directory, working);
    printDiagnostic(QStringLiteral("Download stopped for %1").arg(url));
    // yt-dlp and its ffmpeg are gone by now: the run stops its whole process group and waits.
    if (working && m_cancelled) {
        working->remove();
    } else if (working) {
        working->prune();
        working->removeIfEmpty();
    }
    return DownloadResult::stoppedAt(index);
}

DownloadResult DownloadThread::failed(
    const AttemptFailed &caught, const QString &directory, DownloadWorkingFolder *working) const
{
    // A directory that went away or filled up is what the row tells, not yt-dlp's words about
    // a working folder the user never chose.
    AttemptFailed failure = caught;
    std::optional<DownloadDiskCheck::Trouble> disk = DownloadDiskCheck::explain(directory, caught.message);
    if (!disk && caught.noSpace)
        disk = DownloadDiskCheck::Trouble {DownloadDiskCheck::noSpaceMessage(directory, caught.message), true};
    if (disk)
        failure = {FailureKind::Download, disk->message};
    // Nothing half-made stays where the retry would take it for finished work; on a full disk
    // the partial files go too, as they hold the space that is missing.
    if (working && disk && disk->noSpace) {
        working->remove();
    } else if (working) {
        working->prune();
        working->removeIfEmpty();
    }
    if (failure.kind == FailureKind::Download)
        return failureResult(failureText(failure.kind), QStringLiteral("Download error for %1: %2"), failure.message);
    if (failure.kind == FailureKind::Network)
        return failureResult(failureText(failure.kind), QStringLiteral("Network error for %1: %2"), failure.message);
    return failureResult(
        failureText(failure.kind), QStringLiteral("An unexpected error occurred for %1: %2"), failure.message);
}

DownloadResult DownloadThread::failureResult(const QString &kind, const QString &line, const QString &message) const
{
    printDiagnostic(line.arg(url, message));
    return DownloadResult::failedWith(index, kind, message);
}

void DownloadThread::cancel()
{
    m_cancelled = true;
    requestInterruption();
}

void DownloadThread::dl_hook(const ProgressRecord &record)
{
    if (record.status != QLatin1String("downloading"))
        return;
    const std::optional<QString> text = progress_text(record.percent_str);
    if (!text)
        return;
    ProgressPayload payload;
    payload.index = QString::number(index);
    payload.progress = *text;
    payload.details = record.details;
    payload.speed = record.speed;
    payload.eta = record.eta;
    emit downloadProgressSignal(payload);
}

std::optional<QString> DownloadThread::progress_text(const QString &percent_str)
{
    return ProgressText::fromPercent(percent_str);
}

QString DownloadThread::format_number(double value)
{
    return ProgressText::number(value);
}
