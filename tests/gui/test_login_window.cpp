// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/ytdlp.h"
#include "login_test_support.h"
#include "youtube_login_dialog.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <memory>

class TestLoginWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState_data();
    void startState();
    void fileCookiesReachTheBrowserUnchanged();
    void capturedLoginCookieLogsIn();
    void ytDlpAcceptsTheWrittenFile();
    void logoutClearsFileAndBrowser();
    void expiryCheckWithoutExpiredCookieOnlyRestartsTimer();
    void expiryCheckEndsLoginWhenLoginCookieExpired();
    void withoutBrowserTheJarDecides();

private:
    QString cookiePath() const { return m_dir->filePath(QStringLiteral("youtube_cookies.txt")); }
    // A login window whose browser has been built (as the window's first showing does) and whose
    // start page has ended loading.
    std::unique_ptr<YoutubeLoginDialog> newWindow()
    {
        auto window = std::make_unique<YoutubeLoginDialog>(cookiePath());
        window->create_browser();
        m_startPage = waitForStartPage(window->browser);
        return window;
    }

    std::unique_ptr<CookieServer> m_cookieServer;
    std::unique_ptr<FixtureServer> m_fixtureServer;
    std::unique_ptr<QTemporaryDir> m_dir;
    QUrl m_startPage;
};

void TestLoginWindow::initTestCase()
{
    m_cookieServer = std::make_unique<CookieServer>();
    QVERIFY(m_cookieServer->isRunning());
    m_fixtureServer = std::make_unique<FixtureServer>();
    QVERIFY(m_fixtureServer->isRunning());
}

void TestLoginWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    clearBrowserCookies();
}

void TestLoginWindow::cleanup()
{
    m_dir.reset();
}

void TestLoginWindow::startState_data()
{
    const qint64 now = CookieJar::currentTime();
    QList<JarCookie> expiredSid = loginCookies();
    expiredSid[0].expiry = now - 60;

    QTest::addColumn<QByteArray>("file"); // a null array: no file
    QTest::addColumn<bool>("loggedIn");

    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("all three login cookies") << CookieFile::serialize(loginCookies(), now) << true;
    QTest::newRow("SID and HSID only") << CookieFile::serialize(loginCookies().mid(0, 2), now) << false;
    QTest::newRow("SID expired") << CookieFile::serialize(expiredSid, 0) << false;
    QTest::newRow("malformed lines") << QByteArray("# Netscape HTTP Cookie File\n"
                                                   "127.0.0.1 FALSE / FALSE 0 SID v\n"
                                                   "127.0.0.1\tFALSE\t/\tFALSE\tnever\tHSID\tv\n"
                                                   "127.0.0.1\tFALSE\t/\tFALSE\t\tSSID\t\xff\n"
                                                   "\x01\x02\x03 not a cookie file at all\n")
                                     << false;
}

void TestLoginWindow::startState()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, loggedIn);
    if (!file.isNull()) {
        QFile out(cookiePath());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    auto window = newWindow();
    QSignalSpy notices(window.get(), &YoutubeLoginDialog::logged_in_signal);
    QCOMPARE(window->logged_in(), loggedIn);
    QCOMPARE(window->cookies_loaded, loggedIn);
    QVERIFY(!window->isVisible());
    QCOMPARE(m_startPage, loggedIn ? URL_YOUTUBE : URL_LOGIN);

    // The browser reports the file's cookies back as added: that is no new login.
    QVERIFY(loadAndWait(window->browser, m_fixtureServer->url(QStringLiteral("/page?body=start"))));
    QCOMPARE(window->logged_in(), loggedIn);
    QCOMPARE(fileBytes(cookiePath()), file);
    QVERIFY(notices.isEmpty());
}

void TestLoginWindow::fileCookiesReachTheBrowserUnchanged()
{
    const QList<JarCookie> cookies {
        jarCookie(QStringLiteral("127.0.0.1"), QStringLiteral("SID"), QStringLiteral("s1")),
        jarCookie(
            QStringLiteral("127.0.0.1"), QStringLiteral("HSID"), QStringLiteral("h1"), CookieJar::currentTime() + 600),
        jarCookie(QStringLiteral("www.example.test"), QStringLiteral("host"), QStringLiteral("only")),
        jarCookie(QStringLiteral(".example.test"), QStringLiteral("domain"), QStringLiteral("wide")),
    };
    writeCookieFile(cookiePath(), cookies);
    const QByteArray before = fileBytes(cookiePath());

    QSignalSpy added(QWebEngineProfile::defaultProfile()->cookieStore(), &QWebEngineCookieStore::cookieAdded);
    auto window = newWindow();
    QVERIFY(!window->logged_in());
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), cookies.size(), 10000);

    // Each cookie comes back from the browser as it was in the file: host-only stays host-only.
    QList<JarCookie> echoed;
    for (const QList<QVariant> &signal : added)
        echoed << *CookieJar::fromNetworkCookie(signal.first().value<QNetworkCookie>());
    for (const JarCookie &cookie : cookies)
        QVERIFY2(echoed.contains(cookie), qPrintable(cookie.domain + QLatin1Char(' ') + cookie.name));
    QCOMPARE(window->cookie_jar.cookies().size(), cookies.size());
    QCOMPARE(fileBytes(cookiePath()), before);

    // Both login cookies of 127.0.0.1 are sent, though they do not make a login.
    QVERIFY(loadAndWait(window->browser, m_fixtureServer->url(QStringLiteral("/page?body=given"))));
    const QByteArray header = cookieHeaderOf(*m_fixtureServer, QStringLiteral("/page?body=given"));
    QVERIFY2(header.contains("SID=s1") && header.contains("HSID=h1"), header.constData());
    QVERIFY(!window->logged_in());
}

void TestLoginWindow::capturedLoginCookieLogsIn()
{
    auto window = newWindow();
    window->show();
    QSignalSpy notices(window.get(), &YoutubeLoginDialog::logged_in_signal);
    QSignalSpy changes(window.get(), &YoutubeLoginDialog::login_state_changed);
    QVERIFY(!window->logged_in());

    const qint64 before = CookieJar::currentTime();
    window->browser->load(m_cookieServer->setCookies(
        {QStringLiteral("SSID=ssid-1; Path=/; Max-Age=3600; HttpOnly"), QStringLiteral("plain=p1; Path=/")}));
    QTRY_VERIFY_WITH_TIMEOUT(window->logged_in(), 10000);
    QElapsedTimer sinceLogin;
    sinceLogin.start();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().toBool(), true);
    QVERIFY(notices.isEmpty());

    QTRY_COMPARE_WITH_TIMEOUT(notices.count(), 1, 10000);
    QVERIFY2(sinceLogin.elapsed() >= 1500, qPrintable(QString::number(sinceLogin.elapsed())));
    QVERIFY(!window->isVisible());
    QVERIFY(window->logged_in());

    CookieJar file(cookiePath());
    QVERIFY(file.load(CookieJar::currentTime()));
    QCOMPARE(file.cookies().size(), 2);
    const JarCookie ssid
        = file.cookies().at(0).name == QLatin1String("SSID") ? file.cookies().at(0) : file.cookies().at(1);
    QCOMPARE(ssid.value, QStringLiteral("ssid-1"));
    QVERIFY(ssid.expiry && *ssid.expiry >= before + 3600 && *ssid.expiry <= before + 3700);
    QVERIFY(fileBytes(cookiePath()).contains("127.0.0.1\tFALSE\t/\tFALSE\t\tplain\tp1\n"));
    QVERIFY(window->cookie_expirations.contains(QStringLiteral("SSID")));
    QVERIFY(!window->cookie_expirations.contains(QStringLiteral("plain")));
    QCOMPARE(QFile::permissions(cookiePath()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

void TestLoginWindow::ytDlpAcceptsTheWrittenFile()
{
    auto window = newWindow();
    QVERIFY(loadAndWait(window->browser,
        m_cookieServer->setCookies({QStringLiteral("session=s-1; Path=/"),
            QStringLiteral("persist=p-1; Path=/; Max-Age=3600"), QStringLiteral("honly=h-1; Path=/; HttpOnly")})));
    QTRY_COMPARE_WITH_TIMEOUT(window->cookie_jar.cookies().size(), 3, 10000);

    // yt-dlp rewrites the file it is given, so it gets a copy.
    const QString copy = m_dir->filePath(QStringLiteral("job-cookies.txt"));
    QVERIFY(QFile::copy(cookiePath(), copy));
    const YtDlpRun run = YtDlp::run(
        {QStringLiteral("--cookies"), copy, QStringLiteral("-J")}, {m_fixtureServer->url(QStringLiteral("/clip.mp4"))});
    QVERIFY2(run.ok(), run.standardError.constData());
    QVERIFY(!run.standardError.contains("skipping cookie file entry"));
    const QByteArray header = cookieHeaderOf(*m_fixtureServer, QStringLiteral("/clip.mp4"));
    for (const char *expected : {"session=s-1", "persist=p-1", "honly=h-1"})
        QVERIFY2(header.contains(expected), header.constData());
}

void TestLoginWindow::logoutClearsFileAndBrowser()
{
    writeCookieFile(cookiePath(), loginCookies());
    auto window = newWindow();
    QSignalSpy notices(window.get(), &YoutubeLoginDialog::logged_in_signal);
    QVERIFY(window->logged_in());
    QVERIFY(loadAndWait(window->browser, m_fixtureServer->url(QStringLiteral("/page?body=before-logout"))));
    QVERIFY(cookieHeaderOf(*m_fixtureServer, QStringLiteral("/page?body=before-logout")).contains("SSID=ssid-value"));

    window->logout();
    QVERIFY(!window->logged_in());
    QVERIFY(!window->cookies_loaded);
    QVERIFY(window->cookie_jar.cookies().isEmpty());
    QCOMPARE(fileBytes(cookiePath()), QByteArray("# Netscape HTTP Cookie File\n"));

    QVERIFY(loadAndWait(window->browser, m_fixtureServer->url(QStringLiteral("/page?body=after-logout"))));
    QVERIFY(cookieHeaderOf(*m_fixtureServer, QStringLiteral("/page?body=after-logout")).isNull());
    QVERIFY(notices.isEmpty());
}

void TestLoginWindow::expiryCheckWithoutExpiredCookieOnlyRestartsTimer()
{
    writeCookieFile(cookiePath(), loginCookies());
    auto window = newWindow();
    QVERIFY(window->expiry_timer.isActive());
    QCOMPARE(window->expiry_timer.interval(), 60000);
    QVERIFY(window->expiry_timer.isSingleShot());

    // A cookie that appears in the file is read only when the file is read again.
    QList<JarCookie> more = loginCookies();
    more << jarCookie(QStringLiteral("127.0.0.1"), QStringLiteral("later"), QStringLiteral("v"));
    writeCookieFile(cookiePath(), more);
    window->expiry_timer.stop();
    window->check_cookie_expiry();
    QCOMPARE(window->cookie_jar.cookies().size(), 3);
    QVERIFY(window->expiry_timer.isActive());
    QVERIFY(window->logged_in());
}

void TestLoginWindow::expiryCheckEndsLoginWhenLoginCookieExpired()
{
    QList<JarCookie> cookies = loginCookies();
    cookies[0].expiry = CookieJar::currentTime() + 2;
    writeCookieFile(cookiePath(), cookies);
    auto window = newWindow();
    QSignalSpy changes(window.get(), &YoutubeLoginDialog::login_state_changed);
    QVERIFY(window->logged_in());

    QTest::qWait(3100);
    window->check_cookie_expiry();
    QVERIFY(!window->logged_in());
    QVERIFY(!window->cookies_loaded);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(window->cookie_jar.cookies().size(), 2);
    QVERIFY(window->expiry_timer.isActive());
}

void TestLoginWindow::withoutBrowserTheJarDecides()
{
    // Logged in from the file, checked for expiry and logged out, all without a browser.
    QList<JarCookie> cookies = loginCookies();
    cookies[1].expiry = CookieJar::currentTime() + 1;
    writeCookieFile(cookiePath(), cookies);
    YoutubeLoginDialog window(cookiePath());
    QVERIFY(window.logged_in());
    QVERIFY(!window.browser);
    QCOMPARE(window.cookie_expirations.value(QStringLiteral("HSID")), *cookies[1].expiry);

    QThread::msleep(2100);
    window.check_cookie_expiry();
    QVERIFY(!window.logged_in());
    QCOMPARE(window.cookie_jar.cookies().size(), 2);
    QVERIFY(!window.browser);

    window.logout();
    QVERIFY(!window.logged_in());
    QCOMPARE(fileBytes(cookiePath()), QByteArray("# Netscape HTTP Cookie File\n"));
    QVERIFY(!window.browser);

    // Shown later, it starts on the sign-in page with an empty jar.
    window.show();
    QVERIFY(window.browser);
    QCOMPARE(waitForStartPage(window.browser), URL_LOGIN);
    window.close();
}

QTEST_MAIN(TestLoginWindow)
#include "test_login_window.moc"
