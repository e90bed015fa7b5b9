// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/account/login_state.h"

#include <QMutexLocker>

// Keeps the flag and the path under one mutex, so a snapshot never mixes the values of two
// updates.
void LoginState::set(bool loggedIn, const QString &cookieJarPath)
{
    QMutexLocker lock(&m_mutex);
    m_state = {loggedIn, cookieJarPath};
}

void LoginState::clear()
{
    set(false, QString());
}

LoginState::Snapshot LoginState::snapshot() const
{
    QMutexLocker lock(&m_mutex);
    return m_state;
}
