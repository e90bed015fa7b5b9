// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/download/download_hold.h"
#include "core/download/download_jobs.h"
#include "core/download/download_result.h"
#include "core/download/progress_payload.h"
#include "core/download/speed_share.h"
#include "core/download/unfinished_downloads_keeper.h"
#include "core/settings/settings_record.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QObject>
#include <QSemaphore>
#include <QString>
#include <QTimer>
#include <deque>
#include <memory>
#include <optional>

class DownloadThread;
class LoginState;

// Every download job of the window: waiting jobs are plain records (no thread, no CPU); at most
// MAX_RUNNING run, each on its own thread under one of the queue's permits. Which address and which file each
// job is for is kept in sets updated as jobs come and go, so a press never rescans earlier jobs.
// The one place that starts, cancels, pauses, resumes, retries and stops jobs. What a job is at
// any moment is its JobState, moved by the one table of download_job_state.h.
//
// A paused job keeps its place in those sets and its partial files in its working folder (its run
// is stopped, not cancelled), and gives its permit to the next waiting job; resumed, it waits
// again and yt-dlp goes on from the partial files. When a job fails because the service asks who
// is downloading (ServiceRefusal), the queue holds: running jobs are paused, waiting ones stay,
// and that job waits for a retry, until releaseHold.
//
// The speed limit holds for all running jobs together: each runs with an equal share, and running
// jobs whose share changes as others start and end are started again under the new one (from
// their partial files), unless they are about to end.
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
    // working folder, would spoil each other's files. A paused job counts as waiting here.
    // fileName: the name the list gave the row (empty: the name of the title and address alone);
    // chosenFormat: the row's own format.
    bool enqueue(const QString &url, int index, const QString &title,
        const std::shared_ptr<const SettingsRecord> &settings, const QString &fileName = QString(),
        const std::optional<FormatChoice> &chosenFormat = std::nullopt);
    // Stops the job for url, waiting or running (its yt-dlp and ffmpeg at once), and removes its
    // working folder once they are gone. False when there is no such job, or nothing left to cancel
    // (cancelled already, or its result is in).
    bool cancel(const QString &url);
    // Cancels every job.
    void cancelAll();
    // Pauses the job for url, waiting or running; false when there is none to pause. A running job
    // is reported paused (jobPaused) once its programs are gone.
    bool pause(const QString &url);
    void pauseAll();
    // Puts a paused job back at the end of the queue; false when url is not paused. While the
    // queue holds, it waits until releaseHold.
    bool resume(const QString &url);
    // Resumes every paused job and ends a hold.
    void resumeAll();
    // The queue stops starting jobs and pauses the running ones: the service refused this client
    // (message says how). Nothing more happens while it already holds.
    void hold(const QString &message);
    // Ends a hold: the jobs it paused and those that failed by the refusal wait again.
    void releaseHold();
    // Every job takes the account cookie choice of settings for its next run: after a refusal the
    // user names the account to go on with, and the jobs queued before must retry with it.
    void useAccountCookiesOf(const SettingsRecord &settings);
    bool isHeld() const { return m_hold.isHeld(); }

    // Bytes per second for all running jobs together; none: no limit.
    void setSpeedLimit(std::optional<qint64> bytesPerSecond);
    std::optional<qint64> speedLimit() const { return m_share.limit(); }

    // Keeps the waiting, running and paused jobs in the file at path (UnfinishedDownloadsFile) from
    // now on: within a moment of every change, and as they were when stopAll stops them. What the
    // file held before is read first and carried along (carriedCount) until it is taken or discarded.
    void keepInFile(const QString &path);
    int carriedCount() const { return int(m_file.carried().size()); }
    // The downloads a previous run left unfinished, for the caller to queue again; no longer carried.
    QList<UnfinishedDownload> takeCarried();
    // Removes the working folders of the carried downloads and forgets them.
    void discardCarried();

    // Window teardown: stops every job and waits for every thread to end (each stops its programs'
    // process group, so they end promptly); partial files stay, so that a later download resumes.
    void stopAll();
    // The same, for callers that still name a deadline: it is not waited for alone, and the answer
    // is always true (every thread has ended).
    bool stopAll(QDeadlineTimer deadline);

    bool isActive(const QString &url) const { return m_jobs.contains(url); }
    bool isRunning(const QString &url) const;
    bool isPaused(const QString &url) const;
    int runningCount() const { return m_jobs.tally().running(); }
    int waitingCount() const { return m_jobs.tally().waiting(); }
    int pausedCount() const { return m_jobs.tally().paused(); }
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
    // A completed job's remark for its row (what could not be had of what was asked for); before jobCompleted.
    void jobNote(const QString &url, const QString &note);
    // A failed job, as its row shows it: the error kind and yt-dlp's message.
    void jobFailed(const QString &url, const ProgressPayload &payload);
    void jobCancelled(const QString &url);
    // The job is paused: nothing of it runs, its partial files stay.
    void jobPaused(const QString &url);
    // A paused job waits again.
    void jobResumed(const QString &url);
    // The job failed because the service refused this client: it is paused for a retry, not failed
    // (payload as for jobFailed).
    void jobAwaitsRetry(const QString &url, const ProgressPayload &payload);
    // The queue holds (see hold); message is the refusal.
    void held(const QString &message);
    // Waiting, running or paused counts changed.
    void countsChanged();
    // The last job of a batch ended: how many finished and how many failed since the queue was last idle.
    void batchFinished(int completed, int failed);

private:
    using JobPtr = std::shared_ptr<DownloadJob>;
    // What came with an event: a run's result or its progress.
    struct JobNews
    {
        const DownloadResult *result;
        const ProgressPayload *progress;
    };

    // Moves a job by event (JobStates::transition) and does what the move asks; false when the
    // event does not apply to the job as it is.
    bool apply(const JobPtr &job, JobEvent event, JobNews news = {nullptr, nullptr});
    void perform(const JobPtr &job, JobAction action, JobNews news);
    // apply for the job of url: the state it was in, when it moved.
    std::optional<JobState> applyTo(const QString &url, JobEvent event);
    // Ends the hold, and moves every paused and running job by event (a resume, or the hold's release).
    void endHoldAnd(JobEvent event);
    // applyTo; when the job was in a state that was() tells (it joined or left the line at once),
    // then() runs and the counts are told. False when the event did not apply.
    bool applyThen(const QString &url, JobEvent event, bool (*was)(JobState), void (DownloadQueue::*then)());
    // Moves every job of the waiting line by event, in line order.
    void applyToWaiting(JobEvent event);
    void tellCompleted(const JobPtr &job, const DownloadResult &result);
    void startWaitingJobs();
    // Starts waiting jobs and gives running ones their new shares in the next pass of the event
    // loop, so that a press of many rows starts each under the share it keeps.
    void settleSoon();
    void settle();
    // One running job's share of the limit now, counting the jobs that will run together.
    std::optional<qint64> currentShare() const;
    void rebalance();
    // The construction of a job's thread; tellRow: jobStarted (a run started again goes on where the row is).
    void start(const JobPtr &job, bool tellRow);
    void onResult(const JobPtr &job, const DownloadResult &result);
    void onThreadEnded(const JobPtr &job);
    void noteBatchEnd();

    // The running jobs' permits: each job acquires one before any work and releases it once, as it
    // ends. Jobs are started only while one is free, so none waits for it.
    QSemaphore download_semaphore {MAX_RUNNING};
    const LoginState *m_loginState;
    DownloadJobs m_jobs;
    std::deque<JobPtr> m_line; // jobs no longer queued when reached (cancelled) are passed over
    QHash<DownloadThread *, JobPtr> m_running;
    int m_batchCompleted = 0;
    int m_batchFailed = 0;
    bool m_stopping = false;
    DownloadHold m_hold;
    SpeedShare m_share {MAX_RUNNING};
    QTimer m_settle;
    UnfinishedDownloadsKeeper m_file;
};
