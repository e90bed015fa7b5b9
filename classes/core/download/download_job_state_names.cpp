// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the states, events and actions, for diagnostics and test messages.
#include "core/download/download_job_state.h"

// Turns a state, event or action into its name by using the enum value as an index into a table,
// so each table must list its names in the order of the enumerators.
const char *JobStates::name(JobState state)
{
    static constexpr const char *names[]
        = {"Waiting", "Requeued", "Running", "Pausing", "HoldingBack", "Restarting", "Cancelling", "Completing",
            "Failing", "Refused", "Paused", "HeldBack", "AwaitingRetry", "Completed", "Failed", "Cancelled", "Stopped"};
    // Stops a build where a state was added before Stopped without its name (17 of each now); two
    // swapped names would still pass.
    static_assert(std::size(names) == JOB_STATE_COUNT);
    return names[std::size_t(state)];
}

const char *JobStates::name(JobEvent event)
{
    static constexpr const char *names[] = {"Start", "Progress", "Pause", "Resume", "Hold", "Release", "Reshare",
        "Cancel", "Completed", "Failed", "Refusal", "Stopped", "ThreadEnded"};
    // The count is taken from ThreadEnded, so that must stay the last event.
    static_assert(std::size(names) == std::size_t(JobEvent::ThreadEnded) + 1);
    return names[std::size_t(event)];
}

const char *JobStates::name(JobAction action)
{
    static constexpr const char *names[] = {"Ignore", "None", "StartRun", "StartRunAgain", "TellProgress", "StopRun",
        "CancelRun", "LeaveLine", "TellPaused", "Requeue", "RequeueFirst", "Discard", "TellCompleted", "TellFailed",
        "TellRefused", "HoldQueue"};
    // HoldQueue must likewise stay last: its value 15 makes 16 names.
    static_assert(std::size(names) == std::size_t(JobAction::HoldQueue) + 1);
    return names[std::size_t(action)];
}
