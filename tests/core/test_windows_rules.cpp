// SPDX-License-Identifier: GPL-3.0-or-later
// Rules that only matter on Windows, checked on every platform.
#include "core/account/login_cookie_source.h"
#include "core/engine/engine_update_request.h"

#include <QTest>

// Checks two decisions as plain function calls: which release files an engine update looks for,
// and whether a browser's name earns advice about its cookies. The system, the processor and the
// presence of Python are passed in as arguments, so the Windows answers can be asked for anywhere.
// Each test has a table function that Qt Test runs first, and the test body then runs once per
// row.
class TestWindowsRules : public QObject
{
    Q_OBJECT

private slots:
    void releaseAssets_data();
    void releaseAssets();
    void chromiumBrowsersGetAdvice_data();
    void chromiumBrowsersGetAdvice();
};

void TestWindowsRules::releaseAssets_data()
{
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("cpu");
    QTest::addColumn<bool>("python310");
    // Lists are compared element by element, so the order of the names counts as well as their
    // presence.
    QTest::addColumn<QStringList>("ytDlp");
    QTest::addColumn<QStringList>("deno");
    QTest::newRow("Windows x86_64") << true << "x86_64" << false << QStringList {"yt-dlp.exe"}
                                    << QStringList {"deno-x86_64-pc-windows-msvc.zip"};
    // Windows cannot start the zipimport build by itself, whatever Python there is.
    QTest::newRow("Windows x86_64 with Python")
        << true << "x86_64" << true << QStringList {"yt-dlp.exe"} << QStringList {"deno-x86_64-pc-windows-msvc.zip"};
    // Empty lists say that there is no file to offer for this processor, even with Python present.
    QTest::newRow("Windows arm64") << true << "arm64" << true << QStringList {} << QStringList {};
    // With Python there are two candidates, and the standalone build must come first.
    QTest::newRow("Linux x86_64 with Python") << false << "x86_64" << true << QStringList {"yt-dlp_linux", "yt-dlp"}
                                              << QStringList {"deno-x86_64-unknown-linux-gnu.zip"};
    // Without Python only the standalone build is left. The processor is given as arm64 while both
    // file names say aarch64.
    QTest::newRow("Linux arm64") << false << "arm64" << false << QStringList {"yt-dlp_linux_aarch64"}
                                 << QStringList {"deno-aarch64-unknown-linux-gnu.zip"};
}

void TestWindowsRules::releaseAssets()
{
    QFETCH(bool, windows);
    // The table holds a plain flag, so false always means Linux here.
    const auto system = windows ? EngineUpdateRequest::System::Windows : EngineUpdateRequest::System::Linux;
    QFETCH(QString, cpu);
    QFETCH(bool, python310);
    QFETCH(QStringList, ytDlp);
    QFETCH(QStringList, deno);
    QCOMPARE(EngineUpdateRequest::ytDlpAssetsFor(cpu, python310, system), ytDlp);
    QCOMPARE(EngineUpdateRequest::denoAssetsFor(cpu, system), deno);
}

void TestWindowsRules::chromiumBrowsersGetAdvice_data()
{
    QTest::addColumn<QString>("browser");
    QTest::addColumn<bool>("advised");
    QTest::newRow("Chrome") << QStringLiteral("Chrome") << true;
    QTest::newRow("Edge") << QStringLiteral("Edge") << true;
    QTest::newRow("Brave") << QStringLiteral("Brave") << true;
    // The name is recognised in lower case too, and the advice must repeat it as given, since the
    // search for it in the text respects case.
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
        // The phrase doubles as the failure message, so a failed check names the alternative that
        // is absent from the advice.
        for (const char *alternative : {"Firefox", "cookie file", "login window"})
            QVERIFY2(advice.contains(QLatin1String(alternative)), alternative);
    }
}

QTEST_GUILESS_MAIN(TestWindowsRules)
#include "test_windows_rules.moc"
