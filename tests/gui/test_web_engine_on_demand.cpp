// SPDX-License-Identifier: GPL-3.0-or-later
// The web engine is loaded only when the login window needs its browser: the program does not
// link it, a start without a login loads none of its libraries, and opening the login window
// loads them and signs in as before. This test program does not link the web engine either.
#include "login_hosts_support.h"
#include "mainwindow.h"
#include "settings_manager.h"
#include "window_fixture.h"
#include "youtube_login_dialog.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString WEB_ENGINE_LIBRARY = QStringLiteral("libQt6WebEngineCore");

// Whether a library whose file name contains name is mapped into this process.
bool mapped(const QString &name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return QString::fromLocal8Bit(maps.readAll()).contains(name);
}

} // namespace

class TestWebEngineOnDemand : public QObject
{
    Q_OBJECT

private slots:
    void programStartsWithoutWebEngine();
    void loginWindowLoadsItAndSignsIn();
    void loginWindowWithoutTheLibrarySaysSo();
};

// The real program, started as a user starts it until its window is shown: the dynamic loader's
// own account of every library it loads, also those loaded later by name, has no web engine.
void TestWebEngineOnDemand::programStartsWithoutWebEngine()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    environment.insert(QStringLiteral("VELMORA_STARTUP_CHECK"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELMORA_APP), {});
    QVERIFY(program.waitForFinished(120000));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(program.readAllStandardOutput().contains("startup check: window icon"));
    const QString loads = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(loads.contains(QLatin1String("libQt6Widgets")), "the loader's account is there");
    QVERIFY2(!loads.contains(WEB_ENGINE_LIBRARY), qPrintable(loads.section(WEB_ENGINE_LIBRARY, 0, 0).right(300)));
}

void TestWebEngineOnDemand::loginWindowLoadsItAndSignsIn()
{
    useLocalLoginHosts();
    QFile::remove(MainWindow::youtube_cookie_jar_path());
    SettingsManager &store = SettingsManager::instance();
    store.get_settings().setFlag(QStringLiteral("dont_show_login_prompt"), true);
    QVERIFY(store.save_settings_to_file(store.get_settings()));
    CookieServer cookies;
    QVERIFY(cookies.isRunning());

    MainWindow window;
    window.reinit_model();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    YoutubeLoginDialog *login = loginWindow();
    QVERIFY(login);
    QVERIFY(!mapped(WEB_ENGINE_LIBRARY));

    auto *loginAction = windowChild<QAction>(window, QStringLiteral("actionYoutube_login"));
    loginAction->trigger();
    QVERIFY(login->isVisible());
    QVERIFY(mapped(WEB_ENGINE_LIBRARY));
    QWidget *view = login->browser_view();
    QVERIFY(view);
    QVERIFY(view->inherits("QWebEngineView"));

    // A page that sets the account's login cookies, as signing in does.
    view->setProperty("url",
        cookies.setCookies({QStringLiteral("SID=a; Path=/; Max-Age=3600"),
            QStringLiteral("HSID=b; Path=/; Max-Age=3600"), QStringLiteral("SSID=c; Path=/; Max-Age=3600")}));
    QTRY_COMPARE_WITH_TIMEOUT(loginAction->text(), QStringLiteral("YouTube logout"), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!login->isVisible(), 60000);
    QFile saved(MainWindow::youtube_cookie_jar_path());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray file = saved.readAll();
    for (const char *name : {"\tSID\ta", "\tHSID\tb", "\tSSID\tc"})
        QVERIFY2(file.contains(name), file.constData());
}

// A copy of this program in a folder without the browser library stands for a broken installation:
// the login window opens, says in the browser's place that it has none, and nothing breaks.
void TestWebEngineOnDemand::loginWindowWithoutTheLibrarySaysSo()
{
    const bool inTheCopy = !QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));
    if (!inTheCopy) {
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("test_web_engine_on_demand"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(copy, {QStringLiteral("loginWindowWithoutTheLibrarySaysSo")});
        QVERIFY(program.waitForFinished(120000));
        const QByteArray output = program.readAll();
        QVERIFY2(program.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("The login window's browser could not be loaded: "), output.constData());
        return;
    }
    useLocalLoginHosts();
    QFile::remove(MainWindow::youtube_cookie_jar_path()); // not logged in, so the menu opens the window
    SettingsManager &store = SettingsManager::instance();
    store.get_settings().setFlag(QStringLiteral("dont_show_login_prompt"), true);
    QVERIFY(store.save_settings_to_file(store.get_settings()));
    MainWindow window;
    window.reinit_model();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    windowChild<QAction>(window, QStringLiteral("actionYoutube_login"))->trigger();
    YoutubeLoginDialog *login = loginWindow();
    QVERIFY(login && login->isVisible());
    QVERIFY(!login->browser_view());
    auto *missing = login->findChild<QLabel *>(QStringLiteral("loginBrowserMissing"));
    QVERIFY(missing);
    QCOMPARE(login->centralWidget(), missing);
    QVERIFY(missing->text().contains(QLatin1String("Account cookies")));
    QVERIFY(!mapped(WEB_ENGINE_LIBRARY));
}

QTEST_MAIN(TestWebEngineOnDemand)
#include "test_web_engine_on_demand.moc"
