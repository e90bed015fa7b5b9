// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/child_guard.h"

// Windows: job objects end every run's processes with Velmora (ProcessTreeJob).
bool ChildGuard::start()
{
    return false;
}

int ChildGuard::channel()
{
    return -1;
}

void ChildGuard::announceOwnGroup(int) { }

void ChildGuard::forgetGroup(qint64) { }

qint64 ChildGuard::guardProcessId()
{
    return 0;
}
