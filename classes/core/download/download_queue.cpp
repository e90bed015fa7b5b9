// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_queue.h"

#include "core/download/download_working_folder.h"
#include "core/download/file_naming.h"
#include "core/process/diagnostics.h"
#include "download_thread.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

using S = JobState;
using A = JobAction;

namespace {

// A failure as the row shows it: the error kind, and yt-dlp's message for the tool tip.
ProgressPayload failurePayload(const DownloadResult &result)
{
    ProgressPayload payload;
    payload.index = QString::number(result.index);
    payload.error = result.error;
    payload.message = result.message;
    return payload;
}

// A cancelled job that never ran, or whose run has ended, has no programs: what a run of its video
// left in the working folder goes at once (unless another Velmora works in it).
void discardWorkingFolder(const QString &url, const QString &fileName, const SettingsRecord &settings)
{
    const QString directory = settings.text(QStringLiteral("download_directory"), QString());
    const QString home = QDir(directory.isEmpty() ? QStringLiteral(".") : directory).absolutePath();
    const QString folderName = FileNaming::workingFolderName(url);
    if (!QFileInfo::exists(QDir(home).filePath(folderName)))
        return;
    DownloadWorkingFolder working(home, folderName, fileName);
    if (!working.open())
        working.remove();
}

} // namespace

DownloadQueue::DownloadQueue(const LoginState *loginState, QObject *parent)
    : QObject(parent)
    , m_loginState(loginState)
    , m_file([this] { return m_jobs.unfinished(); })
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(0);
    connect(&m_settle, &QTimer::timeout, this, &DownloadQueue::settle);
    // Every change of what waits, runs or is paused is told by countsChanged.
    connect(this, &DownloadQueue::countsChanged, &m_file, &UnfinishedDownloadsKeeper::saveSoon);
}

DownloadQueue::~DownloadQueue()
{
    stopAll();
}

void DownloadQueue::keepInFile(const QString &path)
{
    m_file.keep(path);
}

QList<UnfinishedDownload> DownloadQueue::takeCarried()
{
    return m_file.takeCarried();
}

void DownloadQueue::discardCarried()
{
    for (const UnfinishedDownload &download : m_file.carried()) {
        // One the queue runs again meanwhile keeps its folder.
        if (!m_jobs.contains(download.url))
            discardWorkingFolder(download.url, download.fileName, download.settings);
    }
    m_file.forgetCarried();
}

bool DownloadQueue::enqueue(const QString &url, int index, const QString &title,
    const std::shared_ptr<const SettingsRecord> &settings, const QString &fileName,
    const std::optional<FormatChoice> &chosenFormat)
{
    const JobPtr job = m_jobs.add(url, index, title, settings, fileName);
    if (!job)
        return false;
    job->chosenFormat = chosenFormat;
    m_line.push_back(job);
    // Under a limit, the jobs of one press start together, each with the share it keeps.
    if (m_share.limit())
        settleSoon();
    else
        startWaitingJobs();
    emit countsChanged();
    return true;
}

bool DownloadQueue::apply(const JobPtr &job, JobEvent event, JobNews news)
{
    const JobTransition move = JobStates::transition(job->state, event);
    if (move.action == A::Ignore)
        return false;
    m_jobs.move(*job, move.next);
    if (move.next == S::Completed)
        ++m_batchCompleted;
    else if (move.next == S::Failed)
        ++m_batchFailed;
    perform(job, move.action, news);
    return true;
}

void DownloadQueue::perform(const JobPtr &job, JobAction action, JobNews news)
{
    switch (action) {
    case A::Ignore:
    case A::None:
        break;
    case A::StartRun:
    case A::StartRunAgain:
        start(job, action == A::StartRun);
        break;
    case A::TellProgress:
        job->reported = true;
        job->speed = news.progress->speed;
        job->eta = news.progress->eta;
        emit jobProgress(job->url, *news.progress);
        break;
    case A::StopRun:
        if (job->state != S::Restarting)
            printDiagnostic(QStringLiteral("Pausing the download of %1").arg(job->url));
        job->thread->requestInterruption();
        break;
    case A::CancelRun:
        // The thread stops yt-dlp's process group and ends; the job is forgotten then.
        printDiagnostic(QStringLiteral("Cancelling the download of %1").arg(job->url));
        job->thread->cancel();
        break;
    case A::LeaveLine:
        if (const auto place = std::find(m_line.begin(), m_line.end(), job); place != m_line.end())
            m_line.erase(place);
        emit jobPaused(job->url);
        break;
    case A::TellPaused:
        emit jobPaused(job->url);
        break;
    case A::Requeue:
        m_line.push_back(job);
        emit jobResumed(job->url);
        break;
    case A::RequeueFirst:
        m_line.push_front(job);
        break;
    case A::Discard:
        discardWorkingFolder(job->url, job->fileName, *job->settings);
        emit jobCancelled(job->url);
        break;
    case A::TellCompleted:
        tellCompleted(job, *news.result);
        break;
    case A::TellFailed:
        emit jobFailed(job->url, failurePayload(*news.result));
        break;
    case A::TellRefused:
        emit jobAwaitsRetry(job->url, failurePayload(*news.result));
        hold(news.result->message);
        break;
    case A::HoldQueue:
        hold(news.result->message);
        break;
    }
}

void DownloadQueue::tellCompleted(const JobPtr &job, const DownloadResult &result)
{
    if (!result.note.isEmpty())
        emit jobNote(job->url, result.note);
    emit jobFileSaved(job->url, job->title, result.file);
    emit jobCompleted(job->url, result.index, result.file);
}

void DownloadQueue::settleSoon()
{
    if (!m_settle.isActive())
        m_settle.start();
}

void DownloadQueue::settle()
{
    startWaitingJobs();
    rebalance();
}

std::optional<qint64> DownloadQueue::currentShare() const
{
    const int starting = m_hold.isHeld() ? 0 : m_jobs.tally().waiting();
    return m_share.shareAmong(m_jobs.tally().goingOn() + starting);
}

void DownloadQueue::rebalance()
{
    if (m_stopping)
        return;
    const std::optional<qint64> share = currentShare();
    for (const JobPtr &job : std::as_const(m_running)) {
        if (SpeedShare::restartsUnder(share, job->rate, job->reported, job->eta))
            apply(job, JobEvent::Reshare);
    }
}

void DownloadQueue::setSpeedLimit(std::optional<qint64> bytesPerSecond)
{
    if (m_share.setLimit(bytesPerSecond))
        settleSoon();
}

void DownloadQueue::startWaitingJobs()
{
    while (!m_stopping && !m_hold.isHeld() && m_running.size() < MAX_RUNNING && !m_line.empty()) {
        const JobPtr job = m_line.front();
        m_line.pop_front();
        apply(job, JobEvent::Start);
    }
}

void DownloadQueue::start(const JobPtr &job, bool tellRow)
{
    // The thread's permit is free: a job leaves m_running only once its thread has released it.
    // Its share counts itself among the running jobs (it is one of them now).
    job->rate = currentShare();
    auto *thread = new DownloadThread(
        DownloadRequest {job->url, job->index, job->title, job->fileName, job->rate, *job->settings, job->chosenFormat},
        &download_semaphore, m_loginState);
    job->thread = thread;
    m_running.insert(thread, job);
    job->reported = false;
    job->speed.reset();
    job->eta.reset();
    connect(thread, &DownloadThread::downloadProgressSignal, this, [this, job](const ProgressPayload &payload) {
        apply(job, JobEvent::Progress, {nullptr, &payload});
    });
    connect(thread, &DownloadThread::jobFinished, this,
        [this, job](const DownloadResult &result) { onResult(job, result); });
    // The thread itself has ended (after its result): only now may it go.
    connect(thread, &QThread::finished, this, [this, job] { onThreadEnded(job); });
    thread->start();
    if (tellRow)
        emit jobStarted(job->url);
}

void DownloadQueue::onResult(const JobPtr &job, const DownloadResult &result)
{
    JobEvent event = JobEvent::Stopped;
    if (result.completed())
        event = JobEvent::Completed;
    else if (DownloadHold::isRefusal(result))
        event = JobEvent::Refusal;
    else if (result.failed())
        event = JobEvent::Failed;
    apply(job, event, {&result, nullptr});
}

void DownloadQueue::onThreadEnded(const JobPtr &job)
{
    DownloadThread *thread = job->thread;
    if (!thread)
        return; // stopped and deleted by stopAll
    m_running.remove(thread);
    job->thread = nullptr;
    thread->deleteLater();
    apply(job, JobEvent::ThreadEnded);
    startWaitingJobs();
    rebalance();
    emit countsChanged();
    noteBatchEnd();
}

void DownloadQueue::noteBatchEnd()
{
    // Paused jobs are still part of the batch.
    if (runningCount() > 0 || waitingCount() > 0 || pausedCount() > 0 || m_stopping)
        return;
    const int completed = m_batchCompleted;
    const int failed = m_batchFailed;
    m_batchCompleted = 0;
    m_batchFailed = 0;
    if (completed + failed > 0)
        emit batchFinished(completed, failed);
}

void DownloadQueue::stopAll()
{
    // What is left unfinished stays in the file for the next start, as it is now.
    if (!m_stopping)
        m_file.saveFinally();
    m_stopping = true;
    m_line.clear();
    m_settle.stop();
    const QList<JobPtr> running = m_running.values();
    for (const JobPtr &job : running)
        job->thread->requestInterruption();
    // Each run stops its programs' process group and ends promptly: none outlives the queue whose
    // permits it uses.
    for (const JobPtr &job : running) {
        DownloadThread *thread = job->thread;
        thread->wait();
        m_running.remove(thread);
        job->thread = nullptr;
        thread->disconnect(this);
        delete thread;
    }
    m_jobs.clear();
}

bool DownloadQueue::stopAll(QDeadlineTimer)
{
    stopAll();
    return true;
}
