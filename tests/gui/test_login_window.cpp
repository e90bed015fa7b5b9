// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/ytdlp.h"
#include "login_test_support.h"
#include "youtube_login_dialog.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QUrlQuery>
#include <algorithm>
#include <memory>

namespace {

// While it lives, the desktop's opener of web addresses records the addresses it is given instead.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    // Qt keeps its URL handlers for the whole process, so from here on QDesktopServices::openUrl()
    // with an http or https address calls record() on this object instead of starting a browser.
    // The call goes by the method's name through the meta-object, which is why record() is a slot
    // and must keep that name.
    OpenedUrls()
    {
        for (const QString &scheme : {QStringLiteral("http"), QStringLiteral("https")})
            QDesktopServices::setUrlHandler(scheme, this, "record");
    }
    // Gives both schemes back before the object goes, so that an address opened later is not
    // handed to a destroyed receiver.
    ~OpenedUrls() override
    {
        for (const QString &scheme : {QStringLiteral("http"), QStringLiteral("https")})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    const QList<QUrl> &urls() const { return m_urls; }

public slots:
    void record(const QUrl &url) { m_urls.append(url); }

private:
    QList<QUrl> m_urls;
};

// Runs script on the page and waits for it to have run.
void runScript(QWebEnginePage *page, const QString &script)
{
    bool ran = false;
    // runJavaScript() returns at once and the callback comes through the event loop, so the flag
    // is polled while events are processed. A plain check right after this call would still find
    // false.
    page->runJavaScript(script, [&ran](const QVariant &) { ran = true; });
    QTRY_VERIFY_WITH_TIMEOUT(ran, 60000);
}

} // namespace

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
    void navigationStaysOnTheLoginHosts_data();
    void navigationStaysOnTheLoginHosts();
    void otherSitesCookiesAreNotTheAccounts();
    void otherSitesCookiesLeaveTheFile();

private:
    // A page of the fixture server on the service's host (127.0.0.1) holding html.
    QUrl servicePage(const QString &html) const
    {
        QUrlQuery query;
        // The HTML is percent-encoded before it goes into the query, since an "&" or "#" inside
        // it, for instance from a nested address, would otherwise end the value early. "&" travels
        // as "%26".
        query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(html)));
        QUrl url(m_fixtureServer->url(QStringLiteral("/page")));
        url.setQuery(query);
        return url;
    }
    // The cookie server's page under another host name, setting the given cookies.
    QUrl cookiePageAt(const QString &host, const QStringList &setCookieValues) const
    {
        QUrl url = m_cookieServer->setCookies(setCookieValues);
        // Scheme, port, path and query stay as they were, so the same server answers while the
        // browser files the cookies under the other host name.
        url.setHost(host);
        return url;
    }

    QString cookiePath() const { return m_dir->filePath(QStringLiteral("youtube_cookies.txt")); }
    // A login window whose browser has been built (as the window's first showing does) and whose
    // start page has ended loading.
    std::unique_ptr<YoutubeLoginDialog> newWindow()
    {
        auto window = std::make_unique<YoutubeLoginDialog>(cookiePath());
        window->create_browser();
        m_startPage = waitForStartPage(webView(window.get()));
        return window;
    }

    // Both servers are started once and shared by the tests, which therefore ask for differing
    // paths when they look up a request's Cookie header.
    std::unique_ptr<CookieServer> m_cookieServer;
    std::unique_ptr<FixtureServer> m_fixtureServer;
    std::unique_ptr<QTemporaryDir> m_dir;
    QUrl m_startPage;
};

// The local login hosts are set before the first window is built. A failed QVERIFY in this
// function makes Qt Test skip the test functions, so they can rely on both servers running.
void TestLoginWindow::initTestCase()
{
    useLocalLoginHosts();
    m_cookieServer = std::make_unique<CookieServer>();
    QVERIFY(m_cookieServer->isRunning());
    m_fixtureServer = std::make_unique<FixtureServer>();
    QVERIFY(m_fixtureServer->isRunning());
}

// A new directory means there is no cookie file until a test writes one. The browser's cookies
// need clearing of their own: they belong to the default profile, which outlives the windows, and
// would otherwise carry a login from one test into the next.
void TestLoginWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    clearBrowserCookies();
}

// Deleting the QTemporaryDir removes the cookie file with it. The windows are local to the test
// functions, so they are gone by now.
void TestLoginWindow::cleanup()
{
    m_dir.reset();
}

void TestLoginWindow::startState_data()
{
    const qint64 now = CookieJar::currentTime();
    QList<JarCookie> expiredSid = loginCookies();
    // Only the first cookie, SID, is put a minute into the past; the other two stay as they are.
    expiredSid[0].expiry = now - 60;

    QTest::addColumn<QByteArray>("file"); // a null array: no file
    QTest::addColumn<bool>("loggedIn");

    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("all three login cookies") << CookieFile::serialize(loginCookies(), now) << true;
    QTest::newRow("SID and HSID only") << CookieFile::serialize(loginCookies().mid(0, 2), now) << false;
    // Serialized with 0 as the time instead of now, when an expiry of now - 60 still lies ahead.
    // The window then reads the file at the real time, when it has passed.
    QTest::newRow("SID expired") << CookieFile::serialize(expiredSid, 0) << false;
    // The lines are spoilt in different ways: spaces instead of tabs, a word where the expiry
    // belongs, a value that is not valid UTF-8, and control characters. startState() also expects
    // the bytes to be left as they are.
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
    QCOMPARE(m_startPage, loggedIn ? localLoginHosts().serviceHomePage() : localLoginHosts().signInPage());

    // The browser reports the file's cookies back as added: that is no new login.
    QVERIFY(loadAndWait(webView(window.get()), m_fixtureServer->url(QStringLiteral("/page?body=start"))));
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
        jarCookie(QStringLiteral("accounts.provider.localhost"), QStringLiteral("host"), QStringLiteral("only")),
        jarCookie(QStringLiteral(".provider.localhost"), QStringLiteral("domain"), QStringLiteral("wide")),
    };
    writeCookieFile(cookiePath(), cookies);
    const QByteArray before = fileBytes(cookiePath());

    QSignalSpy added(QWebEngineProfile::defaultProfile()->cookieStore(), &QWebEngineCookieStore::cookieAdded);
    auto window = newWindow();
    QVERIFY(!window->logged_in());
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), cookies.size(), 60000);

    // Each cookie comes back from the browser as it was in the file: host-only stays host-only.
    QList<JarCookie> echoed;
    for (const QList<QVariant> &signal : added)
        echoed << *CookieJar::fromNetworkCookie(signal.first().value<QNetworkCookie>());
    for (const JarCookie &cookie : cookies)
        QVERIFY2(echoed.contains(cookie), qPrintable(cookie.domain + QLatin1Char(' ') + cookie.name));
    QCOMPARE(window->cookie_jar.cookies().size(), cookies.size());
    QCOMPARE(fileBytes(cookiePath()), before);

    // Both login cookies of 127.0.0.1 are sent, though they do not make a login.
    QVERIFY(loadAndWait(webView(window.get()), m_fixtureServer->url(QStringLiteral("/page?body=given"))));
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
    webView(window.get())->load(m_cookieServer->setCookies(
        {QStringLiteral("SSID=ssid-1; Path=/; Max-Age=3600; HttpOnly"), QStringLiteral("plain=p1; Path=/")}));
    QTRY_VERIFY_WITH_TIMEOUT(window->logged_in(), 60000);
    QElapsedTimer sinceLogin;
    sinceLogin.start();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().toBool(), true);
    QVERIFY(notices.isEmpty());

    QTRY_COMPARE_WITH_TIMEOUT(notices.count(), 1, 60000);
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
    QVERIFY(loadAndWait(webView(window.get()),
        m_cookieServer->setCookies({QStringLiteral("session=s-1; Path=/"),
            QStringLiteral("persist=p-1; Path=/; Max-Age=3600"), QStringLiteral("honly=h-1; Path=/; HttpOnly")})));
    QTRY_COMPARE_WITH_TIMEOUT(window->cookie_jar.cookies().size(), 3, 60000);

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
    QVERIFY(loadAndWait(webView(window.get()), m_fixtureServer->url(QStringLiteral("/page?body=before-logout"))));
    QVERIFY(cookieHeaderOf(*m_fixtureServer, QStringLiteral("/page?body=before-logout")).contains("SSID=ssid-value"));

    window->logout();
    QVERIFY(!window->logged_in());
    QVERIFY(!window->cookies_loaded);
    QVERIFY(window->cookie_jar.cookies().isEmpty());
    QCOMPARE(fileBytes(cookiePath()), QByteArray("# Netscape HTTP Cookie File\n"));

    QVERIFY(loadAndWait(webView(window.get()), m_fixtureServer->url(QStringLiteral("/page?body=after-logout"))));
    QVERIFY(cookieHeaderOf(*m_fixtureServer, QStringLiteral("/page?body=after-logout")).isNull());
    QVERIFY(notices.isEmpty());
}

void TestLoginWindow::expiryCheckWithoutExpiredCookieOnlyRestartsTimer()
{
    writeCookieFile(cookiePath(), loginCookies());
    auto window = newWindow();
    QVERIFY(window->expiry_timer.isActive());
    QCOMPARE(window->expiry_timer.interval(), 60000);
    // A single shot of one minute: the timer does not repeat by itself, so check_cookie_expiry()
    // has to start it again.
    QVERIFY(window->expiry_timer.isSingleShot());

    // A cookie that appears in the file is read only when the file is read again.
    QList<JarCookie> more = loginCookies();
    more << jarCookie(QStringLiteral("127.0.0.1"), QStringLiteral("later"), QStringLiteral("v"));
    writeCookieFile(cookiePath(), more);
    // Stopped first, so that finding it active below can only be the work of the check.
    window->expiry_timer.stop();
    window->check_cookie_expiry();
    // The file now lists four cookies but the jar still has three: the check works on the jar and
    // does not reload the file.
    QCOMPARE(window->cookie_jar.cookies().size(), 3);
    QVERIFY(window->expiry_timer.isActive());
    QVERIFY(window->logged_in());
}

void TestLoginWindow::expiryCheckEndsLoginWhenLoginCookieExpired()
{
    QList<JarCookie> cookies = loginCookies();
    // Far enough ahead that a busy machine builds the window before it expires.
    cookies[0].expiry = CookieJar::currentTime() + 8;
    writeCookieFile(cookiePath(), cookies);
    auto window = newWindow();
    QSignalSpy changes(window.get(), &YoutubeLoginDialog::login_state_changed);
    QVERIFY(window->logged_in());

    window->expiry_timer.stop(); // the checks below are the test's own
    // Waits until the time is strictly past the expiry, so the check does not depend on how the
    // very second of expiry is treated.
    QTRY_VERIFY_WITH_TIMEOUT(CookieJar::currentTime() > *cookies[0].expiry, 60000);
    window->check_cookie_expiry();
    QVERIFY(!window->logged_in());
    QVERIFY(!window->cookies_loaded);
    QCOMPARE(changes.count(), 1);
    // The expired cookie has left the jar, and the two others stay although the login has ended.
    QCOMPARE(window->cookie_jar.cookies().size(), 2);
    // The check starts the timer again even when it has just ended the login.
    QVERIFY(window->expiry_timer.isActive());
}

void TestLoginWindow::withoutBrowserTheJarDecides()
{
    // Logged in from the file, checked for expiry and logged out, all without a browser.
    QList<JarCookie> cookies = loginCookies();
    cookies[1].expiry = CookieJar::currentTime() + 4;
    writeCookieFile(cookiePath(), cookies);
    YoutubeLoginDialog window(cookiePath());
    QVERIFY(window.logged_in());
    QVERIFY(!window.browser);
    QCOMPARE(window.cookie_expirations.value(QStringLiteral("HSID")), *cookies[1].expiry);

    while (CookieJar::currentTime() <= *cookies[1].expiry)
        QThread::msleep(100);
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
    QCOMPARE(waitForStartPage(webView(&window)), localLoginHosts().signInPage());
    window.close();
}

void TestLoginWindow::navigationStaysOnTheLoginHosts_data()
{
    QTest::addColumn<QString>("host"); // of the link's target
    QTest::addColumn<bool>("inNewWindow"); // the link opens a new window
    QTest::addColumn<bool>("followed"); // in the window; otherwise opened in the user's browser
    QTest::newRow("sign-in host") << "accounts.provider.localhost" << false << true;
    QTest::newRow("consent host") << "consent.provider.localhost" << false << true;
    QTest::newRow("another site") << "localhost" << false << false;
    // Belongs to the provider's domain but is not a login host, so hosts have to be compared whole
    // and not by their domain.
    QTest::newRow("another host of the provider") << "www.provider.localhost" << false << false;
    // Ends with the text "provider.localhost" but has no dot before it, so a plain comparison of
    // endings would accept it.
    QTest::newRow("a name ending like the provider's domain") << "evilprovider.localhost" << false << false;
    QTest::newRow("another site, in a new window") << "localhost" << true << false;
}

// A link clicked on a page of the window goes to the login hosts only; one to elsewhere opens in
// the user's own browser, nothing is requested there, and the page stays.
void TestLoginWindow::navigationStaysOnTheLoginHosts()
{
    QFETCH(QString, host);
    QFETCH(bool, inNewWindow);
    QFETCH(bool, followed);
    OpenedUrls opened;
    auto window = newWindow();
    QSignalSpy changes(window.get(), &YoutubeLoginDialog::login_state_changed);
    // The target sets a login cookie for every host of the provider's domain, as the sign-in does.
    const QString marker = QStringLiteral("nav-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    const QUrl target = cookiePageAt(host,
        {QStringLiteral("SID=%1; Path=/; Domain=provider.localhost; Max-Age=3600").arg(marker),
            QStringLiteral("%1=seen; Path=/").arg(marker)});
    const QUrl start = servicePage(
        QStringLiteral("<a id=\"link\" href=\"%1\"%2>sign in</a>")
            .arg(target.toString(QUrl::FullyEncoded), inNewWindow ? QStringLiteral(" target=\"_blank\"") : QString()));
    QVERIFY(loadAndWait(webView(window.get()), start));

    if (followed) {
        QVERIFY(runAndWaitForLoad(webView(window.get())->page(), target,
            [&] { runScript(webView(window.get())->page(), QStringLiteral("document.getElementById('link').click()")); }));
        QCOMPARE(webView(window.get())->url().toString(QUrl::FullyEncoded), target.toString(QUrl::FullyEncoded));
        QVERIFY(opened.urls().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(window->logged_in(), 60000);
        QVERIFY(fileBytes(cookiePath()).contains(".provider.localhost\tTRUE\t/\tFALSE\t"));
        return;
    }
    runScript(webView(window.get())->page(), QStringLiteral("document.getElementById('link').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(opened.urls().size(), 1, 60000);
    QCOMPARE(opened.urls().first(), target);
    // The page stays: a later script still runs on it and finds the link.
    bool stillThere = false;
    webView(window.get())->page()->runJavaScript(QStringLiteral("document.getElementById('link') !== null"),
        [&](const QVariant &v) { stillThere = v.toBool(); });
    QTRY_VERIFY_WITH_TIMEOUT(stillThere, 60000);
    QCOMPARE(webView(window.get())->url().toString(QUrl::FullyEncoded), start.toString(QUrl::FullyEncoded));
    QVERIFY(!window->logged_in());
    QVERIFY(changes.isEmpty());
    QVERIFY(!fileBytes(cookiePath()).contains(marker.toUtf8()));
}

// Content of other sites on the service's pages sets cookies, login cookie names included: none
// reaches the cookie file, and none makes a login.
void TestLoginWindow::otherSitesCookiesAreNotTheAccounts()
{
    auto window = newWindow();
    QSignalSpy changes(window.get(), &YoutubeLoginDialog::login_state_changed);
    QSignalSpy added(QWebEngineProfile::defaultProfile()->cookieStore(), &QWebEngineCookieStore::cookieAdded);
    QString images;
    const QStringList foreignHosts {QStringLiteral("localhost"), QStringLiteral("evilprovider.localhost")};
    for (const QString &host : foreignHosts) {
        for (const QString &name : {QStringLiteral("SID"), QStringLiteral("HSID"), QStringLiteral("SSID")}) {
            const QUrl image = cookiePageAt(
                host, {QStringLiteral("%1=foreign-%2; Path=/; Max-Age=3600; SameSite=None; Secure").arg(name, host)});
            images += QStringLiteral("<img src=\"%1\">").arg(image.toString(QUrl::FullyEncoded));
        }
    }
    // And one cookie of the service itself, which is kept.
    const QUrl own = m_cookieServer->setCookies({QStringLiteral("own=kept; Path=/")});
    images += QStringLiteral("<img src=\"%1\">").arg(own.toString(QUrl::FullyEncoded));
    QVERIFY(loadAndWait(webView(window.get()), servicePage(images)));

    const auto foreignAdded = [&added, &foreignHosts] {
        int count = 0;
        for (const QList<QVariant> &signal : added) {
            const QNetworkCookie cookie = signal.first().value<QNetworkCookie>();
            count += foreignHosts.contains(cookie.domain()) ? 1 : 0;
        }
        return count;
    };
    // The browser did store them: they are what the window must leave out.
    QTRY_COMPARE_WITH_TIMEOUT(foreignAdded(), 6, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(window->cookie_jar.cookies().size(), 1, 60000);
    QCOMPARE(window->cookie_jar.cookies().first().name, QStringLiteral("own"));
    QVERIFY(!window->logged_in());
    QVERIFY(changes.isEmpty());
    const QByteArray file = fileBytes(cookiePath());
    QVERIFY2(!file.contains("foreign") && !file.contains("SID"), file.constData());
    QTest::qWait(2500); // longer than the login notice's delay
    QVERIFY(!window->logged_in());
}

// A cookie file written before the jar kept only the account's cookies: the cookies of other
// sites neither log in nor reach the browser, and the file is rewritten without them.
void TestLoginWindow::otherSitesCookiesLeaveTheFile()
{
    // The foreign cookies include a complete set of login names with a valid expiry. Counted by
    // name alone, they would make a login.
    QList<JarCookie> cookies;
    const qint64 later = CookieJar::currentTime() + 3600;
    for (const QString &name : {QStringLiteral("SID"), QStringLiteral("HSID"), QStringLiteral("SSID")})
        cookies << jarCookie(QStringLiteral(".evilprovider.localhost"), name, QStringLiteral("foreign"), later);
    cookies << jarCookie(QStringLiteral("localhost"), QStringLiteral("SID"), QStringLiteral("foreign"), later);
    cookies << jarCookie(QStringLiteral("127.0.0.1"), QStringLiteral("own"), QStringLiteral("kept"), later);
    writeCookieFile(cookiePath(), cookies);

    // Connected before the window is built, to catch what the browser is given from the file.
    QSignalSpy added(QWebEngineProfile::defaultProfile()->cookieStore(), &QWebEngineCookieStore::cookieAdded);
    auto window = newWindow();
    QVERIFY(!window->logged_in());
    // One cookie was loaded, yet the flag stays false because that cookie makes no login.
    QVERIFY(!window->cookies_loaded);
    QCOMPARE(window->cookie_jar.cookies().size(), 1);
    // The file is already rewritten when the window is ready, without waiting for a new cookie.
    // The expected bytes are those of the service's own cookie alone, the last in the list.
    QCOMPARE(fileBytes(cookiePath()), CookieFile::serialize({cookies.last()}, CookieJar::currentTime()));
    // Five cookies were in the file, and just one is passed on to the browser.
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 60000);
    QCOMPARE(added.first().first().value<QNetworkCookie>().name(), QByteArray("own"));
}

QTEST_MAIN(TestLoginWindow)
#include "test_login_window.moc"
