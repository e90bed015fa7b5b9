// SPDX-License-Identifier: GPL-3.0-or-later
// What the login window's browser shows the sign-in host: real Qt WebEngine pages served locally,
// with "localhost" standing for the sign-in host and 127.0.0.1 for every other host.
#include "gui/login_window_setup.h"
#include "gui/web_engine/login_page.h"
#include "login_test_support.h"
#include "youtube_login_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestInterceptor>
#include <QtTest>
#include <memory>

namespace {

const QString TEST_SIGN_IN_HOST = QStringLiteral("localhost");
const QString OTHER_HOST = QStringLiteral("127.0.0.1");

// Runs script on the page and waits for its result.
QVariant evaluate(QWebEnginePage *page, const QString &script)
{
    std::optional<QVariant> result;
    page->runJavaScript(script, [&result](const QVariant &value) { result = value; });
    for (int waited = 0; waited < 10000 && !result; waited += 20)
        QTest::qWait(20);
    return result.value_or(QVariant());
}

// Loads url into page and waits until it has loaded.
bool load(QWebEnginePage *page, const QUrl &url)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (runAndWaitForLoad(
                page, url, [&] { page->load(url); }, 10000))
            return true;
    }
    return false;
}

} // namespace

class TestLoginBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void firefoxUserAgentForSignInHostOnly_data();
    void firefoxUserAgentForSignInHostOnly();
    void presentingTwiceChangesNothing();
    void loginWindowPresentsFirefoxToTheSignInHost();
    void refusalIsNoticed_data();
    void refusalIsNoticed();
    void refusalHintIsOneLineInTheWindow();
    void loginWindowLook();

private:
    QUrl at(const QString &host, const QString &path) const
    {
        return QUrl(QStringLiteral("http://%1:%2%3").arg(host).arg(m_port).arg(path));
    }

    std::unique_ptr<FixtureProcess> m_server;
    int m_port = 0;
    QWebEngineProfile *m_profile = nullptr;
};

void TestLoginBrowser::initTestCase()
{
    m_server = std::make_unique<FixtureProcess>(QStringLiteral("python3"),
        QStringList {fixturePath(QStringLiteral("cookie_server.py")), QStringLiteral("--idle"), QStringLiteral("300")});
    m_port = m_server->port();
    QVERIFY(m_port > 0);
    m_profile = new QWebEngineProfile(this); // off the record: nothing of the test stays
    presentFirefoxToSignInHost(m_profile, TEST_SIGN_IN_HOST);
}

void TestLoginBrowser::cleanupTestCase()
{
    delete m_profile;
}

void TestLoginBrowser::firefoxUserAgentForSignInHostOnly_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("firefox");
    QTest::newRow("sign-in host") << TEST_SIGN_IN_HOST << true;
    QTest::newRow("sign-in host, other case") << QStringLiteral("LocalHost") << true;
    QTest::newRow("another host") << OTHER_HOST << false;
}

// The request header and navigator.userAgent say Firefox on the sign-in host, and only there.
void TestLoginBrowser::firefoxUserAgentForSignInHostOnly()
{
    QFETCH(QString, host);
    QFETCH(bool, firefox);

    QWebEnginePage page(m_profile);
    QVERIFY(load(&page, at(host, QStringLiteral("/ua"))));
    const QString header = evaluate(&page, QStringLiteral("document.body.textContent")).toString();
    const QString script = evaluate(&page, QStringLiteral("navigator.userAgent")).toString();
    QVERIFY2(!header.isEmpty(), "the page echoes no user agent");
    if (firefox) {
        QCOMPARE(header, firefoxUserAgent());
        QCOMPARE(script, firefoxUserAgent());
        QCOMPARE(evaluate(&page, QStringLiteral("typeof navigator.userAgentData")).toString(), "undefined");
    } else {
        QCOMPARE(header, m_profile->httpUserAgent());
        QCOMPARE(script, m_profile->httpUserAgent());
        QVERIFY2(!header.contains(QLatin1String("Firefox")), qPrintable(header));
    }
}

void TestLoginBrowser::presentingTwiceChangesNothing()
{
    presentFirefoxToSignInHost(m_profile, TEST_SIGN_IN_HOST);
    QCOMPARE(m_profile->scripts()->toList().size(), 1);
    QCOMPARE(m_profile->findChildren<QWebEngineUrlRequestInterceptor *>().size(), 1);
    QVERIFY(firefoxUserAgent().startsWith(QLatin1String("Mozilla/5.0 (")));
    QVERIFY(firefoxUserAgent().contains(QLatin1String("Gecko/20100101 Firefox/")));
}

// The login window's own browser presents Firefox to the account provider's real sign-in host.
void TestLoginBrowser::loginWindowPresentsFirefoxToTheSignInHost()
{
    const QString cookieFile = QDir::temp().filePath(QStringLiteral("youtube_cookies.txt"));
    YoutubeLoginDialog window(cookieFile);
    window.create_browser();
    QWebEngineProfile *profile = webView(&window)->page()->profile();
    const QList<QWebEngineScript> scripts = profile->scripts()->toList();
    QCOMPARE(scripts.size(), 1);
    QVERIFY2(scripts.first().sourceCode().contains(QLatin1Char('\'') + SIGN_IN_HOST + QLatin1Char('\'')),
        qPrintable(scripts.first().sourceCode()));
    QVERIFY(scripts.first().sourceCode().contains(firefoxUserAgent()));
    QCOMPARE(profile->findChildren<QWebEngineUrlRequestInterceptor *>().size(), 1);
    // The same profile serves a second window without a second interceptor.
    YoutubeLoginDialog again(cookieFile);
    again.create_browser();
    QCOMPARE(profile->findChildren<QWebEngineUrlRequestInterceptor *>().size(), 1);
    QCOMPARE(profile->scripts()->toList().size(), 1);
}

void TestLoginBrowser::refusalIsNoticed_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("refused");
    QTest::newRow("refusal page") << TEST_SIGN_IN_HOST << "/refused" << true;
    QTest::newRow("refusal address") << TEST_SIGN_IN_HOST << "/v3/signin/rejected" << true;
    QTest::newRow("ordinary sign-in page") << TEST_SIGN_IN_HOST << "/ua" << false;
    QTest::newRow("refusal text elsewhere") << OTHER_HOST << "/refused" << false;
}

void TestLoginBrowser::refusalIsNoticed()
{
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(bool, refused);

    auto *page = new QWebEnginePage(m_profile);
    auto *watch = new SignInRefusalWatch(page, TEST_SIGN_IN_HOST);
    QSignalSpy spy(watch, &SignInRefusalWatch::refused);
    QVERIFY(load(page, at(host, path)));
    if (refused)
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 60000);
    else {
        evaluate(page, QStringLiteral("1")); // the page's text has been asked for by now
        QTest::qWait(200);
        QCOMPARE(spy.count(), 0);
    }
    delete page;
}

// The window says in one line what to do instead, in its status bar; a second refusal adds nothing.
void TestLoginBrowser::refusalHintIsOneLineInTheWindow()
{
    QMainWindow window;
    showSignInRefusedHint(&window);
    showSignInRefusedHint(&window);
    const QList<QLabel *> hints = window.statusBar()->findChildren<QLabel *>(QStringLiteral("signInRefusedHint"));
    QCOMPARE(hints.size(), 1);
    QCOMPARE(hints.first()->text(), SIGN_IN_REFUSED_HINT);
    QVERIFY(!SIGN_IN_REFUSED_HINT.contains(QLatin1Char('\n')));
    QVERIFY(SIGN_IN_REFUSED_HINT.contains(QLatin1String("Settings > Account cookies")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(hints.first()->isVisible());
}

void TestLoginBrowser::loginWindowLook()
{
    YoutubeLoginDialog window(QDir::temp().filePath(QStringLiteral("youtube_cookies.txt")));
    QCOMPARE(window.windowTitle(), "Sign in to YouTube");
    QCOMPARE(window.size(), QSize(1000, 720));
    QVERIFY(!window.isVisible());
    // The browser comes with the first need of it, and then fills the window.
    QVERIFY(!window.browser);
    window.create_browser();
    QVERIFY(window.browser);
    QCOMPARE(window.centralWidget(), window.browser_view());
}

QTEST_MAIN(TestLoginBrowser)
#include "test_login_browser.moc"
