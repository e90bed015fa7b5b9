// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/download/download_job_state.h"
#include "core/download/unfinished_downloads_file.h"
#include "core/settings/settings_record.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

class DownloadThread;

// One download of the queue, from its row's press until it ends.
struct DownloadJob
{
    JobState state = JobState::Waiting;
    QString url;
    int index = 0;
    QString title;
    QString fileName;
    // The file it writes (the download directory joined with fileName): one job at a time.
    QString target;
    QString video; // FileNaming::videoId: one job per video
    std::shared_ptr<const SettingsRecord> settings;
    std::optional<FormatChoice> chosenFormat; // the row's own format
    DownloadThread *thread = nullptr; // while its state has a thread
    std::optional<qint64> rate; // its share of the speed limit
    bool reported = false; // its run has reported progress
    std::optional<double> speed;
    std::optional<double> eta;
};

// The queue's jobs that have not ended, by address, and the files and videos they are for, kept as
// jobs come and go, so that a press never rescans earlier jobs; and how many are in each state.
class DownloadJobs
{
public:
    // A new waiting job; none when a job for the same address, the same file or the same video is
    // there: two yt-dlp runs writing one file, or working in the video's one working folder, would
    // spoil each other's files.
    std::shared_ptr<DownloadJob> add(const QString &url, int index, const QString &title,
        const std::shared_ptr<const SettingsRecord> &settings, const QString &fileName);
    std::shared_ptr<DownloadJob> find(const QString &url) const { return m_byUrl.value(url); }
    bool contains(const QString &url) const { return m_byUrl.contains(url); }
    // Every state change of a job goes through here; an end forgets it.
    void move(DownloadJob &job, JobState state);
    const JobStateTally &tally() const { return m_tally; }
    const QHash<QString, std::shared_ptr<DownloadJob>> &all() const { return m_byUrl; }
    // The jobs in a state of which, in the order of their rows.
    QList<std::shared_ptr<DownloadJob>> inRowOrder(bool (*which)(JobState)) const;
    // The unfinished ones, for the file of unfinished downloads.
    QList<QueuedDownload> unfinished() const;
    void clear();

private:
    void forget(const DownloadJob &job);

    QHash<QString, std::shared_ptr<DownloadJob>> m_byUrl;
    QSet<QString> m_targets;
    QSet<QString> m_videos;
    JobStateTally m_tally;
};
