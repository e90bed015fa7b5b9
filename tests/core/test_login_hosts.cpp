// SPDX-License-Identifier: GPL-3.0-or-later
// Where the login window's browser may go and whose cookies it keeps, on the configured hosts.
#include "core/account/login_hosts.h"

#include <QtTest>

Q_DECLARE_METATYPE(LoginHosts::Navigation)

class TestLoginHosts : public QObject
{
    Q_OBJECT

private slots:
    void cookieDomains_data();
    void cookieDomains();
    void loginCookies_data();
    void loginCookies();
    void navigation_data();
    void navigation();
    void startPagesAndOverride();
};

void TestLoginHosts::cookieDomains_data()
{
    QTest::addColumn<QString>("domain"); // as the browser reports it
    QTest::addColumn<bool>("kept");
    QTest::newRow("service domain cookie") << ".youtube.com" << true;
    QTest::newRow("service host-only cookie") << "www.youtube.com" << true;
    QTest::newRow("service domain itself") << "youtube.com" << true;
    QTest::newRow("deeper service subdomain") << ".accounts.youtube.com" << true;
    QTest::newRow("provider domain cookie") << ".google.com" << true;
    QTest::newRow("sign-in host-only cookie") << "accounts.google.com" << true;
    QTest::newRow("other case") << ".YouTube.COM" << true;
    QTest::newRow("name ending in the service domain") << "evil-youtube.com" << false;
    QTest::newRow("domain cookie ending in it") << ".evil-youtube.com" << false;
    QTest::newRow("name ending in the provider domain") << "notgoogle.com" << false;
    QTest::newRow("service domain as a subdomain elsewhere") << "youtube.com.evil.example" << false;
    QTest::newRow("sign-in host as a subdomain elsewhere") << ".accounts.google.com.evil.example" << false;
    QTest::newRow("public suffix") << ".com" << false;
    QTest::newRow("other site") << ".doubleclick.net" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("a dot alone") << "." << false;
}

void TestLoginHosts::cookieDomains()
{
    QFETCH(QString, domain);
    QFETCH(bool, kept);
    QCOMPARE(LoginHosts::configured().keepsCookieOf(domain), kept);
}

void TestLoginHosts::loginCookies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<bool>("login");
    QTest::newRow("SID of the provider") << "SID"
                                         << ".google.com" << true;
    QTest::newRow("HSID of the service") << "HSID"
                                         << ".youtube.com" << true;
    QTest::newRow("SSID of the service, host-only") << "SSID"
                                                    << "www.youtube.com" << true;
    QTest::newRow("SID of another site") << "SID"
                                         << ".evil.example" << false;
    QTest::newRow("SID of a look-alike domain") << "SID"
                                                << "evil-youtube.com" << false;
    QTest::newRow("another name of the service") << "PREF"
                                                 << ".youtube.com" << false;
    QTest::newRow("name in another case") << "sid"
                                          << ".youtube.com" << false;
    QTest::newRow("LSID is no login cookie") << "LSID"
                                             << "accounts.google.com" << false;
}

void TestLoginHosts::loginCookies()
{
    QFETCH(QString, name);
    QFETCH(QString, domain);
    QFETCH(bool, login);
    QCOMPARE(LoginHosts::configured().isLoginCookie(name, domain), login);
}

void TestLoginHosts::navigation_data()
{
    using Navigation = LoginHosts::Navigation;
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("mainFrame");
    QTest::addColumn<bool>("linkClicked");
    QTest::addColumn<Navigation>("expected");

    QTest::newRow("sign-in page") << "https://accounts.google.com/ServiceLogin?service=youtube" << true << false
                                  << Navigation::Allow;
    QTest::newRow("consent page") << "https://consent.google.com/ml?continue=x" << true << false << Navigation::Allow;
    QTest::newRow("service home") << "https://www.youtube.com/" << true << true << Navigation::Allow;
    QTest::newRow("service's own sign-in step")
        << "https://accounts.youtube.com/accounts/SetSID" << true << false << Navigation::Allow;
    QTest::newRow("service consent") << "https://consent.youtube.com/m" << true << false << Navigation::Allow;
    QTest::newRow("bare service domain") << "http://youtube.com/" << true << false << Navigation::Allow;
    QTest::newRow("blank page") << "about:blank" << true << false << Navigation::Allow;
    QTest::newRow("other provider host as a page")
        << "https://www.google.com/search?q=x" << true << false << Navigation::Refuse;
    QTest::newRow("other provider host, clicked")
        << "https://support.google.com/accounts" << true << true << Navigation::OpenOutside;
    QTest::newRow("look-alike, clicked") << "https://evil-youtube.com/" << true << true << Navigation::OpenOutside;
    QTest::newRow("look-alike, redirected") << "https://evil-youtube.com/" << true << false << Navigation::Refuse;
    QTest::newRow("sign-in host under another domain")
        << "https://accounts.google.com.evil.example/" << true << true << Navigation::OpenOutside;
    QTest::newRow("mail link") << "mailto:someone@example.org" << true << true << Navigation::OpenOutside;
    QTest::newRow("file link") << "file:///etc/passwd" << true << true << Navigation::Refuse;
    QTest::newRow("data page") << "data:text/html,x" << true << false << Navigation::Refuse;
    QTest::newRow("frame of the provider")
        << "https://www.google.com/recaptcha/api2/anchor" << false << false << Navigation::Allow;
    QTest::newRow("frame of the service")
        << "https://accounts.youtube.com/RotateCookiesPage" << false << false << Navigation::Allow;
    QTest::newRow("frame of another site") << "https://ads.example/frame" << false << false << Navigation::Refuse;
    QTest::newRow("clicked inside a frame of another site")
        << "https://ads.example/landing" << false << true << Navigation::Refuse;
    QTest::newRow("inline frame") << "about:srcdoc" << false << false << Navigation::Allow;
    QTest::newRow("data frame") << "data:text/html,x" << false << false << Navigation::Allow;
}

void TestLoginHosts::navigation()
{
    QFETCH(QString, url);
    QFETCH(bool, mainFrame);
    QFETCH(bool, linkClicked);
    QFETCH(LoginHosts::Navigation, expected);
    QCOMPARE(LoginHosts::configured().navigation(QUrl(url), mainFrame, linkClicked), expected);
}

void TestLoginHosts::startPagesAndOverride()
{
    const LoginHosts configured = LoginHosts::configured();
    QCOMPARE(configured.signInPage(), QUrl("https://accounts.google.com/ServiceLogin?service=youtube"));
    QCOMPARE(configured.serviceHomePage(), QUrl("https://www.youtube.com/"));
    QCOMPARE(LoginHosts::current().signInPage(), configured.signInPage());

    // Tests point the hosts at local servers; the rules follow.
    LoginHosts local {"127.0.0.1", "127.0.0.1", "provider.localhost", {"accounts.provider.localhost"}};
    LoginHosts::setOverride(local);
    QCOMPARE(
        LoginHosts::current().signInPage(), QUrl("https://accounts.provider.localhost/ServiceLogin?service=youtube"));
    QVERIFY(LoginHosts::current().keepsCookieOf("127.0.0.1"));
    QVERIFY(!LoginHosts::current().keepsCookieOf(".youtube.com"));
    LoginHosts::setOverride(std::nullopt);
    QVERIFY(LoginHosts::current().keepsCookieOf(".youtube.com"));
}

QTEST_GUILESS_MAIN(TestLoginHosts)
#include "test_login_hosts.moc"
