// SPDX-License-Identifier: GPL-3.0-or-later
// A proxy typed with credentials: the address yt-dlp connects through, how it is handed over, and
// how messages show it.
#include "core/process/network_proxy.h"

#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

namespace {

// Puts the proxy failure's sentence in another order, as a translation may.
class ReorderingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "NetworkProxy") == 0
            && qstrcmp(sourceText, "Connection through the proxy %1 failed: %2") == 0)
            return QStringLiteral("Fehler: %2 (über den Proxy %1)");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

SettingsRecord proxySettings(const QString &type, const QString &address, const QString &port)
{
    SettingsRecord record;
    record.setText(QStringLiteral("proxy_server_type"), type);
    record.setText(QStringLiteral("proxy_server_addr"), address);
    record.setText(QStringLiteral("proxy_server_port"), port);
    return record;
}

} // namespace

class TestNetworkProxy : public QObject
{
    Q_OBJECT

private slots:
    void credentials_data();
    void credentials();
    void failuresNameTheProxyWithoutItsPassword();
    void proxyFailuresAreRecognisedInTheLanguageInUse();
    void childEnvironmentLeavesOnlyOurs();
};

void TestNetworkProxy::credentials_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("address"); // as typed in the settings
    QTest::addColumn<QString>("url"); // what yt-dlp connects through
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("user"); // Qt's proxy
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("host");

    QTest::newRow("no credentials") << "HTTPS"
                                    << "10.0.0.1"
                                    << "http://10.0.0.1:3128"
                                    << "http://10.0.0.1:3128"
                                    << ""
                                    << ""
                                    << "10.0.0.1";
    QTest::newRow("user and password") << "HTTPS"
                                       << "alice:s3cret@10.0.0.1"
                                       << "http://alice:s3cret@10.0.0.1:3128"
                                       << "http://alice:***@10.0.0.1:3128"
                                       << "alice"
                                       << "s3cret"
                                       << "10.0.0.1";
    QTest::newRow("password with @, : and +") << "SOCKS5"
                                              << "alice:p@ss:w+rd@proxy.example"
                                              << "SOCKS5://alice:p%40ss%3Aw%2Brd@proxy.example:3128"
                                              << "SOCKS5://alice:***@proxy.example:3128"
                                              << "alice"
                                              << "p@ss:w+rd"
                                              << "proxy.example";
    QTest::newRow("user alone") << "SOCKS4"
                                << "bob@10.0.0.2"
                                << "SOCKS4://bob@10.0.0.2:3128"
                                << "SOCKS4://bob@10.0.0.2:3128"
                                << "bob"
                                << ""
                                << "10.0.0.2";
}

void TestNetworkProxy::credentials()
{
    QFETCH(QString, type);
    QFETCH(QString, address);
    QFETCH(QString, url);
    QFETCH(QString, shown);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, host);
    const SettingsRecord settings = proxySettings(type, address, QStringLiteral("3128"));

    QCOMPARE(NetworkProxy::ytDlpAddress(settings), std::optional<QString>(url));
    QCOMPARE(NetworkProxy::shown(url), shown);

    const QNetworkProxy qt = NetworkProxy::qtProxy(settings);
    QCOMPARE(qt.hostName(), host);
    QCOMPARE(qt.user(), user);
    QCOMPARE(qt.password(), password);
    QCOMPARE(int(qt.port()), 3128);

    // yt-dlp gets a proxy with credentials through its environment only.
    const NetworkProxy::ChildProxy child = NetworkProxy::forYtDlp(url);
    if (user.isEmpty()) {
        QCOMPARE(child.arguments, QStringList({"--proxy", url}));
        QVERIFY(child.environment.isEmpty());
    } else {
        QVERIFY(child.arguments.isEmpty());
        const QList<QPair<QString, QString>> expected {{"http_proxy", url}, {"https_proxy", url}};
        QCOMPARE(child.environment, expected);
    }
}

void TestNetworkProxy::failuresNameTheProxyWithoutItsPassword()
{
    const QString refused
        = QStringLiteral("Unable to download webpage: <urlopen error [Errno 111] Connection refused>");
    const QString explained = NetworkProxy::explainFailure(refused, QStringLiteral("http://alice:s3cret@127.0.0.1:1"));
    QCOMPARE(explained, "Connection through the proxy http://alice:***@127.0.0.1:1 failed: " + refused);
    QVERIFY(NetworkProxy::namesProxy(explained));
    // Direct runs name no proxy.
    QCOMPARE(NetworkProxy::explainFailure(refused, QString()), refused);
    QCOMPARE(NetworkProxy::forYtDlp(QString()).arguments, QStringList({"--proxy", ""}));
    // Something that is not an address of ours loses whatever may be credentials.
    QCOMPARE(NetworkProxy::shown(QStringLiteral("alice:s3cret@10.0.0.1")), "***@10.0.0.1");
}

void TestNetworkProxy::proxyFailuresAreRecognisedInTheLanguageInUse()
{
    ReorderingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    const QString refused
        = QStringLiteral("Unable to download webpage: <urlopen error [Errno 111] Connection refused>");
    const QString proxy = QStringLiteral("http://alice:s3cret@127.0.0.1:1");
    const QString explained = NetworkProxy::explainFailure(refused, proxy);
    QCOMPARE(explained, "Fehler: " + refused + " (über den Proxy http://alice:***@127.0.0.1:1)");
    QVERIFY(NetworkProxy::namesProxy(explained));
    QVERIFY(!NetworkProxy::namesProxy(refused));
    // Explained once only, whichever language it was explained in.
    QCOMPARE(NetworkProxy::explainFailure(explained, proxy), explained);
}

void TestNetworkProxy::childEnvironmentLeavesOnlyOurs()
{
    const QStringList names {"PATH", "http_proxy", "HTTPS_PROXY", "ALL_PROXY", "no_proxy", "NO_PROXY", "ftp_proxy",
        "REQUEST_METHOD", "HOME", "PROXY_HOME"};
    QCOMPARE(NetworkProxy::proxyVariables(names),
        QStringList({"http_proxy", "HTTPS_PROXY", "ALL_PROXY", "no_proxy", "NO_PROXY", "ftp_proxy", "REQUEST_METHOD"}));
}

QTEST_GUILESS_MAIN(TestNetworkProxy)
#include "test_network_proxy.moc"
