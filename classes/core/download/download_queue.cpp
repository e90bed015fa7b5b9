// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_queue.h"

#include "core/download/completion_index.h"
#include "core/download/download_working_folder.h"
#include "core/download/file_naming.h"
#include "core/process/diagnostics.h"
#include "download_thread.h"

#include <QDir>
#include <QFileInfo>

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

// A cancelled job that never ran has no programs: what an earlier run of its video left in the
// working folder goes at once (unless another Velmora works in it).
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
{ }

DownloadQueue::~DownloadQueue()
{
    stopAll();
}

bool DownloadQueue::enqueue(const QString &url, int index, const QString &title,
    const std::shared_ptr<const SettingsRecord> &settings, const QString &fileName)
{
    const QString name = fileName.isEmpty() ? FileNaming::fileName(title, url) : fileName;
    const QString target
        = CompletionIndex::joinPath(settings->text(QStringLiteral("download_directory"), QString()), name);
    const QString video = FileNaming::videoId(url);
    if (m_byUrl.contains(url) || m_targets.contains(target) || m_videos.contains(video))
        return false;
    auto job = std::make_shared<Job>();
    job->url = url;
    job->index = index;
    job->title = title;
    job->fileName = name;
    job->target = target;
    job->video = video;
    job->settings = settings;
    m_byUrl.insert(url, job);
    m_targets.insert(target);
    m_videos.insert(video);
    m_waiting.push_back(job);
    ++m_waitingCount;
    startWaitingJobs();
    emit countsChanged();
    return true;
}

void DownloadQueue::startWaitingJobs()
{
    while (!m_stopping && m_running.size() < MAX_RUNNING && !m_waiting.empty()) {
        std::shared_ptr<Job> job = m_waiting.front();
        m_waiting.pop_front();
        if (job->cancelled)
            continue; // already counted out when it was cancelled
        --m_waitingCount;
        start(job);
    }
}

void DownloadQueue::start(const std::shared_ptr<Job> &job)
{
    // The thread's permit is free: a job leaves m_running only once its thread has released it.
    auto *thread
        = new DownloadThread(job->url, job->index, job->title, &download_semaphore, m_loginState, *job->settings);
    thread->file_name = job->fileName;
    job->thread = thread;
    m_running.insert(thread, job);
    connect(thread, &DownloadThread::downloadProgressSignal, this, [this, job](const ProgressPayload &payload) {
        job->speed = payload.speed;
        job->eta = payload.eta;
        emit jobProgress(job->url, payload);
    });
    connect(
        thread, &DownloadThread::finished, this, [this, job](const DownloadResult &result) { onResult(job, result); });
    // The thread itself has ended (after its result): only now may it go.
    connect(static_cast<QThread *>(thread), &QThread::finished, this, [this, job] { onThreadEnded(job); });
    thread->start();
    emit jobStarted(job->url);
}

void DownloadQueue::onResult(const std::shared_ptr<Job> &job, const DownloadResult &result)
{
    switch (result.outcome) {
    case DownloadResult::Outcome::Completed:
        job->completed = true;
        if (!result.containerNote.isEmpty())
            emit jobNote(job->url, result.containerNote);
        emit jobFileSaved(job->url, job->title, result.file);
        emit jobCompleted(job->url, result.index, result.file);
        break;
    case DownloadResult::Outcome::Failed:
        job->failed = true;
        emit jobFailed(job->url, failurePayload(result));
        break;
    case DownloadResult::Outcome::Stopped:
        break; // told once the thread has ended, if it was cancelled
    }
}

void DownloadQueue::onThreadEnded(const std::shared_ptr<Job> &job)
{
    DownloadThread *thread = job->thread;
    if (!thread)
        return; // stopped and deleted by stopAll
    m_running.remove(thread);
    job->thread = nullptr;
    thread->deleteLater();
    forget(job);
    if (job->completed)
        ++m_batchCompleted;
    else if (job->failed)
        ++m_batchFailed;
    else if (job->cancelled)
        emit jobCancelled(job->url);
    startWaitingJobs();
    emit countsChanged();
    noteBatchEnd();
}

void DownloadQueue::forget(const std::shared_ptr<Job> &job)
{
    const auto entry = m_byUrl.constFind(job->url);
    if (entry != m_byUrl.cend() && *entry == job) {
        m_byUrl.erase(entry);
        m_targets.remove(job->target);
        m_videos.remove(job->video);
    }
}

void DownloadQueue::noteBatchEnd()
{
    if (!m_running.isEmpty() || m_waitingCount > 0 || m_stopping)
        return;
    const int completed = m_batchCompleted;
    const int failed = m_batchFailed;
    m_batchCompleted = 0;
    m_batchFailed = 0;
    if (completed + failed > 0)
        emit batchFinished(completed, failed);
}

bool DownloadQueue::isRunning(const QString &url) const
{
    const std::shared_ptr<Job> job = m_byUrl.value(url);
    return job && job->thread;
}

std::optional<double> DownloadQueue::totalSpeed() const
{
    std::optional<double> sum;
    for (const std::shared_ptr<Job> &job : m_running) {
        if (job->speed)
            sum = sum.value_or(0) + *job->speed;
    }
    return sum;
}

std::optional<double> DownloadQueue::longestTimeLeft() const
{
    std::optional<double> longest;
    for (const std::shared_ptr<Job> &job : m_running) {
        if (job->eta)
            longest = std::max(longest.value_or(0), *job->eta);
    }
    return longest;
}

QList<DownloadThread *> DownloadQueue::runningJobs() const
{
    return m_running.keys();
}

bool DownloadQueue::cancel(const QString &url)
{
    const std::shared_ptr<Job> job = m_byUrl.value(url);
    if (!job || job->cancelled)
        return false;
    job->cancelled = true;
    if (job->thread) {
        // The thread stops yt-dlp's process group and ends; the job is forgotten then, so that no
        // new run can write its files while the old one is still going.
        printDiagnostic(QStringLiteral("Cancelling the download of %1").arg(url));
        job->thread->cancel();
        return true;
    }
    --m_waitingCount;
    forget(job);
    discardWorkingFolder(job->url, job->fileName, *job->settings);
    emit jobCancelled(url);
    emit countsChanged();
    noteBatchEnd();
    return true;
}

void DownloadQueue::cancelAll()
{
    // Waiting jobs first, so that no one of them starts in the place of a cancelled running job.
    std::deque<std::shared_ptr<Job>> waiting;
    waiting.swap(m_waiting);
    m_waitingCount = 0;
    for (const std::shared_ptr<Job> &job : waiting) {
        if (job->cancelled)
            continue;
        job->cancelled = true;
        forget(job);
        discardWorkingFolder(job->url, job->fileName, *job->settings);
        emit jobCancelled(job->url);
    }
    const QList<std::shared_ptr<Job>> running = m_running.values();
    for (const std::shared_ptr<Job> &job : running)
        cancel(job->url);
    emit countsChanged();
    noteBatchEnd();
}

bool DownloadQueue::stopAll(QDeadlineTimer deadline)
{
    m_stopping = true;
    for (const std::shared_ptr<Job> &job : m_waiting)
        job->cancelled = true;
    m_waiting.clear();
    m_waitingCount = 0;
    const QList<std::shared_ptr<Job>> running = m_running.values();
    for (const std::shared_ptr<Job> &job : running)
        job->thread->requestInterruption();
    bool allEnded = true;
    for (const std::shared_ptr<Job> &job : running) {
        DownloadThread *thread = job->thread;
        // One still running at the deadline stays in m_running and ends by itself.
        if (!thread->wait(deadline)) {
            allEnded = false;
            continue;
        }
        m_running.remove(thread);
        job->thread = nullptr;
        thread->disconnect(this);
        delete thread;
    }
    m_byUrl.clear();
    m_targets.clear();
    m_videos.clear();
    return allEnded;
}
