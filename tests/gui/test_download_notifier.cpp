// SPDX-License-Identifier: GPL-3.0-or-later
// The end-of-batch notification, on a private session bus (the program runs itself again under
// dbus-run-session) with a stand-in notification service, and with none.
#include "core/download/download_queue.h"
#include "gui/download_notifier.h"
#include "mainwindow.h"
#include "window_fixture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

// main sets this variable just before it runs the program again. Finding it set stops a second
// restart and tells initTestCase that the session bus is the private one.
const char PRIVATE_BUS[] = "VELMORA_TEST_PRIVATE_BUS";
const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");

// Answers Notify as a desktop's notification service would, and keeps what it was sent.
class StandInNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Members are filled by position in Notify, so their order must match the braces there.
    struct Received
    {
        QString appName;
        QString summary;
        QString body;
    };
    QList<Received> received;

public slots:
    // QtDBus finds a slot by its parameter types, which here give the signature susssasa{sv}i.
    // Changing one, even an unnamed one, makes a standard Notify call miss this slot.
    uint Notify(const QString &appName, uint, const QString &, const QString &summary, const QString &body,
        const QStringList &, const QVariantMap &, int)
    {
        received.append({appName, summary, body});
        // Taken after the append, so the first id is 1; the protocol does not allow 0 as an id.
        return uint(received.size());
    }
};

} // namespace

class TestDownloadNotifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void texts_data();
    void texts();
    void noServiceMeansNoNotification();
    void noBusMeansNoNotification();
    void standInServiceReceivesTheBatch();
    void windowNotifiesOnlyWhileInactive();

private:
    std::unique_ptr<StandInNotifications> registerStandIn();
    void unregisterStandIn();
};

void TestDownloadNotifier::initTestCase()
{
    // A skip here skips every test in the class. It happens when main found no runner and went on
    // without setting the variable.
    if (!qEnvironmentVariableIsSet(PRIVATE_BUS))
        QSKIP("dbus-run-session is not installed");
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

// Returns null when the name or the object cannot be registered, so callers verify the result
// first. The bus does not own the object: the caller must keep the pointer for as long as calls
// are expected.
std::unique_ptr<StandInNotifications> TestDownloadNotifier::registerStandIn()
{
    auto service = std::make_unique<StandInNotifications>();
    // The connection name is what unregisterStandIn uses to reach this same connection again.
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stand-in"));
    if (!bus.registerService(SERVICE)
        || !bus.registerObject(
            QStringLiteral("/org/freedesktop/Notifications"), service.get(), QDBusConnection::ExportAllSlots))
        return nullptr;
    return service;
}

void TestDownloadNotifier::unregisterStandIn()
{
    // This constructor looks up the open connection by name; it does not make a new one.
    QDBusConnection bus(QStringLiteral("stand-in"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    bus.unregisterService(SERVICE);
}

void TestDownloadNotifier::texts_data()
{
    QTest::addColumn<int>("completed");
    QTest::addColumn<int>("failed");
    QTest::addColumn<QString>("text");
    QTest::newRow("all downloaded") << 3 << 0 << "3 videos downloaded";
    QTest::newRow("one downloaded") << 1 << 0 << "1 video downloaded";
    // The first number counts successes only, not the whole batch: 5 and 2 stand for seven videos.
    // One failure is enough to switch from the "videos downloaded" wording.
    QTest::newRow("some failed") << 5 << 2 << "5 downloaded, 2 failed";
    QTest::newRow("all failed") << 0 << 1 << "0 downloaded, 1 failed";
}

void TestDownloadNotifier::texts()
{
    QFETCH(int, completed);
    QFETCH(int, failed);
    QFETCH(QString, text);
    QCOMPARE(DownloadNotifier::batchText(completed, failed), text);
}

void TestDownloadNotifier::noServiceMeansNoNotification()
{
    // Confirms that the name is free, so the false result below comes from the missing service.
    QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(SERVICE).value());
    QVERIFY(!DownloadNotifier().notifyBatch(2, 0));
}

void TestDownloadNotifier::noBusMeansNoNotification()
{
    // A socket path that does not exist gives a connection object that is simply not connected,
    // which is the state under test.
    const QDBusConnection none
        = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/velmora-bus"), QStringLiteral("no-bus"));
    QVERIFY(!none.isConnected());
    QVERIFY(!DownloadNotifier(none).notifyBatch(2, 0));
}

void TestDownloadNotifier::standInServiceReceivesTheBatch()
{
    const std::unique_ptr<StandInNotifications> service = registerStandIn();
    QVERIFY(service);
    QVERIFY(DownloadNotifier().notifyBatch(4, 1));
    QTRY_COMPARE(service->received.size(), 1);
    QCOMPARE(service->received.first().appName, QStringLiteral("Velmora"));
    QCOMPARE(service->received.first().body, QStringLiteral("4 downloaded, 1 failed"));
    unregisterStandIn();
}

void TestDownloadNotifier::windowNotifiesOnlyWhileInactive()
{
    const std::unique_ptr<StandInNotifications> service = registerStandIn();
    QVERIFY(service);
    QTemporaryDir downloads;
    auto window = openMainWindow(downloads.path());
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        QSKIP("the platform does not activate windows");
    emit downloadQueue(*window)->batchFinished(2, 0);
    // There is no event to wait for when nothing should come, so a fixed pause gives a wrong
    // notification time to arrive.
    QTest::qWait(200);
    QCOMPARE(service->received.size(), 0);

    // Another window takes the focus.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!window->isActiveWindow());
    emit downloadQueue(*window)->batchFinished(2, 0);
    // The count is for the whole test: 1 means the second batch was notified and the first still
    // was not.
    QTRY_COMPARE(service->received.size(), 1);
    QCOMPARE(service->received.first().body, QStringLiteral("2 videos downloaded"));
    unregisterStandIn();
}

int main(int argc, char **argv)
{
    // A private session bus for this run: never the user's desktop.
    if (!qEnvironmentVariableIsSet(PRIVATE_BUS)) {
        const QString runner = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        if (!runner.isEmpty()) {
            // Must come before execv, which passes the environment on; otherwise the new process
            // would restart itself without end.
            qputenv(PRIVATE_BUS, "1");
            std::vector<char *> arguments {const_cast<char *>("dbus-run-session"), const_cast<char *>("--")};
            for (int i = 0; i < argc; ++i)
                arguments.push_back(argv[i]);
            // execv reads the list up to a null pointer. Run as "test -v2", the list is
            // dbus-run-session, --, test, -v2, null.
            arguments.push_back(nullptr);
            const QByteArray program = runner.toLocal8Bit();
            ::execv(program.constData(), arguments.data());
            // Reached only if execv failed, since on success it does not return.
            return 1;
        }
    }
    QApplication app(argc, argv);
    TestDownloadNotifier test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_download_notifier.moc"
