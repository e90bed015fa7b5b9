// SPDX-License-Identifier: GPL-3.0-or-later
// Rules that only matter on Windows, checked on every platform.
#include "core/account/login_cookie_source.h"

#include <QTest>

class TestWindowsRules : public QObject
{
    Q_OBJECT

private slots:
    void chromiumBrowsersGetAdvice_data();
    void chromiumBrowsersGetAdvice();
};

void TestWindowsRules::chromiumBrowsersGetAdvice_data()
{
    QTest::addColumn<QString>("browser");
    QTest::addColumn<bool>("advised");
    QTest::newRow("Chrome") << QStringLiteral("Chrome") << true;
    QTest::newRow("Edge") << QStringLiteral("Edge") << true;
    QTest::newRow("Brave") << QStringLiteral("Brave") << true;
    QTest::newRow("chromium, other case") << QStringLiteral("chromium") << true;
    QTest::newRow("Firefox") << QStringLiteral("Firefox") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestWindowsRules::chromiumBrowsersGetAdvice()
{
    QFETCH(QString, browser);
    QFETCH(bool, advised);
    const QString advice = windowsBrowserCookieAdvice(browser);
    QCOMPARE(!advice.isEmpty(), advised);
    if (advised) {
        QVERIFY(advice.contains(browser));
        for (const char *alternative : {"Firefox", "cookie file", "login window"})
            QVERIFY2(advice.contains(QLatin1String(alternative)), alternative);
    }
}

QTEST_GUILESS_MAIN(TestWindowsRules)
#include "test_windows_rules.moc"
