// SPDX-License-Identifier: GPL-3.0-or-later
#include "download_thread.h"

#include "core/account/login_cookie_source.h"
#include "core/download/completion_index.h"
#include "core/download/download_disk_check.h"
#include "core/download/download_info_file.h"
#include "core/download/download_metadata.h"
#include "core/download/download_output_line.h"
#include "core/download/download_progress.h"
#include "core/download/download_rules.h"
#include "core/download/download_working_folder.h"
#include "core/download/file_contents_rules.h"
#include "core/download/file_naming.h"
#include "core/download/progress_text.h"
#include "core/process/diagnostics.h"
#include "core/process/ytdlp.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSemaphore>

namespace {

// The result crosses to the thread that owns the queue.
const bool metatypesRegistered = [] {
    qRegisterMetaType<DownloadResult>();
    return true;
}();

using FailureKind = DownloadThread::FailureKind;

// Progress payloads of one job at most this often (stage changes and the end always go out).
constexpr qint64 REPORT_INTERVAL_MS = 250;

// A failure that ends the job: its kind (the result's error) and yt-dlp's message.
struct JobFailure
{
    FailureKind kind;
    QString message;
    // Known to be the disk's fault already: its message is no yt-dlp text to be read for it.
    bool noSpace = false;
};

// The job was asked to stop (a cancel, the window closing): nothing more to do or to report.
struct JobStopped
{
};

// How a failed yt-dlp run ends the job.
[[noreturn]] void failWith(const YtDlpFailure &failure)
{
    switch (failure.kind) {
    case YtDlpFailure::Kind::Downloader:
        throw JobFailure {FailureKind::Download, failure.message};
    case YtDlpFailure::Kind::Timeout:
        throw JobFailure {FailureKind::Network, failure.message};
    case YtDlpFailure::Kind::Interrupted:
        throw JobStopped {};
    case YtDlpFailure::Kind::NotFound:
    case YtDlpFailure::Kind::Crashed:
        break;
    }
    throw JobFailure {FailureKind::Unexpected, failure.message};
}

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
    return CompletionIndex().isComplete(filepath);
}

void DownloadThread::run()
{
    if (!acquirePermit()) {
        printDiagnostic(QStringLiteral("Download stopped for %1 before it began").arg(url));
        emit jobFinished(DownloadResult::stoppedAt(index));
        return;
    }
    const DownloadResult result = outcome();
    // The working folder's lock goes with the job, not with this object.
    m_working.reset();
    // The one release of the permit, on every path, before the job's result.
    m_semaphore->release();
    emit jobFinished(result);
}

DownloadResult DownloadThread::outcome()
{
    try {
        return work();
    } catch (const JobFailure &caught) {
        // A directory that went away or filled up is what the row tells, not yt-dlp's words about
        // a working folder the user never chose.
        JobFailure failure = caught;
        std::optional<DownloadDiskCheck::Trouble> disk = DownloadDiskCheck::explain(m_directory, caught.message);
        if (!disk && caught.noSpace)
            disk = DownloadDiskCheck::Trouble {DownloadDiskCheck::noSpaceMessage(m_directory, caught.message), true};
        if (disk)
            failure = {FailureKind::Download, disk->message};
        // Nothing half-made stays where the retry would take it for finished work; on a full disk
        // the partial files go too, as they hold the space that is missing.
        if (m_working && disk && disk->noSpace) {
            m_working->remove();
        } else if (m_working) {
            m_working->prune();
            m_working->removeIfEmpty();
        }
        if (failure.kind == FailureKind::Download)
            return failureResult(
                failureText(failure.kind), QStringLiteral("Download error for %1: %2"), failure.message);
        if (failure.kind == FailureKind::Network)
            return failureResult(
                failureText(failure.kind), QStringLiteral("Network error for %1: %2"), failure.message);
        return failureResult(
            failureText(failure.kind), QStringLiteral("An unexpected error occurred for %1: %2"), failure.message);
    } catch (const JobStopped &) {
        printDiagnostic(QStringLiteral("Download stopped for %1").arg(url));
        // yt-dlp and its ffmpeg are gone by now: the run stops its whole process group and waits.
        if (m_working && m_cancelled) {
            m_working->remove();
        } else if (m_working) {
            m_working->prune();
            m_working->removeIfEmpty();
        }
        return DownloadResult::stoppedAt(index);
    } catch (const std::exception &error) {
        return failureResult(failureText(FailureKind::Unexpected),
            QStringLiteral("An unexpected error occurred for %1: %2"), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        return failureResult(failureText(FailureKind::Unexpected),
            QStringLiteral("An unexpected error occurred for %1: %2"), tr("unknown failure"));
    }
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

DownloadResult DownloadThread::failureResult(const QString &kind, const QString &line, const QString &message) const
{
    printDiagnostic(line.arg(url, message));
    return DownloadResult::failedWith(index, kind, message);
}

DownloadResult DownloadThread::work()
{
    const std::optional<QString> directory = user_settings.text(QStringLiteral("download_directory"));
    if (!directory)
        throw JobFailure {FailureKind::Unexpected, tr("no download directory is set")};
    // yt-dlp runs inside the download directory, which must therefore exist first.
    const QString home = QDir(directory->isEmpty() ? QStringLiteral(".") : *directory).absolutePath();
    if (!QDir().mkpath(home))
        throw JobFailure {FailureKind::Download, tr("The download directory %1 cannot be created").arg(home)};
    m_directory = home;
    // Refused before anything runs when it is not Velmora's own folder: a link planted under its
    // name by someone who may write to a shared download directory must lead nowhere.
    auto working = std::make_unique<DownloadWorkingFolder>(home, FileNaming::workingFolderName(url), file_name);
    if (const std::optional<QString> problem = working->open())
        throw JobFailure {FailureKind::Download, *problem};
    m_working = std::move(working);

    // The login state as it is now that the permit is granted, not when the job was created; the
    // cookie source as the job's preferences name it.
    const LoginState::Snapshot login = m_login_state ? m_login_state->snapshot() : LoginState::Snapshot {};
    const CookieRunArguments cookies(AccountCookies(CookieSource::fromSettings(user_settings), login));
    if (cookies.problem())
        throw JobFailure {FailureKind::Download, *cookies.problem()};
    // The job's own choice, also when it is none: "" makes yt-dlp connect directly.
    const std::optional<QString> proxy = DownloadRules::proxyAddress(user_settings).value_or(QString());

    // A format chosen for this video decides alone whether it is a picture or sound alone.
    const std::optional<QString> chosenFormat
        = chosen_format ? std::optional<QString>(chosen_format->expression) : std::nullopt;
    const bool audioOnly
        = chosen_format ? chosen_format->audioOnly : user_settings.flag(QStringLiteral("audio_only"), false);
    QStringList options = DownloadRules::downloadOptions(cookies.options(), proxy);
    // yt-dlp never touches the download directory itself: it finishes the file in the working
    // folder, and placeFinishedFile moves it under its final name.
    options << QStringLiteral("--paths") << QStringLiteral("home:") + m_working->pathForChildren()
            << QStringLiteral("--output") << DownloadRules::outputPattern();
    // The sources of a merge or conversion stay until the job is done with the working folder:
    // while they hold their space, a full disk after ffmpeg's run still shows (see below).
    options << QStringLiteral("--keep-video");
    // Not part of the working folder's key: a run under another share resumes the same files.
    if (rate_limit)
        options << QStringLiteral("--limit-rate") << QString::number(*rate_limit);
    std::optional<QString> container;
    // A chosen sound-only format is taken as it is offered.
    if (audioOnly && !chosenFormat) {
        m_conversion = DownloadRules::audioConversion(user_settings);
        if (const std::optional<QString> conversion = m_conversion) {
            m_shaping << QStringLiteral("--extract-audio") << QStringLiteral("--audio-format") << *conversion;
            m_shaping += DownloadRules::audioQualityOptions(user_settings);
        }
    } else if (!audioOnly) {
        container = DownloadRules::chosenContainer(DownloadRules::videoContainerToken(user_settings));
        m_shaping += DownloadRules::containerOptions(container);
    }
    options += m_shaping;
    // What goes into the file besides the streams changes only the finished file, never the
    // transfers: it stays out of the working folder's record, so partial files resume whatever it is.
    const FileContentsRules contents(FileContents::fromSettings(user_settings), audioOnly,
        audioOnly ? FileContentsRules::audioConversionExt(m_conversion) : container);
    options += contents.baseOptions();
    OptionalSteps extras {contents.thumbnailOptions(), contents.sponsorOptions()};
    std::optional<FileContentsRules::Parts> parts;

    YtDlp::Options how;
    how.workingDirectory = home;
    how.environment = {{DownloadRules::OUTPUT_NAME_VARIABLE, DownloadRules::outputNameValue(file_name)}};
    DownloadProgress progress(audioOnly);
    QElapsedTimer clock;
    clock.start();
    m_clock = &clock;
    how.onStdoutLine = [this, &progress, &parts](const QByteArray &bytes) {
        const DownloadOutputLine line = DownloadOutputLine::parse(bytes);
        switch (line.kind) {
        case DownloadOutputLine::Kind::Progress:
            reportProgress(progress, line.text);
            break;
        case DownloadOutputLine::Kind::Streams:
            progress.setStreams(line.text);
            break;
        case DownloadOutputLine::Kind::File:
            m_downloaded_file = line.text;
            break;
        case DownloadOutputLine::Kind::PostProcess:
            if (m_conversion)
                reportStage(progress, QStringLiteral("converting"));
            break;
        case DownloadOutputLine::Kind::Parts:
            parts = FileContentsRules::parseParts(line.text);
            break;
        case DownloadOutputLine::Kind::Other:
            break;
        }
    };

    QStringList format; // --format and the expression, also for a run from the address
    bool givenMetadata = false; // whether the run read the probe's metadata instead of the address
    YtDlpRun run;
    if (chosenFormat) {
        format = {QStringLiteral("--format"), *chosenFormat};
        prepareWorkingFolder(format);
        run = YtDlp::run(options + extras.options() + format, {url}, how);
    } else if (audioOnly) {
        format = {QStringLiteral("--format"), DownloadRules::audioFormatExpression(user_settings)};
        prepareWorkingFolder(format);
        run = YtDlp::run(options + extras.options() + format, {url}, how);
    } else {
        run = downloadVideo(options, extras, cookies.options(), proxy, how, format, givenMetadata);
    }
    if (givenMetadata && DownloadInfoFile::is_stale(run)) {
        printDiagnostic(QStringLiteral("The metadata of %1 has expired; downloading from the address").arg(url));
        prepareWorkingFolder(format);
        run = YtDlp::run(options + extras.options() + format, {url}, how);
    }
    while (dropFailedStep(run, extras)) {
        prepareWorkingFolder(format);
        run = YtDlp::run(options + extras.options() + format, {url}, how);
    }
    m_clock = nullptr;
    if (const std::optional<YtDlpFailure> failure = cookies.failureOf(run))
        failWith(*failure);
    // ffmpeg 5 exits with success when it could not write the end of its file for lack of space,
    // leaving it cut short.
    if ((m_conversion || container || progress.isSplit()) && DownloadDiskCheck::isFull(home))
        throw JobFailure {FailureKind::Download,
            DownloadDiskCheck::noSpaceMessage(home, tr("ffmpeg could not finish writing the file.")), true};
    placeFinishedFile(home);
    placeSubtitleFiles(home);
    m_working->remove();
    QStringList notes
        = contents.notes(QFileInfo(m_downloaded_file).suffix(), parts, extras.thumbnailDropped, extras.sponsorDropped);
    if (const QString note = containerNote(container); !note.isEmpty())
        notes.prepend(note);
    for (const QString &note : std::as_const(notes))
        printDiagnostic(QStringLiteral("%1: %2").arg(url, note));
    return DownloadResult::completedWith(index, m_downloaded_file, notes.join(QLatin1Char(' ')));
}

// The download's yt-dlp is started before the format probe, with a format expression fixed in
// advance, and waits for the probe's metadata on its standard input: its start-up overlaps the
// probe instead of adding to every download, and the video is extracted once. The metadata is
// narrowed so that the fixed expression picks what the probe chose (DownloadMetadata); when it
// cannot be, the waiting program is stopped and the download runs with the full expression.
YtDlpRun DownloadThread::downloadVideo(const QStringList &options, OptionalSteps &steps,
    const QStringList &cookieOptions, const std::optional<QString> &proxy, const YtDlp::Options &how,
    QStringList &format, bool &givenMetadata)
{
    const QString quality = DownloadRules::videoQualityToken(user_settings);
    const std::optional<QString> containerToken = DownloadRules::videoContainerToken(user_settings);
    const std::optional<QString> container = DownloadRules::chosenContainer(containerToken);
    const QStringList handedOverFormat {QStringLiteral("--format"),
        DownloadRules::handedOverFormatExpression(container), QStringLiteral("--load-info-json"), QStringLiteral("-")};
    std::unique_ptr<YtDlpProcess> waiting = YtDlp::start(options + steps.options() + handedOverFormat, {}, how);

    VideoFormatDetails probe;
    try {
        probe = get_video_format_details(url, quality, containerToken, cookieOptions, proxy).value_or(probe);
    } catch (const ProbeError &error) {
        failWith(error.failure);
    }
    if (isInterruptionRequested())
        throw JobStopped {};
    const std::optional<QString> &formatId = probe.formatId;
    const QByteArray &probeJson = probe.probeJson;
    format = {QStringLiteral("--format"), DownloadRules::videoFormatExpression(formatId, quality, container)};
    // The waiting program has touched nothing yet: it reads its metadata first.
    prepareWorkingFolder(format);
    const bool pictureLeftOut = !container && leaveOutUnholdablePicture(probeJson, formatId, steps);
    if (const std::optional<QByteArray> metadata = DownloadMetadata::handedOver(probeJson, formatId, quality)) {
        givenMetadata = true;
        // The waiting program asks for the picture: one without it reads the same metadata.
        if (pictureLeftOut) {
            waiting.reset();
            waiting = YtDlp::start(options + steps.options() + handedOverFormat, {}, how);
        }
        return waiting->finish(*metadata);
    }
    waiting.reset();
    DownloadInfoFile info(probeJson);
    givenMetadata = info.in_use();
    return YtDlp::run(options + steps.options() + format + info.options(), info.addresses(url), how);
}

// yt-dlp that cannot merge (ffmpeg missing) still exits with success and leaves the single
// streams: that is no finished download. A finished file is moved from the working folder to the
// download directory in one step that replaces whatever is under its name there.
void DownloadThread::placeFinishedFile(const QString &directory)
{
    const QString reported = m_downloaded_file;
    const QString name = QFileInfo(reported).fileName();
    m_downloaded_file.clear();
    if (name.isEmpty() || !m_working->holdsFile(name)) {
        if (m_working->holdsSingleStreams())
            throw JobFailure {FailureKind::Download,
                tr("The video and audio streams could not be merged: ffmpeg is needed for that")};
        //: %1: the path of the file yt-dlp named, possibly empty
        throw JobFailure {FailureKind::Download, tr("yt-dlp reported no finished file (%1)").arg(reported)};
    }
    if (const std::optional<QString> problem = m_working->moveOut(name))
        throw JobFailure {FailureKind::Download, *problem};
    m_downloaded_file = QDir(directory).filePath(name);
}

// A cover picture that the container refused, or a segment server out of reach, fails the whole
// run in yt-dlp: the file is made once more without that step (split streams already transferred
// are reused; the working folder drops a file under the final name), at most once for each.
bool DownloadThread::dropFailedStep(const YtDlpRun &run, OptionalSteps &steps) const
{
    if (!run.failure || run.failure->kind != YtDlpFailure::Kind::Downloader)
        return false;
    const QString errors = run.errors.join(QLatin1Char('\n')) + QLatin1Char('\n') + run.failure->message;
    if (!steps.sponsor.isEmpty() && FileContentsRules::isSponsorServerFailure(errors)) {
        steps.sponsor.clear();
        steps.sponsorDropped = true;
    } else if (!steps.thumbnail.isEmpty() && FileContentsRules::isThumbnailFailure(errors)) {
        steps.thumbnail.clear();
        steps.thumbnailDropped = true;
    } else {
        return false;
    }
    printDiagnostic(QStringLiteral("%1: %2; making the file without it").arg(url, run.failure->message));
    return true;
}

// yt-dlp fails the whole run, after the transfer and the merge, on a cover picture that the file
// cannot hold (webm, which the service's VP9 and Opus streams make when any container will do).
// When the probe tells that the file will be such, the picture is left out before the run.
bool DownloadThread::leaveOutUnholdablePicture(
    const QByteArray &probeJson, const std::optional<QString> &formatId, OptionalSteps &steps) const
{
    if (steps.thumbnail.isEmpty())
        return false;
    const std::optional<QString> ext = DownloadMetadata::resultExt(probeJson, formatId);
    if (!ext || FileContentsRules::canHoldThumbnail(*ext))
        return false;
    steps.thumbnail.clear();
    steps.thumbnailDropped = true;
    printDiagnostic(
        QStringLiteral("%1: a %2 file cannot hold a cover picture; making the file without it").arg(url, *ext));
    return true;
}

// Subtitles saved beside the file (<name>.<language>.srt) follow it out of the working folder.
void DownloadThread::placeSubtitleFiles(const QString &directory)
{
    for (const QString &name : m_working->filesOf(QStringLiteral(".srt"))) {
        if (const std::optional<QString> problem = m_working->moveOut(name))
            printDiagnostic(QStringLiteral("%1 (subtitles in %2)").arg(*problem, QDir::toNativeSeparators(directory)));
    }
}

void DownloadThread::cancel()
{
    m_cancelled = true;
    requestInterruption();
}

void DownloadThread::prepareWorkingFolder(const QStringList &format)
{
    // Everything that decides which bytes end up in which file of the folder.
    m_working->prepare((QStringList {url, file_name} + format + m_shaping).join(QLatin1Char('\n')));
}

QString DownloadThread::containerNote(const std::optional<QString> &container) const
{
    const QString saved = QFileInfo(m_downloaded_file).suffix();
    if (!container || saved.compare(*container, Qt::CaseInsensitive) == 0)
        return QString();
    //: %1: the container chosen in the preferences, %2: the file name extension it was saved with
    return tr("The service offers no stream that makes a %1 file for this video; it was saved as %2.")
        .arg(*container, saved);
}

void DownloadThread::reportProgress(DownloadProgress &progress, const QString &fields)
{
    const std::optional<ProgressSample> sample = ProgressSample::parse(fields);
    if (!sample)
        return;
    if (sample->status != QLatin1String("downloading") && sample->status != QLatin1String("finished"))
        return;
    const double before = progress.view().percent;
    const DownloadProgress::View view = progress.update(*sample);
    const bool stageChanged = view.stage != m_last_stage;
    const bool due = m_last_report_ms < 0 || m_clock->elapsed() - m_last_report_ms >= REPORT_INTERVAL_MS;
    if (stageChanged || due || (view.percent >= 100 && before < 100)) {
        m_last_stage = view.stage;
        m_last_report_ms = m_clock->elapsed();
        dl_hook({QStringLiteral("downloading"), QString::number(view.percent, 'f', 1) + QLatin1Char('%'),
            DownloadProgress::details(view), view.speed, view.eta});
    }
    // Split streams are merged by ffmpeg once the last one is in.
    if (sample->status == QLatin1String("finished") && progress.isSplit() && progress.allFinished())
        reportStage(progress, QStringLiteral("merging"));
}

void DownloadThread::reportStage(DownloadProgress &progress, const QString &stage)
{
    const DownloadProgress::View view = progress.enterStage(stage);
    m_last_stage = stage;
    if (m_clock)
        m_last_report_ms = m_clock->elapsed();
    dl_hook({QStringLiteral("downloading"), QString::number(view.percent, 'f', 1) + QLatin1Char('%'),
        DownloadProgress::details(view), std::nullopt, std::nullopt});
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
