// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/download/download_result.h"
#include "core/download/progress_payload.h"
#include "core/settings/settings_record.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QSemaphore>
#include <QSet>
#include <QString>
#include <deque>
#include <memory>
#include <optional>

class DownloadThread;
class LoginState;

// Every download job of the window: waiting jobs are plain records (no thread, no CPU); at most
// MAX_RUNNING run, each on its own thread under one of the queue's permits. Which address and which file each
// job is for is kept in sets updated as jobs come and go, so a press never rescans earlier jobs.
// The one place that starts, cancels, retries and stops jobs.
class DownloadQueue : public QObject
{
    Q_OBJECT

public:
    // At most this many jobs run at once.
    static constexpr int MAX_RUNNING = 4;

    // loginState: what the jobs read of the login when their permit is granted.
    explicit DownloadQueue(const LoginState *loginState, QObject *parent = nullptr);
    ~DownloadQueue() override;

    // Queues a download of url to the file named by title, with these preferences (shared by the
    // jobs of one press). False, and nothing queued, when a job for the same address, the same
    // file or the same video (FileNaming::videoId, whatever its address, title and name) is
    // already waiting or running: two yt-dlp runs writing one file, or working in the video's one
    // working folder, would spoil each other's files.
    // fileName: the name the list gave the row (empty: the name of the title and address alone).
    bool enqueue(const QString &url, int index, const QString &title,
        const std::shared_ptr<const SettingsRecord> &settings, const QString &fileName = QString());
    // Stops the job for url, waiting or running (its yt-dlp and ffmpeg at once), and removes its
    // working folder once they are gone. False when there is no such job.
    bool cancel(const QString &url);
    // Cancels every job.
    void cancelAll();
    // Window teardown: stops everything and waits for the threads until deadline; partial files
    // stay, so that a later download resumes. False when some still run then: they use this
    // queue's permits until they end, so it must outlive them.
    bool stopAll(QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

    bool isActive(const QString &url) const { return m_byUrl.contains(url); }
    bool isRunning(const QString &url) const;
    int runningCount() const { return int(m_running.size()); }
    int waitingCount() const { return m_waitingCount; }
    // The threads of the running jobs (tests look at them).
    QList<DownloadThread *> runningJobs() const;
    int maxRunning() const { return MAX_RUNNING; }
    // The summed speed of the running jobs (bytes per second) and the longest time one of them
    // still needs (seconds), from their latest reports; none when no job reported it.
    std::optional<double> totalSpeed() const;
    std::optional<double> longestTimeLeft() const;

signals:
    void jobStarted(const QString &url);
    void jobProgress(const QString &url, const ProgressPayload &payload);
    void jobCompleted(const QString &url, int index, const QString &file);
    // A completed job's file with the address and title it was downloaded for; before jobCompleted.
    void jobFileSaved(const QString &url, const QString &title, const QString &file);
    // A completed job's remark for its row (the chosen container could not be had); before jobCompleted.
    void jobNote(const QString &url, const QString &note);
    // A failed job, as its row shows it: the error kind and yt-dlp's message.
    void jobFailed(const QString &url, const ProgressPayload &payload);
    void jobCancelled(const QString &url);
    // Waiting or running counts changed.
    void countsChanged();
    // The last job of a batch ended: how many finished and how many failed since the queue was last idle.
    void batchFinished(int completed, int failed);

private:
    struct Job
    {
        QString url;
        int index = 0;
        QString title;
        QString fileName;
        // The file it writes (the download directory joined with fileName): one job at a time.
        QString target;
        QString video; // FileNaming::videoId: one job per video
        std::shared_ptr<const SettingsRecord> settings;
        DownloadThread *thread = nullptr;
        bool cancelled = false;
        bool failed = false;
        bool completed = false;
        std::optional<double> speed;
        std::optional<double> eta;
    };

    void startWaitingJobs();
    void start(const std::shared_ptr<Job> &job);
    void onResult(const std::shared_ptr<Job> &job, const DownloadResult &result);
    void onThreadEnded(const std::shared_ptr<Job> &job);
    void forget(const std::shared_ptr<Job> &job);
    void noteBatchEnd();

    // The running jobs' permits: each job acquires one before any work and releases it once, as it
    // ends. Jobs are started only while one is free, so none waits for it.
    QSemaphore download_semaphore {MAX_RUNNING};
    const LoginState *m_loginState;
    std::deque<std::shared_ptr<Job>> m_waiting; // cancelled records are skipped when reached
    int m_waitingCount = 0;
    QHash<QString, std::shared_ptr<Job>> m_byUrl; // waiting and running jobs
    QSet<QString> m_targets; // their files
    QSet<QString> m_videos; // their videos
    QHash<DownloadThread *, std::shared_ptr<Job>> m_running;
    int m_batchCompleted = 0;
    int m_batchFailed = 0;
    bool m_stopping = false;
};
