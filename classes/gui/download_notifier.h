// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QString>

// Tells the desktop, through its notification service (freedesktop Notifications over the session
// bus), that a batch of downloads has ended. Without a session bus or without a service it does
// nothing and reports nothing.
class DownloadNotifier
{
public:
    explicit DownloadNotifier(const QDBusConnection &bus = QDBusConnection::sessionBus());

    // "N videos downloaded" or "N downloaded, M failed".
    static QString batchText(int completed, int failed);

    // Sends the notification without waiting for an answer; false when no service is there.
    bool notifyBatch(int completed, int failed) const;

private:
    QDBusConnection m_bus;
};
