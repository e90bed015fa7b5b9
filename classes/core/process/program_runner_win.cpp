// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/program_runner.h"

void ProgramRun::prepareStart()
{
    m_tree.prepare(*m_process);
}

void ProgramRun::adoptStarted()
{
    if (m_process->state() != QProcess::NotRunning)
        m_tree.adopt(*m_process);
}

// The job object holds the run's processes: nothing to tell anyone when they are gone.
void ProgramRun::forgetEndedGroup() { }

// No process group: the job object ends the program's children with it.
bool ProgramRun::groupAlive() const
{
    return false;
}

// Stops the program and everything it started, and waits a bounded time until all of them are gone.
void ProgramRun::stop()
{
    m_tree.terminate();
    m_process->kill();
    awaitKilled();
}
