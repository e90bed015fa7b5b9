// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/process_tree_job.h"

#ifdef Q_OS_WIN
#include <windows.h>
// after windows.h, whose types it uses
#include <tlhelp32.h>

namespace {

// A process started suspended has one thread; resuming the threads of the process starts it.
void resumeThreadsOf(DWORD processId)
{
    // The snapshot lists the threads of every process on the system, so the loop has to pick out
    // those of processId itself.
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return;
    THREADENTRY32 entry;
    // Thread32First fails unless the structure's size is filled in beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != processId)
            continue;
        if (HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID)) {
            ResumeThread(thread);
            CloseHandle(thread);
        }
    }
    CloseHandle(snapshot);
}

} // namespace

ProcessTreeJob::ProcessTreeJob()
{
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (!job)
        return;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    // Set only once a job exists; while it is null, prepare() leaves the start unsuspended and
    // terminate() does nothing.
    m_job = job;
}

ProcessTreeJob::~ProcessTreeJob()
{
    if (m_job)
        CloseHandle(HANDLE(m_job)); // kills what is left, by the job's limit
}

void ProcessTreeJob::prepare(QProcess &process)
{
    if (!m_job)
        return;
    // The flag is added with OR, so the creation flags QProcess has already chosen stay in force.
    process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments *arguments) { arguments->flags |= CREATE_SUSPENDED; });
}

bool ProcessTreeJob::adopt(const QProcess &process)
{
    const DWORD processId = DWORD(process.processId());
    // QProcess reports 0 when no program is running, which leaves nothing to assign or resume.
    if (processId == 0)
        return false;
    bool adopted = false;
    if (m_job) {
        if (HANDLE handle = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, processId)) {
            adopted = AssignProcessToJobObject(HANDLE(m_job), handle);
            CloseHandle(handle);
        }
    }
    // Comes after the assignment, so that whatever the program starts is born inside the job. It
    // also runs when the assignment failed, since a program started suspended would otherwise
    // never run.
    resumeThreadsOf(processId);
    return adopted;
}

void ProcessTreeJob::terminate()
{
    if (m_job)
        TerminateJobObject(HANDLE(m_job), 1);
}

// False also stands for a missing job or a failed query, not just for a job whose processes have
// all ended.
bool ProcessTreeJob::anyAlive() const
{
    if (!m_job)
        return false;
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting {};
    if (!QueryInformationJobObject(
            HANDLE(m_job), JobObjectBasicAccountingInformation, &accounting, sizeof accounting, nullptr))
        return false;
    return accounting.ActiveProcesses > 0;
}
#endif
