// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_job_state.h"

#include <algorithm>
#include <iterator>

namespace {

using S = JobState;
using A = JobAction;

// The event does not apply: the job stays as it is.
JobTransition ignored(JobState state)
{
    return {state, A::Ignore};
}

// Whether the run has yet to hand over its result.
bool awaitsResult(JobState state)
{
    return state == S::Running || state == S::Pausing || state == S::HoldingBack || state == S::Restarting
        || state == S::Cancelling;
}

JobTransition onStart(JobState state)
{
    if (state == S::Waiting)
        return {S::Running, A::StartRun};
    if (state == S::Requeued)
        return {S::Running, A::StartRunAgain};
    return ignored(state);
}

JobTransition onPause(JobState state)
{
    switch (state) {
    case S::Running:
    case S::Restarting: // the pause wins: it stops as it would have, and stays stopped
        return {S::Pausing, A::StopRun};
    case S::Waiting:
    case S::Requeued:
        return {S::Paused, A::LeaveLine};
    default:
        return ignored(state);
    }
}

// A resume, and the end of a hold for the jobs the hold paused.
JobTransition onResume(JobState state, bool byRelease)
{
    switch (state) {
    case S::Paused:
        return byRelease ? ignored(state) : JobTransition {S::Waiting, A::Requeue};
    case S::HeldBack:
    case S::AwaitingRetry:
        return {S::Waiting, A::Requeue};
    case S::Pausing:
        return byRelease ? ignored(state) : JobTransition {S::Restarting, A::None};
    case S::HoldingBack:
        // Its run is stopping already: it starts again as soon as it has.
        return {S::Restarting, A::None};
    default:
        return ignored(state);
    }
}

JobTransition onCancel(JobState state)
{
    switch (state) {
    case S::Running:
    case S::Pausing:
    case S::HoldingBack:
    case S::Restarting:
    case S::Refused:
        // No new run may write its files while the old one is still going: it goes once its thread has ended.
        return {S::Cancelling, A::CancelRun};
    case S::Waiting:
    case S::Requeued:
    case S::Paused:
    case S::HeldBack:
    case S::AwaitingRetry:
        return {S::Cancelled, A::Discard};
    default:
        return ignored(state); // cancelled already, or its result is in
    }
}

JobTransition onResult(JobState state, JobEvent result)
{
    if (!awaitsResult(state))
        return ignored(state);
    switch (result) {
    case JobEvent::Completed: // the file is there, whatever was asked of the run meanwhile
        return {S::Completing, A::TellCompleted};
    case JobEvent::Failed:
        return {S::Failing, A::TellFailed};
    case JobEvent::Refusal:
        // The refusal holds for every job, a cancelled one's too; that one goes all the same.
        if (state == S::Cancelling)
            return {S::Cancelling, A::HoldQueue};
        return {S::Refused, A::TellRefused};
    default:
        return {state, A::None}; // a stop: what was asked decides, once the thread has ended
    }
}

// What a job becomes once its thread has ended, by the state it was in then.
struct ThreadEnd
{
    JobState from;
    JobTransition to;
};
constexpr ThreadEnd THREAD_ENDS[] = {
    {S::Completing, {S::Completed, A::None}},
    {S::Failing, {S::Failed, A::None}},
    // Also the partial files a pause (or a restart) had kept when the cancel came.
    {S::Cancelling, {S::Cancelled, A::Discard}},
    // A pause or a restart asked for while its refusal was on its way is moot: it has ended.
    {S::Refused, {S::AwaitingRetry, A::None}},
    {S::Pausing, {S::Paused, A::TellPaused}},
    {S::HoldingBack, {S::HeldBack, A::TellPaused}},
    {S::Restarting, {S::Requeued, A::RequeueFirst}},
    {S::Running, {S::Stopped, A::None}},
};

JobTransition onThreadEnded(JobState state)
{
    const auto end = std::find_if(
        std::begin(THREAD_ENDS), std::end(THREAD_ENDS), [state](const ThreadEnd &end) { return end.from == state; });
    return end != std::end(THREAD_ENDS) ? end->to : ignored(state);
}

} // namespace

JobTransition JobStates::transition(JobState state, JobEvent event)
{
    switch (event) {
    case JobEvent::Start:
        return onStart(state);
    case JobEvent::Progress:
        return JobStates::hasThread(state) ? JobTransition {state, A::TellProgress} : ignored(state);
    case JobEvent::Pause:
        return onPause(state);
    case JobEvent::Resume:
        return onResume(state, false);
    case JobEvent::Release:
        return onResume(state, true);
    case JobEvent::Hold:
        if (state == S::Running || state == S::Restarting)
            return {S::HoldingBack, A::StopRun};
        return ignored(state);
    case JobEvent::Reshare:
        // yt-dlp takes its rate once, as it starts: the run stops and starts again from its partial files.
        return state == S::Running ? JobTransition {S::Restarting, A::StopRun} : ignored(state);
    case JobEvent::Cancel:
        return onCancel(state);
    case JobEvent::Completed:
    case JobEvent::Failed:
    case JobEvent::Refusal:
    case JobEvent::Stopped:
        return onResult(state, event);
    case JobEvent::ThreadEnded:
        return onThreadEnded(state);
    }
    return ignored(state);
}

bool JobStates::isQueued(JobState state)
{
    return state == S::Waiting || state == S::Requeued;
}

bool JobStates::hasThread(JobState state)
{
    return awaitsResult(state) || state == S::Completing || state == S::Failing || state == S::Refused;
}

bool JobStates::isPaused(JobState state)
{
    return state == S::Paused || state == S::HeldBack || state == S::AwaitingRetry;
}

bool JobStates::isEnd(JobState state)
{
    return state == S::Completed || state == S::Failed || state == S::Cancelled || state == S::Stopped;
}

bool JobStates::goesOn(JobState state)
{
    return state == S::Running || state == S::Restarting;
}

bool JobStates::isUnfinished(JobState state)
{
    return !isEnd(state) && state != S::Cancelling && state != S::Completing && state != S::Failing;
}

void JobStateTally::move(JobState from, JobState to)
{
    --m_counts[std::size_t(from)];
    ++m_counts[std::size_t(to)];
}

int JobStateTally::sum(bool (*which)(JobState)) const
{
    int total = 0;
    for (std::size_t state = 0; state < JOB_STATE_COUNT; ++state) {
        if (which(JobState(state)))
            total += m_counts[state];
    }
    return total;
}

int JobStateTally::waiting() const
{
    return sum(JobStates::isQueued);
}

int JobStateTally::running() const
{
    return sum(JobStates::hasThread);
}

int JobStateTally::paused() const
{
    return sum(JobStates::isPaused);
}

int JobStateTally::goingOn() const
{
    return sum(JobStates::goesOn);
}
