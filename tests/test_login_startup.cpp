// SPDX-License-Identifier: GPL-3.0-or-later
// The login window's browser at start-up: no web engine at all until the login window is shown,
// and for a logged-in user a browser that starts only after the main window is shown.
#include "login_test_support.h"
#include "mainwindow.h"
#include "settings_manager.h"
#include "ui_form.h"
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
    QHash<qint64, QString> nameOf;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!numeric || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('(');
        const qsizetype close = line.lastIndexOf(')');
        if (open < 0 || close < 0)
            continue;
        nameOf.insert(pid, QString::fromUtf8(line.mid(open + 1, close - open - 1)));
        parentOf.insert(pid, line.mid(close + 2).split(' ').value(1).toLongLong());
    }
    int count = 0;
    for (auto it = nameOf.cbegin(); it != nameOf.cend(); ++it) {
        if (!it.value().startsWith(QLatin1String("QtWebEngine")))
            continue;
        for (qint64 p = parentOf.value(it.key()); p > 1; p = parentOf.value(p, 0)) {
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

    YoutubeLoginDialog *login = window.youtube_login_dialog;
    QVERIFY(login);
    QVERIFY(!login->logged_in());
    QVERIFY(!login->browser);
    QVERIFY(!login->profile);
    QCOMPARE(window.ui->actionYoutube_login->text(), QStringLiteral("YouTube login"));
    QCOMPARE(webEngineProcesses(), 0);

    // The menu shows the login window: only now does the browser start, on the sign-in page.
    window.ui->actionYoutube_login->trigger();
    QVERIFY(login->isVisible());
    QVERIFY(login->browser);
    QCOMPARE(waitForStartPage(login->browser), URL_LOGIN);
    QTRY_VERIFY_WITH_TIMEOUT(webEngineProcesses() > 0, 20000);
    login->close();
}

void TestLoginStartup::loggedInBrowserStartsAfterWindowShown()
{
    writeCookieFile(cookiePath(), loginCookies());
    MainWindow window;
    window.reinit_model();
    YoutubeLoginDialog *login = window.youtube_login_dialog;
    QVERIFY(login);
    QVERIFY(login->logged_in());
    QCOMPARE(window.ui->actionYoutube_login->text(), QStringLiteral("YouTube logout"));
    QVERIFY(!login->browser);

    std::optional<bool> mainWindowShownThen;
    QUrl startPage;
    connect(login, &YoutubeLoginDialog::browser_created, this, [&] {
        mainWindowShownThen = window.isVisible() && window.windowHandle()->isExposed();
        connect(login->browser->page(), &QWebEnginePage::loadingChanged, this,
            [&startPage](const QWebEngineLoadingInfo &info) {
                if (startPage.isEmpty())
                    startPage = info.url();
            });
    });
    window.show();
    QVERIFY(!login->browser);
    QTRY_VERIFY_WITH_TIMEOUT(login->browser, 10000);
    QCOMPARE(mainWindowShownThen, std::optional<bool>(true));
    QVERIFY(!login->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(startPage, URL_YOUTUBE, 10000);

    // The menu's logout acts on the browser that now exists.
    QVERIFY(login->logged_in());
    window.ui->actionYoutube_login->trigger();
    QVERIFY(!window.youtube_login_dialog);
    QCOMPARE(fileBytes(cookiePath()), QByteArray("# Netscape HTTP Cookie File\n"));
}

QTEST_MAIN(TestLoginStartup)
#include "test_login_startup.moc"
