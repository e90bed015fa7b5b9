// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_queue.h"

#include "core/account/login_cookie_source.h"
#include "core/download/completion_index.h"
#include "core/download/download_working_folder.h"
#include "core/download/file_naming.h"
#include "core/download/service_refusal.h"
#include "core/download/speed_limit.h"
#include "core/process/diagnostics.h"
#include "download_thread.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// A change of the queue reaches its file at most this long after it happened.
constexpr int SAVE_DELAY_MS = 500;

// A running job is started again under a new share of the speed limit only with this much left to do.
constexpr double RESHARE_MIN_SECONDS_LEFT = 5;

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
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(0);
    connect(&m_settle, &QTimer::timeout, this, &DownloadQueue::settle);
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(SAVE_DELAY_MS);
    connect(&m_saveTimer, &QTimer::timeout, this, &DownloadQueue::save);
    // Every change of what waits, runs or is paused is told by countsChanged.
    connect(this, &DownloadQueue::countsChanged, this, &DownloadQueue::saveSoon);
}

void DownloadQueue::keepInFile(const QString &path)
{
    // One Velmora keeps the list: a second one started beside it would offer the first one's
    // downloads, running ones among them, and overwrite the list with its own.
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    lock->setStaleLockTime(0); // stale only when the process that took it has ended
    if (!lock->tryLock()) {
        printDiagnostic(
            QStringLiteral("Another Velmora keeps the list of unfinished downloads %1; this one leaves it alone")
                .arg(path));
        return;
    }
    m_fileLock = std::move(lock);
    m_filePath = path;
    m_carried = UnfinishedDownloadsFile::read(path);
}

void DownloadQueue::saveSoon()
{
    // Not restarted by later changes: a steady stream of them is still written every SAVE_DELAY_MS.
    if (!m_filePath.isEmpty() && !m_saveTimer.isActive())
        m_saveTimer.start();
}

QList<QueuedDownload> DownloadQueue::queuedDownloads() const
{
    QList<std::shared_ptr<Job>> jobs;
    for (const std::shared_ptr<Job> &job : std::as_const(m_byUrl)) {
        if (!job->cancelled && !job->completed && !job->failed)
            jobs.append(job);
    }
    std::sort(jobs.begin(), jobs.end(),
        [](const std::shared_ptr<Job> &a, const std::shared_ptr<Job> &b) { return a->index < b->index; });
    QList<QueuedDownload> downloads;
    downloads.reserve(jobs.size());
    for (const std::shared_ptr<Job> &job : std::as_const(jobs))
        downloads.append({job->url, job->title, job->fileName, job->settings, job->chosenFormat});
    return downloads;
}

bool DownloadQueue::writing() const
{
    return m_writing.valid() && m_writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void DownloadQueue::waitForWriting()
{
    if (m_writing.valid())
        m_writing.wait();
}

void DownloadQueue::save()
{
    if (m_filePath.isEmpty())
        return;
    if (writing()) {
        m_saveAgain = true;
        return;
    }
    // Only the list of what to write is made here; the records of preferences are shared with the
    // jobs (never changed once a job has them), and the carried list is shared with this queue.
    m_writing
        = std::async(std::launch::async, [this, path = m_filePath, carried = m_carried, queued = queuedDownloads()] {
              UnfinishedDownloadsFile::write(path, carried, queued);
              // This queue waits for the write before it goes, so it is there to be told.
              QMetaObject::invokeMethod(
                  this,
                  [this] {
                      if (std::exchange(m_saveAgain, false))
                          save();
                  },
                  Qt::QueuedConnection);
          });
}

QList<UnfinishedDownload> DownloadQueue::takeCarried()
{
    QList<UnfinishedDownload> carried;
    carried.swap(m_carried);
    saveSoon();
    return carried;
}

void DownloadQueue::discardCarried()
{
    for (const UnfinishedDownload &download : std::as_const(m_carried)) {
        // One the queue runs again meanwhile keeps its folder.
        if (!m_byUrl.contains(download.url))
            discardWorkingFolder(download.url, download.fileName, download.settings);
    }
    m_carried.clear();
    saveSoon();
}

DownloadQueue::~DownloadQueue()
{
    stopAll();
    waitForWriting();
}

bool DownloadQueue::enqueue(const QString &url, int index, const QString &title,
    const std::shared_ptr<const SettingsRecord> &settings, const QString &fileName,
    const std::optional<FormatChoice> &chosenFormat)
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
    job->chosenFormat = chosenFormat;
    m_byUrl.insert(url, job);
    m_targets.insert(target);
    m_videos.insert(video);
    m_waiting.push_back(job);
    ++m_waitingCount;
    // Under a limit, the jobs of one press start together, each with the share it keeps.
    if (m_speedLimit)
        settleSoon();
    else
        startWaitingJobs();
    emit countsChanged();
    return true;
}

bool DownloadQueue::goesOn(const Job &job)
{
    return !job.completed && !job.failed && !job.awaitsRetry && !job.cancelled && !job.pausing;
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

std::optional<qint64> DownloadQueue::currentShare(int joining) const
{
    if (!m_speedLimit)
        return std::nullopt;
    const int goingOn = int(std::count_if(
        m_running.cbegin(), m_running.cend(), [](const std::shared_ptr<Job> &job) { return goesOn(*job); }));
    const int starting = m_held ? 0 : m_waitingCount;
    return SpeedLimit::share(*m_speedLimit, std::clamp(goingOn + starting + joining, 1, int(MAX_RUNNING)));
}

void DownloadQueue::rebalance()
{
    if (m_stopping)
        return;
    const std::optional<qint64> share = currentShare();
    for (const std::shared_ptr<Job> &job : std::as_const(m_running)) {
        if (!goesOn(*job) || job->restarting || job->rate == share)
            continue;
        // Starting again costs a new start of yt-dlp (and a finished transfer not yet moved out
        // would be fetched again): a job near its end, or past its transfer (a merge or a
        // conversion: no time left known), keeps its share until it ends.
        if (job->reported && (!job->eta || *job->eta < RESHARE_MIN_SECONDS_LEFT))
            continue;
        // yt-dlp takes its rate once, as it starts: the run stops and starts again under the new
        // share, from its partial files.
        job->restarting = true;
        job->thread->requestInterruption();
    }
}

void DownloadQueue::setSpeedLimit(std::optional<qint64> bytesPerSecond)
{
    if (bytesPerSecond == m_speedLimit)
        return;
    m_speedLimit = bytesPerSecond;
    settleSoon();
}

void DownloadQueue::startWaitingJobs()
{
    while (!m_stopping && !m_held && m_running.size() < MAX_RUNNING && !m_waiting.empty()) {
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
    // Its share counts itself among the running jobs.
    job->rate = currentShare(1);
    auto *thread = new DownloadThread(
        DownloadRequest {job->url, job->index, job->title, job->fileName, job->rate, *job->settings, job->chosenFormat},
        &download_semaphore, m_loginState);
    job->state = Job::State::Running;
    job->thread = thread;
    m_running.insert(thread, job);
    job->reported = false;
    job->speed.reset();
    job->eta.reset();
    connect(thread, &DownloadThread::downloadProgressSignal, this, [this, job](const ProgressPayload &payload) {
        job->reported = true;
        job->speed = payload.speed;
        job->eta = payload.eta;
        emit jobProgress(job->url, payload);
    });
    connect(thread, &DownloadThread::jobFinished, this,
        [this, job](const DownloadResult &result) { onResult(job, result); });
    // The thread itself has ended (after its result): only now may it go.
    connect(thread, &QThread::finished, this, [this, job] { onThreadEnded(job); });
    thread->start();
    // A run started again under a new share goes on where the row is.
    if (job->restarting)
        job->restarting = false;
    else
        emit jobStarted(job->url);
}

void DownloadQueue::onResult(const std::shared_ptr<Job> &job, const DownloadResult &result)
{
    switch (result.outcome) {
    case DownloadResult::Outcome::Completed:
        job->completed = true;
        if (!result.note.isEmpty())
            emit jobNote(job->url, result.note);
        emit jobFileSaved(job->url, job->title, result.file);
        emit jobCompleted(job->url, result.index, result.file);
        break;
    case DownloadResult::Outcome::Failed:
        if (ServiceRefusal::asksWhoYouAre(result.message)) {
            job->awaitsRetry = true;
            emit jobAwaitsRetry(job->url, failurePayload(result));
            hold(result.message);
            break;
        }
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
    if (job->completed) {
        forget(job);
        ++m_batchCompleted;
    } else if (job->failed) {
        forget(job);
        ++m_batchFailed;
    } else if (job->cancelled) {
        // A cancel that came after its run had stopped for a pause (or a restart) found the
        // partial files kept: they go now that nothing works in the folder.
        discardWorkingFolder(job->url, job->fileName, *job->settings);
        forget(job);
        emit jobCancelled(job->url);
    } else if (job->awaitsRetry) {
        // A pause or a restart asked for while its refusal was on its way is moot: it has ended.
        job->pausing = false;
        job->restarting = false;
        job->state = Job::State::Paused;
        ++m_pausedCount;
    } else if (job->pausing) {
        job->pausing = false;
        job->state = Job::State::Paused;
        ++m_pausedCount;
        emit jobPaused(job->url);
    } else if (job->restarting) {
        // First in line: it held a permit a moment ago.
        job->state = Job::State::Waiting;
        m_waiting.push_front(job);
        ++m_waitingCount;
    } else {
        forget(job);
    }
    startWaitingJobs();
    rebalance();
    emit countsChanged();
    noteBatchEnd();
}

void DownloadQueue::pauseRunning(const std::shared_ptr<Job> &job)
{
    job->pausing = true;
    job->restarting = false;
    printDiagnostic(QStringLiteral("Pausing the download of %1").arg(job->url));
    job->thread->requestInterruption();
}

void DownloadQueue::pauseWaiting(const std::shared_ptr<Job> &job)
{
    job->state = Job::State::Paused;
    --m_waitingCount;
    ++m_pausedCount;
    emit jobPaused(job->url);
}

bool DownloadQueue::pause(const QString &url)
{
    const std::shared_ptr<Job> job = m_byUrl.value(url);
    if (!job || job->cancelled)
        return false;
    if (job->state == Job::State::Running) {
        if (!goesOn(*job))
            return false;
        pauseRunning(job);
        return true;
    }
    if (job->state != Job::State::Waiting)
        return false;
    m_waiting.erase(std::find(m_waiting.begin(), m_waiting.end(), job));
    pauseWaiting(job);
    rebalance();
    emit countsChanged();
    return true;
}

void DownloadQueue::pauseAll()
{
    std::deque<std::shared_ptr<Job>> waiting;
    waiting.swap(m_waiting);
    for (const std::shared_ptr<Job> &job : waiting) {
        if (!job->cancelled)
            pauseWaiting(job);
    }
    for (const std::shared_ptr<Job> &job : std::as_const(m_running)) {
        if (goesOn(*job))
            pauseRunning(job);
    }
    emit countsChanged();
}

void DownloadQueue::makeWaiting(const std::shared_ptr<Job> &job)
{
    job->state = Job::State::Waiting;
    job->heldBack = false;
    job->awaitsRetry = false;
    --m_pausedCount;
    m_waiting.push_back(job);
    ++m_waitingCount;
    emit jobResumed(job->url);
}

bool DownloadQueue::resume(const QString &url)
{
    const std::shared_ptr<Job> job = m_byUrl.value(url);
    if (!job || job->cancelled)
        return false;
    if (job->state == Job::State::Running && job->pausing) {
        // Its run is stopping already: it starts again as soon as it has.
        job->pausing = false;
        job->heldBack = false;
        job->restarting = true;
        return true;
    }
    if (job->state != Job::State::Paused)
        return false;
    makeWaiting(job);
    settleSoon();
    emit countsChanged();
    return true;
}

QList<std::shared_ptr<DownloadQueue::Job>> DownloadQueue::pausedJobs() const
{
    QList<std::shared_ptr<Job>> paused;
    for (const std::shared_ptr<Job> &job : m_byUrl) {
        if (job->state == Job::State::Paused)
            paused.append(job);
    }
    // In the order of their rows, as they were queued.
    std::sort(paused.begin(), paused.end(),
        [](const std::shared_ptr<Job> &a, const std::shared_ptr<Job> &b) { return a->index < b->index; });
    return paused;
}

void DownloadQueue::resumeAll()
{
    m_held = false;
    for (const std::shared_ptr<Job> &job : pausedJobs())
        makeWaiting(job);
    for (const std::shared_ptr<Job> &job : std::as_const(m_running))
        resume(job->url);
    settleSoon();
    emit countsChanged();
}

void DownloadQueue::hold(const QString &message)
{
    if (m_held || m_stopping)
        return;
    m_held = true;
    printDiagnostic(QStringLiteral("The service refused this client; the downloads wait: %1").arg(message));
    for (const std::shared_ptr<Job> &job : std::as_const(m_running)) {
        if (!goesOn(*job))
            continue;
        job->heldBack = true;
        pauseRunning(job);
    }
    emit held(message);
}

void DownloadQueue::releaseHold()
{
    m_held = false;
    for (const std::shared_ptr<Job> &job : pausedJobs()) {
        if (job->heldBack || job->awaitsRetry)
            makeWaiting(job);
    }
    for (const std::shared_ptr<Job> &job : std::as_const(m_running)) {
        if (job->heldBack)
            resume(job->url);
    }
    settleSoon();
    emit countsChanged();
}

void DownloadQueue::useAccountCookiesOf(const SettingsRecord &settings)
{
    const CookieSource source = CookieSource::fromSettings(settings);
    // Jobs that shared their preferences share the new ones too.
    QHash<const SettingsRecord *, std::shared_ptr<const SettingsRecord>> renewed;
    for (const std::shared_ptr<Job> &job : std::as_const(m_byUrl)) {
        // A run reads its preferences as it starts: one going on keeps what it started with.
        std::shared_ptr<const SettingsRecord> &own = renewed[job->settings.get()];
        if (!own) {
            SettingsRecord changed = *job->settings;
            source.writeTo(changed);
            own = std::make_shared<const SettingsRecord>(std::move(changed));
        }
        job->settings = own;
    }
    saveSoon();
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
    // Paused jobs are still part of the batch.
    if (!m_running.isEmpty() || m_waitingCount > 0 || m_pausedCount > 0 || m_stopping)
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

bool DownloadQueue::isPaused(const QString &url) const
{
    const std::shared_ptr<Job> job = m_byUrl.value(url);
    return job && job->state == Job::State::Paused;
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
    if (job->state == Job::State::Paused) {
        --m_pausedCount;
    } else {
        --m_waitingCount;
        rebalance();
    }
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
    for (const std::shared_ptr<Job> &job : pausedJobs()) {
        job->cancelled = true;
        --m_pausedCount;
        forget(job);
        discardWorkingFolder(job->url, job->fileName, *job->settings);
        emit jobCancelled(job->url);
    }
    m_held = false;
    const QList<std::shared_ptr<Job>> running = m_running.values();
    for (const std::shared_ptr<Job> &job : running)
        cancel(job->url);
    emit countsChanged();
    noteBatchEnd();
}

bool DownloadQueue::stopAll(QDeadlineTimer deadline)
{
    // What is left unfinished stays in the file for the next start, as it is now.
    if (!m_stopping) {
        m_saveTimer.stop();
        // The last word, written here and now: after a write still under way, which knew less.
        waitForWriting();
        m_saveAgain = false;
        if (!m_filePath.isEmpty())
            UnfinishedDownloadsFile::write(m_filePath, m_carried, queuedDownloads());
    }
    m_filePath.clear();
    m_stopping = true;
    for (const std::shared_ptr<Job> &job : m_waiting)
        job->cancelled = true;
    m_waiting.clear();
    m_waitingCount = 0;
    m_pausedCount = 0;
    m_settle.stop();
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
