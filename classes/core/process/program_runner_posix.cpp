// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/program_runner.h"

#include "core/process/child_guard.h"

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

// What a program gets between SIGTERM and SIGKILL.
constexpr int STOP_GRACE_MS = 3000;

} // namespace

void ProgramRun::prepareStart()
{
    // Its own process group, so that stopping it also stops what it starts (yt-dlp's ffmpeg). The
    // child tells the guard of its group itself, before the program runs: had Velmora been killed
    // right after the start, the guard would still know of it.
    const int guard = ChildGuard::channel();
    m_process->setChildProcessModifier([guard] {
        ::setpgid(0, 0);
        ChildGuard::announceOwnGroup(guard);
    });
}

void ProgramRun::adoptStarted()
{
    m_group = m_process->processId();
}

void ProgramRun::forgetEndedGroup()
{
    if (m_group > 0 && !groupAlive())
        ChildGuard::forgetGroup(m_group);
}

// Whether any process of the group is still alive (a child may outlive the program for a moment).
bool ProgramRun::groupAlive() const
{
    return m_group > 0 && (::kill(-pid_t(m_group), 0) == 0 || errno == EPERM);
}

// Stops the program and everything it started, and waits a bounded time until all of them are gone.
void ProgramRun::stop()
{
    if (m_group > 0) {
        if (!stopsImmediately()) {
            ::kill(-pid_t(m_group), SIGTERM);
            if (waitUntilGone(STOP_GRACE_MS))
                return;
        }
        ::kill(-pid_t(m_group), SIGKILL);
        awaitKilled();
        return;
    }
    m_process->kill();
    awaitKilled();
}
