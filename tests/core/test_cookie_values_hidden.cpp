// SPDX-License-Identifier: GPL-3.0-or-later
// No cookie value in anything yt-dlp says once it has left the yt-dlp layer, and no cookie value
// in what a download job prints or reports, whatever the user's cookie file holds.
#include "core/account/cookie_redaction.h"
#include "core/process/ytdlp.h"
#include "download_test_support.h"
#include "stdout_capture.h"

#include <QJsonArray>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Cookie files that yt-dlp's reader refuses, or half refuses, though they look like cookie files;
// each holds the value VALUE.
const QByteArray VALUE = "Secret-Value-8f3a1c";
const QByteArray HEADER = "# Netscape HTTP Cookie File\n";

QByteArray lowerCaseFlag()
{
    return HEADER + ".127.0.0.1\ttrue\t/\tFALSE\t\tsessid\t" + VALUE + "\n";
}
QByteArray dotFlagMismatch()
{
    return HEADER + ".127.0.0.1\tFALSE\t/\tFALSE\t\tsessid\t" + VALUE + "\n";
}
QByteArray byteOrderMark()
{
    return "\xEF\xBB\xBF" + HEADER + "127.0.0.1\tFALSE\t/\tFALSE\t\tsessid\t" + VALUE + "\n";
}
QByteArray wordExpiry()
{
    return HEADER + "127.0.0.1\tFALSE\t/\tFALSE\tnever\tsessid\t" + VALUE + "\n";
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestCookieValuesHidden : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void redaction_data();
    void redaction();
    void ytDlpMessagesHideValues_data();
    void ytDlpMessagesHideValues();
    void downloadWithHostileCookieFile_data();
    void downloadWithHostileCookieFile();

private:
    std::unique_ptr<FixtureServer> m_server;
};

void TestCookieValuesHidden::initTestCase()
{
    m_server = std::make_unique<FixtureServer>();
    QVERIFY(m_server->isRunning());
}

void TestCookieValuesHidden::redaction_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    const QString hidden = CookieRedaction::PLACEHOLDER;
    QTest::newRow("quoted line") << QStringList {"abcd1234"}
                                 << "invalid file: '.x\\tFALSE\\t/\\tFALSE\\t\\tSID\\tabcd1234'"
                                 << "invalid file: '.x\\tFALSE\\t/\\tFALSE\\t\\tSID\\t" + hidden + "'";
    QTest::newRow("every occurrence") << QStringList {"abcd"} << "abcd abcdabcd" << hidden + " " + hidden + hidden;
    QTest::newRow("longer value first") << QStringList {"abcd", "abcdefgh"} << "xabcdefghx"
                                        << "x" + hidden + "x";
    QTest::newRow("overlapping values") << QStringList {"abcd", "cdef"} << "abcdef" << hidden + "ef";
    QTest::newRow("as Python quotes it") << QStringList {"a\\b'c"} << "'a\\\\b\\'c'"
                                         << "'" + hidden + "'";
    QTest::newRow("short values stay") << QStringList {"1", "en", "YES"} << "HTTP Error 401, en, YES"
                                       << "HTTP Error 401, en, YES";
    QTest::newRow("no values") << QStringList {} << "ERROR: Unsupported URL"
                               << "ERROR: Unsupported URL";
}

void TestCookieValuesHidden::redaction()
{
    QFETCH(QStringList, values);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    CookieRedaction redaction;
    for (const QString &value : values)
        redaction.addValue(value);
    QCOMPARE(redaction.apply(message), shown);
    QCOMPARE(redaction.apply(message.toUtf8()), shown.toUtf8());
}

void TestCookieValuesHidden::ytDlpMessagesHideValues_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<bool>("quoted"); // whether yt-dlp quotes the value (the placeholder shows)

    QTest::newRow("lower-case true") << lowerCaseFlag() << true << true;
    QTest::newRow("subdomain flag against the dot") << dotFlagMismatch() << true << true;
    QTest::newRow("byte-order mark") << byteOrderMark() << true << false;
    QTest::newRow("expiry as a word (a warning)") << wordExpiry() << false << true;
}

// The real yt-dlp given such a file directly (as it was before jobs got a file Velmora wrote): its
// messages quote the line, and the value is hidden in every one that leaves YtDlp::run.
void TestCookieValuesHidden::ytDlpMessagesHideValues()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, fails);
    QFETCH(bool, quoted);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cookies.txt"));
    writeFile(path, file);

    QList<QByteArray> stderrLines;
    YtDlp::Options how;
    how.onStderrLine = [&](const QByteArray &line) { stderrLines.append(line); };
    const YtDlpRun run = YtDlp::run(
        {QStringLiteral("--cookies"), path, QStringLiteral("--dump-single-json"), QStringLiteral("--no-playlist")},
        {m_server->url(QStringLiteral("/clip.mp4"))}, how);

    QCOMPARE(!run.ok(), fails);
    const QByteArray seen = run.standardError + stderrLines.join('\n') + run.errors.join(QLatin1Char('\n')).toUtf8()
        + (run.failure ? run.failure->message.toUtf8() : QByteArray());
    QVERIFY2(!seen.contains(VALUE), seen.constData());
    QVERIFY2(seen.contains(CookieRedaction::PLACEHOLDER.toUtf8()) == quoted, seen.constData());
}

void TestCookieValuesHidden::downloadWithHostileCookieFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("sent"); // whether the server gets the cookie

    QTest::newRow("lower-case true") << lowerCaseFlag() << false;
    QTest::newRow("subdomain flag against the dot") << dotFlagMismatch() << false;
    QTest::newRow("byte-order mark") << byteOrderMark() << true;
}

// A logged-in download whose cookie file holds such a line works (the line is left out of the
// copy that yt-dlp gets, or read as the format means it); nothing it prints or reports holds the
// value. The row's tool tip is the message of an error payload.
void TestCookieValuesHidden::downloadWithHostileCookieFile()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, sent);
    QTemporaryDir dir;
    const QString cookies = dir.filePath(QStringLiteral("youtube_cookies.txt"));
    writeFile(cookies, file);
    LoginState login;
    login.set(true, cookies);
    SettingsRecord settings;
    settings.setText(QStringLiteral("download_directory"), dir.path());
    settings.setText(QStringLiteral("preferred_video_quality"), QStringLiteral("Best available"));
    QSemaphore permits(4);
    const QString query = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString url = m_server->url(QStringLiteral("/clip.mp4?") + query);

    DownloadThread job(url, 0, QStringLiteral("Cookie Clip"), &permits, &login, settings);
    JobReports reports(&job);
    const QString printed = captureStdout([&] {
        job.start();
        QVERIFY(finish(job));
    });

    QCOMPARE(reports.completions, QList<int> {0});
    QVERIFY2(!printed.contains(QString::fromLatin1(VALUE)), qPrintable(printed));
    for (const ProgressPayload &payload : std::as_const(reports.payloads))
        QVERIFY(!payload.message.contains(QString::fromLatin1(VALUE)));

    QByteArray header;
    for (const QJsonObject &request : m_server->requests()) {
        const QJsonObject headers = request.value(QStringLiteral("headers")).toObject();
        if (request.value(QStringLiteral("path")).toString().endsWith(QLatin1Char('?') + query))
            header += headers.value(QStringLiteral("Cookie")).toString().toUtf8();
    }
    QCOMPARE(header.contains(VALUE), sent);
}

QTEST_GUILESS_MAIN(TestCookieValuesHidden)
#include "test_cookie_values_hidden.moc"
