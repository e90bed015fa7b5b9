// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMutex>
#include <QString>

// The login state as download jobs see it: a thread-safe copy that the GUI thread updates whenever
// the login window changes state, is created or is destroyed. Jobs read it once when they start.
class LoginState
{
public:
    struct Snapshot
    {
        bool logged_in = false;
        QString cookie_jar_path;
    };

    void set(bool loggedIn, const QString &cookieJarPath);
    void clear();
    Snapshot snapshot() const;

private:
    mutable QMutex m_mutex;
    Snapshot m_state;
};
