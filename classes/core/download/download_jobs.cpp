// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_jobs.h"

#include "core/download/downloaded_files.h"
#include "core/download/file_naming.h"

#include <algorithm>

// Keeps the queue's jobs under three keys (address, target file and video) beside a tally of their
// states. A job enters all of them together or, when one key is taken, none. Later state changes
// go through move(), which updates the tally and frees the keys at an end state, so that the same
// download can be added again.
std::shared_ptr<DownloadJob> DownloadJobs::add(const QString &url, int index, const QString &title,
    const std::shared_ptr<const SettingsRecord> &settings, const QString &fileName)
{
    const QString name = fileName.isEmpty() ? FileNaming::fileName(title, url) : fileName;
    const QString target
        = DownloadedFiles::joinPath(settings->text(QStringLiteral("download_directory"), QString()), name);
    const QString video = FileNaming::videoId(url);
    if (m_byUrl.contains(url) || m_targets.contains(target) || m_videos.contains(video))
        return nullptr;
    auto job = std::make_shared<DownloadJob>();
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
    m_tally.enter(job->state);
    return job;
}

void DownloadJobs::move(DownloadJob &job, JobState state)
{
    // The tally needs the state being left, so this comes before the assignment.
    m_tally.move(job.state, state);
    job.state = state;
    // Only the keys go: the tally goes on counting the job under its end state until clear().
    if (JobStates::isEnd(state))
        forget(job);
}

void DownloadJobs::forget(const DownloadJob &job)
{
    const auto entry = m_byUrl.constFind(job.url);
    // After a clear() the address may belong to a newer job, whose keys an older one must not
    // free.
    if (entry != m_byUrl.cend() && entry->get() == &job) {
        m_byUrl.erase(entry);
        m_targets.remove(job.target);
        m_videos.remove(job.video);
    }
}

QList<std::shared_ptr<DownloadJob>> DownloadJobs::inRowOrder(bool (*which)(JobState)) const
{
    QList<std::shared_ptr<DownloadJob>> jobs;
    for (const std::shared_ptr<DownloadJob> &job : m_byUrl) {
        if (which(job->state))
            jobs.append(job);
    }
    // In the order of their rows, as they were queued.
    std::sort(
        jobs.begin(), jobs.end(), [](const std::shared_ptr<DownloadJob> &a, const std::shared_ptr<DownloadJob> &b) {
            // The hash has no order of its own, so the row index supplies it.
            return a->index < b->index;
        });
    return jobs;
}

QList<QueuedDownload> DownloadJobs::unfinished() const
{
    const QList<std::shared_ptr<DownloadJob>> jobs = inRowOrder(JobStates::isUnfinished);
    QList<QueuedDownload> downloads;
    downloads.reserve(jobs.size());
    for (const std::shared_ptr<DownloadJob> &job : jobs)
        downloads.append({job->url, job->title, job->fileName, job->settings, job->chosenFormat});
    return downloads;
}

// Sets the states directly, since move() would erase entries from the hash while the loop walks
// it; the tally is zeroed as a whole instead.
void DownloadJobs::clear()
{
    // Whatever reaches a job after this finds it ended.
    for (const std::shared_ptr<DownloadJob> &job : std::as_const(m_byUrl))
        job->state = JobState::Stopped;
    m_byUrl.clear();
    m_targets.clear();
    m_videos.clear();
    m_tally.clear();
}
