// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/download_notifier.h"

#if VELMORA_DBUS
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>
#else
#include <QApplication>
#include <QIcon>
#include <QSystemTrayIcon>
#include <QTimer>
#endif

#if VELMORA_DBUS
namespace {

// Announces the end of a batch in one of two ways, picked at compile time by VELMORA_DBUS: a
// method call on the bus given to the constructor, or a tray balloon. Both take their wording from
// batchText() and return false when they find nothing to show it. True means only that the message
// was handed over.
const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");

} // namespace

DownloadNotifier::DownloadNotifier(const QDBusConnection &bus)
    : m_bus(bus)
{ }
#endif

QString DownloadNotifier::batchText(int completed, int failed)
{
    // The number given for %n picks the plural form, and tr() takes one such number. The text with
    // two counts therefore uses plain arguments: 3 and 1 give "3 downloaded, 1 failed".
    if (failed == 0)
        return tr("%n videos downloaded", nullptr, completed);
    //: %1: downloads that ended well, %2: those that failed
    return tr("%1 downloaded, %2 failed").arg(completed).arg(failed);
}

#if VELMORA_DBUS
bool DownloadNotifier::notifyBatch(int completed, int failed) const
{
    // The order matters: the interface pointer is tested before it is used. A service that is not
    // running counts as absent.
    if (!m_bus.isConnected() || !m_bus.interface() || !m_bus.interface()->isServiceRegistered(SERVICE).value())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, PATH, SERVICE, QStringLiteral("Notify"));
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1: the server's default)
    call << QStringLiteral("Velmora") << 0u << QStringLiteral("velmora") << QStringLiteral("Velmora")
         << batchText(completed, failed) << QStringList() << QVariantMap() << -1;
    return m_bus.send(call);
}
#else
bool DownloadNotifier::notifyBatch(int completed, int failed) const
{
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
        return false;
    // A balloon needs a visible icon; this one lives as long as the balloon does.
    auto *tray = new QSystemTrayIcon(QApplication::windowIcon(), qApp);
    tray->show();
    tray->showMessage(QStringLiteral("Velmora"), batchText(completed, failed), QSystemTrayIcon::Information);
    // With the icon as its context, the 15-second timer does nothing if qApp, the icon's parent,
    // has deleted it first.
    QTimer::singleShot(15000, tray, &QObject::deleteLater);
    return true;
}
#endif
