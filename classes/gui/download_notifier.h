// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#if VELMORA_DBUS
#include <QDBusConnection>
#endif

// Tells the desktop that a batch of downloads has ended: through its notification service
// (freedesktop Notifications over the session bus) where there is D-Bus, through a balloon of a
// tray icon elsewhere (Windows). Without a service or a tray it does nothing and reports nothing.
class DownloadNotifier
{
    Q_DECLARE_TR_FUNCTIONS(DownloadNotifier)

public:
#if VELMORA_DBUS
    explicit DownloadNotifier(const QDBusConnection &bus = QDBusConnection::sessionBus());
#endif

    // "N videos downloaded" or "N downloaded, M failed".
    static QString batchText(int completed, int failed);

    // Sends the notification without waiting for an answer; false when nothing can show it.
    bool notifyBatch(int completed, int failed) const;

private:
#if VELMORA_DBUS
    QDBusConnection m_bus;
#endif
};
