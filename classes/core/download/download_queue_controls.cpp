// SPDX-License-Identifier: GPL-3.0-or-later
// The queue's controls (pause, resume, hold, cancel, the account's cookies) and what it tells of its jobs.
#include "core/account/login_cookie_source.h"
#include "core/download/download_queue.h"
#include "download_thread.h"

#include <algorithm>

std::optional<JobState> DownloadQueue::applyTo(const QString &url, JobEvent event)
{
    const JobPtr job = m_jobs.find(url);
    if (!job)
        return std::nullopt;
    const JobState before = job->state;
    return apply(job, event) ? std::optional(before) : std::nullopt;
}

bool DownloadQueue::applyThen(const QString &url, JobEvent event, bool (*was)(JobState), void (DownloadQueue::*then)())
{
    const std::optional<JobState> before = applyTo(url, event);
    if (before && was(*before)) {
        (this->*then)();
        emit countsChanged();
    }
    return before.has_value();
}

bool DownloadQueue::pause(const QString &url)
{
    // A waiting job leaves the line at once, and the running ones share the limit without it; a
    // running one is told paused once its run has stopped.
    return applyThen(url, JobEvent::Pause, JobStates::isQueued, &DownloadQueue::rebalance);
}

void DownloadQueue::applyToWaiting(JobEvent event)
{
    // A move takes its job out of the line (and may put it back), so the walk is over the line
    // as it was, taken out first.
    std::deque<JobPtr> line;
    line.swap(m_line);
    for (const JobPtr &job : line)
        apply(job, event);
}

void DownloadQueue::pauseAll()
{
    applyToWaiting(JobEvent::Pause);
    for (const JobPtr &job : std::as_const(m_running))
        apply(job, JobEvent::Pause);
    emit countsChanged();
}

bool DownloadQueue::resume(const QString &url)
{
    return applyThen(url, JobEvent::Resume, JobStates::isPaused, &DownloadQueue::settleSoon);
}

void DownloadQueue::endHoldAnd(JobEvent event)
{
    m_hold.end();
    // The paused ones in the order of their rows, as they were queued.
    for (const JobPtr &job : m_jobs.inRowOrder(JobStates::isPaused))
        apply(job, event);
    for (const JobPtr &job : std::as_const(m_running))
        apply(job, event);
    settleSoon();
    emit countsChanged();
}

void DownloadQueue::resumeAll()
{
    endHoldAnd(JobEvent::Resume);
}

void DownloadQueue::hold(const QString &message)
{
    if (m_stopping || !m_hold.begin(message))
        return;
    for (const JobPtr &job : std::as_const(m_running))
        apply(job, JobEvent::Hold);
    emit held(message);
}

void DownloadQueue::releaseHold()
{
    endHoldAnd(JobEvent::Release);
}

void DownloadQueue::useAccountCookiesOf(const SettingsRecord &settings)
{
    const CookieSource source = CookieSource::fromSettings(settings);
    // Jobs that shared their preferences share the new ones too.
    QHash<const SettingsRecord *, std::shared_ptr<const SettingsRecord>> renewed;
    for (const JobPtr &job : m_jobs.all()) {
        // A run reads its preferences as it starts: one going on keeps what it started with.
        std::shared_ptr<const SettingsRecord> &own = renewed[job->settings.get()];
        if (!own) {
            SettingsRecord changed = *job->settings;
            source.writeTo(changed);
            own = std::make_shared<const SettingsRecord>(std::move(changed));
        }
        job->settings = own;
    }
    m_file.saveSoon();
}

bool DownloadQueue::isRunning(const QString &url) const
{
    const JobPtr job = m_jobs.find(url);
    return job && JobStates::hasThread(job->state);
}

bool DownloadQueue::isPaused(const QString &url) const
{
    const JobPtr job = m_jobs.find(url);
    return job && JobStates::isPaused(job->state);
}

std::optional<double> DownloadQueue::totalSpeed() const
{
    std::optional<double> sum;
    for (const JobPtr &job : m_running) {
        if (job->speed)
            sum = sum.value_or(0) + *job->speed;
    }
    return sum;
}

std::optional<double> DownloadQueue::longestTimeLeft() const
{
    std::optional<double> longest;
    for (const JobPtr &job : m_running) {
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
    const std::optional<JobState> before = applyTo(url, JobEvent::Cancel);
    if (before && !JobStates::hasThread(*before)) { // it had no run: it is gone already
        rebalance();
        emit countsChanged();
        noteBatchEnd();
    }
    return before.has_value();
}

void DownloadQueue::cancelAll()
{
    // Waiting jobs first, so that no one of them starts in the place of a cancelled running job.
    applyToWaiting(JobEvent::Cancel);
    for (const JobPtr &job : m_jobs.inRowOrder(JobStates::isPaused))
        apply(job, JobEvent::Cancel);
    m_hold.end();
    const QList<JobPtr> running = m_running.values();
    for (const JobPtr &job : running)
        apply(job, JobEvent::Cancel);
    emit countsChanged();
    noteBatchEnd();
}
