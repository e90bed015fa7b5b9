// SPDX-License-Identifier: GPL-3.0-or-later
// The channel-id step: from the address itself, or from the channel page fetched over HTTP.
#include "YTChannel.h"
#include "catalogue_test_support.h"
#include "fixture_server.h"
#include "login_hosts_support.h"

#include <QElapsedTimer>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QUrl>

// Checks how a channel id is obtained: taken from the address when it has a piece "channel",
// otherwise cut out of the page fetched over HTTP. The fixture server plays the channel page, and
// its request log shows whether a fetch took place and which cookies were sent. That log grows
// across tests, so a test that uses it notes its length first and looks only at what came later.
// The proxy and the login hosts are settings of the whole process, so the tests that change them
// set them back before their checks.
class TestChannelId : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void channelId_data();
    void channelId();
    void stalledServerTimesOutWhileTheLoopRuns();
    void userProxyCarriesThePage();
    void consentCookieGoesToTheServiceHostsOnly_data();
    void consentCookieGoesToTheServiceHostsOnly();
    void consentCookieCoversTheServiceDomain_data();
    void consentCookieCoversTheServiceDomain();

private:
    // The body is percent-encoded so that its quotes, & and other reserved characters reach the
    // server as one query value.
    QString page(const QString &body) const
    {
        return m_server.url(QStringLiteral("/page?body=") + QString::fromLatin1(QUrl::toPercentEncoding(body)));
    }
    int closedPort() const;

    FixtureServer m_server;
};

void TestChannelId::initTestCase()
{
    QVERIFY(m_server.isRunning());
}

// Listening without naming a port makes the system pick a free one; once closed, it refuses
// connections. Nothing reserves it afterwards, so the number is good only until another program
// takes that port.
int TestChannelId::closedPort() const
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

void TestChannelId::channelId_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("id"); // empty: the step fails
    QTest::addColumn<QString>("failure"); // the failure text when it fails
    QTest::addColumn<QString>("line"); // the start of the diagnostic line (empty: none)
    QTest::addColumn<int>("requests"); // requests the server saw

    const QString keyed = QStringLiteral("\"externalId\":\"UCpage123\",\"other\":\"x\"");
    // The id is the piece after "channel", up to the next slash, so "/videos" is left out. The
    // server must see no request.
    QTest::newRow("id in the path") << m_server.url("/channel/UCabc/videos") << "UCabc" << QString() << QString() << 0;
    // Only a slash ends the piece, so a query attached to it stays part of the id.
    QTest::newRow("id in the path keeps its query") << "https://www.youtube.com/channel/UCabc?view=0"
                                                    << "UCabc?view=0" << QString() << QString() << 0;
    QTest::newRow("address ends after channel/")
        << "https://www.youtube.com/channel/" << QString() << "The address names no channel id"
        << "No channel id in the address" << 0;
    // "mychannel" is not the piece looked for; the piece that is exactly "channel" stands last,
    // with nothing after it to be the id. The step fails without falling back to a fetch.
    QTest::newRow("piece channel is the last one")
        << "https://example.org/mychannel/x/channel" << QString() << "The address names no channel id"
        << "No channel id in the address" << 0;
    QTest::newRow("id from the page") << page(keyed) << "UCpage123" << QString() << QString() << 1;
    // The address contains the text "channel/", but only as the end of "mychannel/". No piece
    // equals "channel", so the page is fetched and searched.
    QTest::newRow("channel/ only ends a longer piece") << page(keyed) + "&from=mychannel/x"
                                                       << "UCpage123" << QString() << QString() << 1;
    // The body is encoded twice because it is decoded twice, once by the redirect and once by the
    // page. The value has no closing quote, so the id takes in everything up to the end, including
    // the tags the page puts after the body. Redirect and page make two requests.
    QTest::newRow("id runs to the end of the body") << m_server.url("/redirect?to=")
            + QUrl::toPercentEncoding("/page?body=" + QUrl::toPercentEncoding("\"externalId\":\"UCtail"))
                                                    << "UCtail</body></html>" << QString() << QString() << 2;
    QTest::newRow("page without the keyword") << page("nothing here") << QString() << "The page names no channel id"
                                              << "No channel id on the page" << 1;
    // The keyword is there but its value is empty, which is told apart from a page without the
    // keyword by its own reason and its own line.
    QTest::newRow("empty id") << page("\"externalId\":\"\"") << QString() << "The page names an empty channel id"
                              << "Empty channel id on the page" << 1;
    QTest::newRow("error status") << m_server.url("/status/404") << QString() << "HTTP Error 404: Not Found"
                                  << "HTTP failure: status 404, reason Not Found" << 1;
    // The refused connection goes to another port than the fixture server's, so the expected count
    // of requests is 0.
    QTest::newRow("refused connection") << QStringLiteral("http://127.0.0.1:%1/c").arg(closedPort()) << QString()
                                        << "Invalid URL"
                                        << "Address failure: Invalid URL" << 0;
    QTest::newRow("scheme the client does not serve") << "ftp://127.0.0.1/c" << QString() << "Invalid URL"
                                                      << "Address failure: Invalid URL" << 0;
    // An address lacking a scheme or, as in the next row, a host gets "Malformed address"; the two
    // rows above are well formed but cannot be fetched, and get "Invalid URL".
    QTest::newRow("no scheme") << "www.youtube.com/@someone" << QString() << "Malformed address"
                               << "Malformed address failure" << 0;
    QTest::newRow("no host") << "http://" << QString() << "Malformed address"
                             << "Malformed address failure" << 0;
}

void TestChannelId::channelId()
{
    QFETCH(QString, url);
    QFETCH(QString, id);
    QFETCH(QString, failure);
    QFETCH(QString, line);
    QFETCH(int, requests);

    // The server keeps the requests of earlier rows as well, so the ones made here are found by
    // difference.
    const qsizetype before = m_server.requests().size();
    YTChannel channel;
    QString reason;
    StdoutCapture out;
    const std::optional<QString> result = channel.get_channel_id(url, &reason);
    const QStringList printed = out.lines();
    out.restore();

    // An empty id in the row stands for an expected failure. The object's own channelId must then
    // stay empty too, so that a failed step leaves no half-made id behind.
    if (id.isEmpty()) {
        QVERIFY(!result.has_value());
        QCOMPARE(reason, failure);
        QVERIFY(channel.channelId.isEmpty());
    } else {
        // The placeholder equals none of the expected ids, so a missing result fails the
        // comparison and is readable in the message.
        QCOMPARE(result.value_or(QStringLiteral("<none>")), id);
        QCOMPARE(channel.channelId, id);
    }
    if (line.isEmpty()) {
        QCOMPARE(printed, QStringList());
    } else {
        QCOMPARE(printed.size(), 1);
        QVERIFY2(printed.first().startsWith(line), qPrintable(printed.first()));
    }
    // Qt may send a request again on a fresh connection when a kept-alive one closes, so only
    // "no request at all" is exact.
    const qsizetype seen = m_server.requests().size() - before;
    if (requests == 0)
        QCOMPARE(seen, 0);
    else
        QVERIFY2(seen >= requests, qPrintable(QString::number(seen)));
}

void TestChannelId::stalledServerTimesOutWhileTheLoopRuns()
{
    YTChannel channel;
    // The default is checked before it is replaced by a shorter limit, which keeps the test from
    // waiting the full ten seconds.
    QCOMPARE(channel.page_timeout_ms, 10000);
    channel.page_timeout_ms = 1500;
    int ticks = 0;
    QTimer ticker;
    // The ticker fires only while events are being processed, so a wait that blocked this thread
    // would leave ticks at 0.
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(100);

    QElapsedTimer clock;
    clock.start();
    QString reason;
    StdoutCapture out;
    const std::optional<QString> result = channel.get_channel_id(m_server.url("/stall"), &reason);
    const QStringList printed = out.lines();
    out.restore();

    QVERIFY(!result.has_value());
    QCOMPARE(reason, QStringLiteral("Timeout reached"));
    // A time-out while the answer is awaited is passed on as it is, without a diagnostic line.
    QCOMPARE(printed, QStringList());
    // The lower bound allows 100 ms of timer inaccuracy below the 1500 ms set. The upper one lies
    // under the default of 10000 ms, so passing it shows that the shorter limit was the one in
    // force. In those 1500 ms the ticker could fire about 15 times; the check below asks for 5,
    // leaving room for a busy machine.
    QVERIFY2(clock.elapsed() >= 1400 && clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
    // The window's event loop kept running during the wait.
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
}

// The page goes through the user's proxy (the application proxy) and never around it: a proxy that
// refuses fails the fetch with a reason naming it; without a proxy the page comes directly.
void TestChannelId::userProxyCarriesThePage()
{
    // Nothing is expected to listen on port 1, so the proxy refuses. The page itself could be
    // reached directly, and a fetch that went around the proxy would therefore succeed and be
    // noticed.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 1));
    YTChannel channel;
    QString failure;
    std::optional<QString> result;
    captureStdout(
        [&] { result = channel.get_channel_id(page(QStringLiteral("\"externalId\":\"UCproxied\"")), &failure); });
    // The proxy is reset before the checks because a failing QVERIFY leaves the function at once,
    // and the tests that follow would then still go through the refusing proxy.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QVERIFY(!result.has_value());
    QVERIFY2(failure.contains(QStringLiteral("proxy http://127.0.0.1:1")), qPrintable(failure));

    result = channel.get_channel_id(page(QStringLiteral("\"externalId\":\"UCdirect\"")));
    QCOMPARE(result.value_or(QString()), QStringLiteral("UCdirect"));
}

// The service's hosts are 127.0.0.1 (as in the login tests) or the configured ones; "localhost",
// the same fixture server under another name, is another site. The stand-in channel page answers
// with a consent interstitial, which names no channel id, unless it is sent the consent cookie.
void TestChannelId::consentCookieGoesToTheServiceHostsOnly_data()
{
    QTest::addColumn<bool>("localService"); // 127.0.0.1 is the service's host
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("id"); // empty: the interstitial came, so the step fails
    QTest::addColumn<QStringList>("hosts"); // the host names the server was asked under

    const QString port = QString::number(m_server.port());
    const QString gate = QStringLiteral("/consent?body=")
        + QString::fromLatin1(QUrl::toPercentEncoding("\"externalId\":\"UCconsent\""));
    const QString service = QStringLiteral("http://127.0.0.1:") + port;
    const QString other = QStringLiteral("http://localhost:") + port;
    // The target is encoded as a whole, so that its own "?body=" stays inside the "to" value
    // instead of being read as part of the redirect's query.
    const auto via = [](const QString &from, const QString &to) {
        return from + QStringLiteral("/redirect?to=") + QString::fromLatin1(QUrl::toPercentEncoding(to));
    };
    const QStringList both {QStringLiteral("127.0.0.1"), QStringLiteral("localhost")};
    QTest::newRow("service host") << true << service + gate << "UCconsent" << QStringList {"127.0.0.1"};
    QTest::newRow("redirected within the service")
        << true << via(service, gate) << "UCconsent" << QStringList {QStringLiteral("127.0.0.1")};
    // The same server answers, but under a name that is not the service's, so no cookie is sent
    // and the interstitial comes back.
    QTest::newRow("another host") << true << other + gate << QString() << QStringList {"localhost"};
    // The first request carries the cookie and the second must not: the choice is made anew for
    // each address along a redirect.
    QTest::newRow("redirected from the service to another host")
        << true << via(service, other + gate) << QString() << both;
    // The reverse case: a fetch that starts without the cookie gets it once the redirect leads to
    // the service, and the id is found.
    QTest::newRow("redirected from another host to the service")
        << true << via(other, service + gate) << "UCconsent"
        << QStringList {QStringLiteral("localhost"), QStringLiteral("127.0.0.1")};
    QTest::newRow("not the configured service") << false << service + gate << QString() << QStringList {"127.0.0.1"};
}

void TestChannelId::consentCookieGoesToTheServiceHostsOnly()
{
    QFETCH(bool, localService);
    QFETCH(QString, url);
    QFETCH(QString, id);
    QFETCH(QStringList, hosts);

    if (localService)
        useLocalLoginHosts();
    const qsizetype before = m_server.requests().size();
    YTChannel channel;
    QString failure;
    std::optional<QString> result;
    captureStdout([&] { result = channel.get_channel_id(url, &failure); });
    // The override holds for the whole process, so it is taken back before any check can leave the
    // function early.
    LoginHosts::setOverride(std::nullopt);

    QStringList asked;
    const QList<QJsonObject> requests = m_server.requests().mid(before);
    for (const QJsonObject &request : requests) {
        const QJsonObject headers = request.value(QStringLiteral("headers")).toObject();
        const QString host = QUrl(QStringLiteral("http://") + headers.value(QStringLiteral("Host")).toString()).host();
        const QString cookie = headers.value(QStringLiteral("Cookie")).toString();
        const bool serviceHost = localService && host == QLatin1String("127.0.0.1");
        // The cookie, and nothing else, goes to the service; no cookie at all goes elsewhere.
        QCOMPARE(cookie, serviceHost ? QStringLiteral("SOCS=CAI") : QString());
        // Each host is noted once, in the order first asked, so a request that Qt sends again does
        // not upset the comparison with the row.
        if (!asked.contains(host))
            asked << host;
    }
    QCOMPARE(asked, hosts);
    if (id.isEmpty()) {
        QVERIFY(!result.has_value());
        QCOMPARE(failure, QStringLiteral("The page names no channel id"));
    } else {
        QCOMPARE(result.value_or(QStringLiteral("<none>")), id);
    }
}

// The cookie's domain as the fetch gives it to the jar, which picks the cookies for each address.
void TestChannelId::consentCookieCoversTheServiceDomain_data()
{
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("sent");

    QTest::newRow("the domain") << "youtube.com"
                                << "https://youtube.com/@someone" << true;
    QTest::newRow("its web host") << "youtube.com"
                                  << "https://www.youtube.com/@someone" << true;
    QTest::newRow("its mobile host") << "youtube.com"
                                     << "https://m.youtube.com/c/someone" << true;
    QTest::newRow("its consent host") << "youtube.com"
                                      << "https://consent.youtube.com/m" << true;
    // The cookie must not be marked as secure, because Qt's jar holds secure cookies back from
    // plain HTTP addresses.
    QTest::newRow("plain HTTP") << "youtube.com"
                                << "http://www.youtube.com/@someone" << true;
    // The leading dot and the capitals must make no difference to which hosts match.
    QTest::newRow("domain written with a dot") << ".YouTube.com"
                                               << "https://www.youtube.com/" << true;
    // The match has to fall on a dot between name parts; comparing mere endings would take this
    // host for a part of youtube.com.
    QTest::newRow("a name ending alike") << "youtube.com"
                                         << "https://evil-youtube.com/@someone" << false;
    QTest::newRow("a name starting alike") << "youtube.com"
                                           << "https://www.youtube.com.example.org/" << false;
    QTest::newRow("the provider's consent host") << "youtube.com"
                                                 << "https://consent.google.com/m" << false;
    QTest::newRow("a local address") << "youtube.com"
                                     << "http://127.0.0.1/@someone" << false;
    // The port plays no part in the match. A numeric domain stands for that one address, as the
    // row after it shows.
    QTest::newRow("a numeric domain") << "127.0.0.1"
                                      << "http://127.0.0.1:8080/@someone" << true;
    QTest::newRow("another address") << "127.0.0.1"
                                     << "http://127.0.0.2/@someone" << false;
    QTest::newRow("a name for the address") << "127.0.0.1"
                                            << "http://localhost/@someone" << false;
}

void TestChannelId::consentCookieCoversTheServiceDomain()
{
    QFETCH(QString, domain);
    QFETCH(QString, url);
    QFETCH(bool, sent);

    QNetworkCookieJar jar;
    const QNetworkCookie cookie = PageFetcher::domainCookie("SOCS", "CAI", domain);
    // insertCookie() returns false for a cookie the jar rejects; without this check the rows that
    // expect nothing to be sent would pass for the wrong reason.
    QVERIFY(jar.insertCookie(cookie));
    QCOMPARE(jar.cookiesForUrl(QUrl(url)), sent ? QList<QNetworkCookie> {cookie} : QList<QNetworkCookie> {});
}

// Provides the application object and event loop that the page fetches and the ticker depend on.
QTEST_MAIN(TestChannelId)
#include "test_channel_id.moc"
