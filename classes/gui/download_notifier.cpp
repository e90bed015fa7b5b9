// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/download_notifier.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>

namespace {

const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");

} // namespace

DownloadNotifier::DownloadNotifier(const QDBusConnection &bus)
    : m_bus(bus)
{ }

QString DownloadNotifier::batchText(int completed, int failed)
{
    if (failed == 0 && completed == 1)
        return QStringLiteral("1 video downloaded");
    if (failed == 0)
        return QStringLiteral("%1 videos downloaded").arg(completed);
    return QStringLiteral("%1 downloaded, %2 failed").arg(completed).arg(failed);
}

bool DownloadNotifier::notifyBatch(int completed, int failed) const
{
    if (!m_bus.isConnected() || !m_bus.interface() || !m_bus.interface()->isServiceRegistered(SERVICE).value())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, PATH, SERVICE, QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1: the server's default)
    call << QStringLiteral("Velmora") << 0u << QStringLiteral("velmora") << QStringLiteral("Velmora")
         << batchText(completed, failed) << QStringList() << QVariantMap() << -1;
    return m_bus.send(call);
}
