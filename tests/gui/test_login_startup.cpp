// SPDX-License-Identifier: GPL-3.0-or-later
// The login window's browser at start-up: no web engine at all until the login window is shown,
// and for a logged-in user a browser that starts only after the main window is shown.
#include "login_test_support.h"
#include "mainwindow.h"
#include "process_test_support.h"
#include "settings_manager.h"
#include "window_fixture.h"
#include "youtube_login_dialog.h"

#include <QAction>
#include <QDir>
#include <QHash>
#include <QWindow>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

// The web engine's helper processes (zygotes, renderers) below this process.
int webEngineProcesses()
{
    QHash<qint64, qint64> parentOf;
    const QList<ProcessInfo> processes = allProcesses();
    for (const ProcessInfo &process : processes)
        parentOf.insert(process.pid, process.ppid);
    int count = 0;
    for (const ProcessInfo &process : processes) {
        if (!process.comm.startsWith(QLatin1String("QtWebEngine")))
            continue;
        for (qint64 p = process.ppid; p > 1; p = parentOf.value(p, 0)) {
            if (p == ::getpid()) {
                ++count;
                break;
            }
        }
    }
    return count;
}

void setPromptFlag(bool value)
{
    SettingsManager &store = SettingsManager::instance();
    store.get_settings().setFlag(QStringLiteral("dont_show_login_prompt"), value);
    QVERIFY(store.save_settings_to_file(store.get_settings()));
}

} // namespace

class TestLoginStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // First: once a web engine runs in this process, it runs until the process ends.
    void noWebEngineUntilLoginWindowShown();
    void loggedInBrowserStartsAfterWindowShown();

private:
    static QString cookiePath() { return MainWindow::youtube_cookie_jar_path(); }
};

void TestLoginStartup::init()
{
    useLocalLoginHosts();
    QFile::remove(cookiePath());
}

void TestLoginStartup::noWebEngineUntilLoginWindowShown()
{
    setPromptFlag(true);
    MainWindow window;
    window.reinit_model();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(1500);

    YoutubeLoginDialog *login = loginWindow();
    QVERIFY(login);
    QVERIFY(!login->logged_in());
    QVERIFY(!login->browser);
    QCOMPARE(
        windowChild<QAction>(window, QStringLiteral("actionYoutube_login"))->text(), QStringLiteral("YouTube login"));
    QCOMPARE(webEngineProcesses(), 0);

    // The menu shows the login window: only now does the browser start, on the sign-in page.
    windowChild<QAction>(window, QStringLiteral("actionYoutube_login"))->trigger();
    QVERIFY(login->isVisible());
    QVERIFY(login->browser);
    QCOMPARE(waitForStartPage(webView(login)), localLoginHosts().signInPage());
    QTRY_VERIFY_WITH_TIMEOUT(webEngineProcesses() > 0, 60000);
    login->close();
}

void TestLoginStartup::loggedInBrowserStartsAfterWindowShown()
{
    writeCookieFile(cookiePath(), loginCookies());
    MainWindow window;
    window.reinit_model();
    YoutubeLoginDialog *login = loginWindow();
    QVERIFY(login);
    QVERIFY(login->logged_in());
    QCOMPARE(
        windowChild<QAction>(window, QStringLiteral("actionYoutube_login"))->text(), QStringLiteral("YouTube logout"));
    QVERIFY(!login->browser);

    std::optional<bool> mainWindowShownThen;
    QUrl startPage;
    connect(login, &YoutubeLoginDialog::browser_created, this, [&] {
        mainWindowShownThen = window.isVisible() && window.windowHandle()->isExposed();
        connect(webView(login)->page(), &QWebEnginePage::loadingChanged, this,
            [&startPage](const QWebEngineLoadingInfo &info) {
                if (startPage.isEmpty())
                    startPage = info.url();
            });
    });
    window.show();
    QVERIFY(!login->browser);
    QTRY_VERIFY_WITH_TIMEOUT(login->browser, 60000);
    QCOMPARE(mainWindowShownThen, std::optional<bool>(true));
    QVERIFY(!login->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(startPage, localLoginHosts().serviceHomePage(), 60000);

    // The menu's logout acts on the browser that now exists.
    QVERIFY(login->logged_in());
    windowChild<QAction>(window, QStringLiteral("actionYoutube_login"))->trigger();
    QVERIFY(!loginWindow());
    QCOMPARE(fileBytes(cookiePath()), QByteArray("# Netscape HTTP Cookie File\n"));
}

QTEST_MAIN(TestLoginStartup)
#include "test_login_startup.moc"
