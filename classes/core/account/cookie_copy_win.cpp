// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/account/cookie_copy.h"

// Only this process's own copies are known to be in use.
bool CookieCopy::otherProcessRuns(qint64)
{
    return false;
}
