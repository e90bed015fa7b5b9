// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

// What a download job of the queue is, at any moment: one value, moved only by JobStates::transition.
enum class JobState {
    Waiting, // in line for a permit
    Requeued, // first in line again after its run stopped to start again: its row goes on as it is
    Running,
    Pausing, // its run stops for the user's pause
    HoldingBack, // its run stops for the queue's hold
    Restarting, // its run stops to start again (another share of the speed limit, or resumed while pausing)
    Cancelling, // its run stops, and its partial files go once it has
    Completing, // its run completed; the thread is ending
    Failing, // its run failed; the thread is ending
    Refused, // the service refused this client; the thread is ending
    Paused, // by the user; its partial files stay
    HeldBack, // paused by the queue's hold
    AwaitingRetry, // paused after the service's refusal, until the hold ends
    // The ends: the queue forgets the job.
    Completed,
    Failed,
    Cancelled,
    Stopped, // its run ended without a result to tell
};
inline constexpr std::size_t JOB_STATE_COUNT = std::size_t(JobState::Stopped) + 1;

// What happens to a job.
enum class JobEvent {
    Start, // a permit is free for it
    Progress, // its run reported progress
    Pause,
    Resume,
    Hold, // the queue holds
    Release, // the queue's hold ends
    Reshare, // its share of the speed limit changed
    Cancel,
    Completed, // its run's result
    Failed,
    Refusal, // its run failed by the service's refusal of this client
    Stopped, // its run's result after a stop
    ThreadEnded, // its thread has ended, after the result
};

// What the queue does as the job moves.
enum class JobAction {
    Ignore, // the event does not apply to the job as it is: nothing changes (the call is refused)
    None, // the state alone changes
    StartRun, // starts its thread and tells the row it started
    StartRunAgain, // starts its thread under its new share; the row goes on as it is
    TellProgress,
    StopRun, // asks its thread to stop, partial files kept
    CancelRun, // asks its thread to stop and remove its partial files
    LeaveLine, // a waiting job leaves the line and is told paused
    TellPaused,
    Requeue, // at the end of the line, told resumed
    RequeueFirst, // first in line: it held a permit a moment ago
    Discard, // its working folder goes, and it is told cancelled
    TellCompleted,
    TellFailed,
    TellRefused, // told that it waits for a retry, and the queue holds
    HoldQueue, // the queue holds for the refusal; the job is not told (it is going)
};

struct JobTransition
{
    JobState next;
    JobAction action;
    bool operator==(const JobTransition &other) const = default;
};

namespace JobStates {

// The one table of a job's life.
JobTransition transition(JobState state, JobEvent event);

// Waiting or requeued: in line for a permit.
bool isQueued(JobState state);
// Running, or stopping, or its result in: the job has a thread.
bool hasThread(JobState state);
// Paused by the user, the hold or the refusal.
bool isPaused(JobState state);
// One of the ends: the job is gone.
bool isEnd(JobState state);
// Its run goes on (no result yet, no stop asked for, or a stop to start again): it takes a share.
bool goesOn(JobState state);
// Not going to end by itself: the file of unfinished downloads keeps it.
bool isUnfinished(JobState state);

const char *name(JobState state);
const char *name(JobEvent event);
const char *name(JobAction action);

} // namespace JobStates

// How many jobs are in each state, moved along with them, so that counts are read, never recounted.
class JobStateTally
{
public:
    void enter(JobState state) { ++m_counts[std::size_t(state)]; }
    void move(JobState from, JobState to);
    void clear() { m_counts.fill(0); }
    int count(JobState state) const { return m_counts[std::size_t(state)]; }
    int waiting() const;
    int running() const;
    int paused() const;
    int goingOn() const;

private:
    int sum(bool (*which)(JobState)) const;
    std::array<int, JOB_STATE_COUNT> m_counts {};
};
