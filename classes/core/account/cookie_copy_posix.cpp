// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/account/cookie_copy.h"

#include <cerrno>
#include <csignal>

bool CookieCopy::otherProcessRuns(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
