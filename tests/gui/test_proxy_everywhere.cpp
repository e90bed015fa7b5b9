// SPDX-License-Identifier: GPL-3.0-or-later
// With a proxy set, every network access of the application goes through it: the download (probe
// and transfer), the listing, the single-video validation, the channel page and the login
// window's browser. The addresses name a host that only the test proxies can reach (they take
// every host to 127.0.0.1), so a direct attempt could not even find the server. A proxy that
// refuses gives messages naming it, and no request reaches the server directly.
#include "YTChannel.h"
#include "catalogue_test_support.h"
#include "core/catalogue/catalogue_error.h"
#include "core/process/network_proxy.h"
#include "core/process/page_fetcher.h"
#include "download_test_support.h"
#include "fixture_server.h"
#include "gui/web_engine_setup.h"
#include "process_test_support.h"
#include "stdout_capture.h"
#include "validators.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtTest>
#include <memory>

namespace {

const QString HIDDEN_HOST = QStringLiteral("velmora-proxied.test");
// Credentials of the authenticating proxies; the password holds what a URL must encode.
const QString PROXY_USER = QStringLiteral("velmora-user");
const QString PROXY_SECRET = QStringLiteral("s3cret");
const QString PROXY_PASSWORD = PROXY_SECRET + QStringLiteral("+p@ss:word");

SettingsRecord proxySettings(const QString &type, int port, const QString &directory = QString())
{
    SettingsRecord record;
    record.setText(QStringLiteral("download_directory"), directory);
    record.setText(QStringLiteral("preferred_video_quality"), QStringLiteral("Best available"));
    record.setText(QStringLiteral("proxy_server_type"), type);
    record.setText(QStringLiteral("proxy_server_addr"), QStringLiteral("127.0.0.1"));
    record.setText(QStringLiteral("proxy_server_port"), QString::number(port));
    record.setFlag(QStringLiteral("audio_only"), false);
    return record;
}

QByteArray commandLineOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll().replace('\0', ' ') : QByteArray();
}

QString readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestProxyEverywhere : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyAccessGoesThroughTheProxy_data();
    void everyAccessGoesThroughTheProxy();
    void validationRunsGetTheProxy_data();
    void validationRunsGetTheProxy();
    void refusingProxyIsNamedAndNothingGoesDirect_data();
    void refusingProxyIsNamedAndNothingGoesDirect();
    void proxyPasswordStaysOffCommandLinesAndOutput_data();
    void proxyPasswordStaysOffCommandLinesAndOutput();

private:
    // The server's address under the host name that only the proxies resolve.
    QString hidden(const QString &path) const;

    std::unique_ptr<FixtureServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    QSemaphore m_semaphore {4};
    LoginState m_login;
};

void TestProxyEverywhere::initTestCase()
{
    m_server = std::make_unique<FixtureServer>();
    QVERIFY(m_server->isRunning());
}

void TestProxyEverywhere::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestProxyEverywhere::cleanup()
{
    NetworkProxy::apply(SettingsRecord());
}

QString TestProxyEverywhere::hidden(const QString &path) const
{
    return QStringLiteral("http://%1:%2%3").arg(HIDDEN_HOST).arg(m_server->port()).arg(path);
}

void TestProxyEverywhere::everyAccessGoesThroughTheProxy_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("type"); // as the settings window writes it
    QTest::addColumn<QString>("logged"); // how the proxy logs one carried request to the server
    // Qt WebEngine reads the application proxy when the browser first needs it and keeps it for
    // the process, so only the first row's proxy can be seen there.
    QTest::addColumn<bool>("browser");
    QTest::newRow("an ordinary HTTP proxy, chosen as HTTPS") << "counting_http_proxy.py"
                                                             << "HTTPS"
                                                             << "GET http://" + HIDDEN_HOST << true;
    QTest::newRow("SOCKS5") << "counting_socks_proxy.py"
                            << "SOCKS5"
                            << "CONNECT " + HIDDEN_HOST << false;
}

void TestProxyEverywhere::everyAccessGoesThroughTheProxy()
{
    QFETCH(QString, script);
    QFETCH(QString, type);
    QFETCH(QString, logged);
    QFETCH(bool, browser);
    const QString log = m_dir->filePath(QStringLiteral("proxy.log"));
    HelperProcess proxy(
        QStringLiteral("python3"), {fixturePath(script), QStringLiteral("--log"), log, QStringLiteral("--loopback")});
    QVERIFY(proxy.port() > 0);
    const SettingsRecord settings = proxySettings(type, proxy.port(), m_dir->filePath(QStringLiteral("downloads")));
    NetworkProxy::apply(settings);
    const auto carried = [&log, &logged] { return readAll(log).split(QLatin1Char('\n')).filter(logged).size(); };

    // The download: probe and transfer.
    DownloadThread job(
        hidden(QStringLiteral("/clip.mp4")), 0, QStringLiteral("Proxied"), &m_semaphore, &m_login, settings);
    JobReports reports(&job);
    job.start();
    QVERIFY(finish(job));
    QVERIFY2(reports.errors().isEmpty(), qPrintable(reports.errors().value(0).message));
    QCOMPARE(reports.completions.size(), 1);
    int before = carried();
    QVERIFY2(before >= 2, qPrintable(readAll(log)));

    // The listing of a playlist (a feed) and of its videos.
    YTChannel channel;
    QSignalSpy errors(&channel, &YTChannel::showError);
    const std::optional<VideoList> videos
        = channel.fetch_videos_from_playlist(hidden(QStringLiteral("/feed.rss?e=/clip.mp4")));
    QVERIFY(videos.has_value());
    QCOMPARE(videos->size(), 1);
    QVERIFY(errors.isEmpty());
    QVERIFY(carried() > before);
    before = carried();

    // The channel page.
    const PageFetcher::Result page = PageFetcher::get(hidden(QStringLiteral("/page?body=externalId")));
    QCOMPARE(int(page.outcome), int(PageFetcher::Result::Outcome::Ok));
    QVERIFY(page.body.contains("externalId"));
    QCOMPARE(carried(), before + 1);
    before = carried();

    // The login window's browser follows the application proxy.
    if (!browser)
        return;
    QWebEnginePage webPage(QWebEngineProfile::defaultProfile());
    QSignalSpy loaded(&webPage, &QWebEnginePage::loadFinished);
    webPage.load(QUrl(hidden(QStringLiteral("/page?body=browser"))));
    QVERIFY(loaded.wait(60000));
    QCOMPARE(loaded.first().first().toBool(), true);
    QVERIFY2(carried() > before, qPrintable(readAll(log)));
}

void TestProxyEverywhere::validationRunsGetTheProxy_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("expected"); // the --proxy value; "" is yt-dlp's direct connection
    QTest::newRow("HTTPS") << "HTTPS"
                           << "http://127.0.0.1:3128";
    QTest::newRow("SOCKS5") << "SOCKS5"
                            << "SOCKS5://127.0.0.1:3128";
    QTest::newRow("None: direct, whatever the environment says") << "None"
                                                                 << "";
}

void TestProxyEverywhere::validationRunsGetTheProxy()
{
    QFETCH(QString, type);
    QFETCH(QString, expected);
    NetworkProxy::apply(proxySettings(type, 3128));
    FakeYtDlp fake;
    QVERIFY(YouTubeURLValidator::is_valid(QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk")).valid);
    const QList<QStringList> runs = fake.runs();
    QCOMPARE(runs.size(), 1);
    const qsizetype at = runs.first().indexOf(QStringLiteral("--proxy"));
    QVERIFY(at >= 0);
    QCOMPARE(runs.first().value(at + 1), expected);
}

void TestProxyEverywhere::refusingProxyIsNamedAndNothingGoesDirect_data()
{
    QTest::addColumn<QString>("address"); // as typed in the settings
    QTest::addColumn<QString>("proxy"); // as messages name it
    QTest::newRow("without credentials") << "127.0.0.1"
                                         << "http://127.0.0.1:1";
    QTest::newRow("with credentials: named without the password") << PROXY_USER + ":" + PROXY_PASSWORD + "@127.0.0.1"
                                                                  << "http://" + PROXY_USER + ":***@127.0.0.1:1";
}

void TestProxyEverywhere::refusingProxyIsNamedAndNothingGoesDirect()
{
    QFETCH(QString, address);
    QFETCH(QString, proxy);
    // Nothing listens on port 1.
    SettingsRecord settings = proxySettings(QStringLiteral("HTTPS"), 1, m_dir->filePath(QStringLiteral("dl")));
    settings.setText(QStringLiteral("proxy_server_addr"), address);
    NetworkProxy::apply(settings);
    const QString marker = QStringLiteral("refused-proxy");
    QString printed; // the diagnostic lines on standard output

    DownloadThread job(m_server->url(QStringLiteral("/clip.mp4?") + marker), 2, QStringLiteral("Refused"), &m_semaphore,
        &m_login, settings);
    JobReports reports(&job);
    printed += captureStdout([&] {
        job.start();
        finish(job);
    });
    QCOMPARE(reports.errors().size(), 1);
    QVERIFY2(reports.errors().first().message.contains(proxy), qPrintable(reports.errors().first().message));

    // The listing job reports the failure it is given ("Failed to fetch playlist details: ...").
    YTChannel channel;
    QString listing;
    printed += captureStdout([&] {
        try {
            channel.fetch_videos_from_playlist(m_server->url(QStringLiteral("/feed.rss?") + marker));
        } catch (const CatalogueError &error) {
            listing = error.message();
        }
    });
    QVERIFY2(listing.contains(proxy), qPrintable(listing));
    QString validation;
    printed += captureStdout([&] {
        try {
            YouTubeURLValidator::is_valid(QStringLiteral("abcdefghijk"));
        } catch (const CatalogueError &error) {
            validation = error.message();
        }
    });
    QVERIFY2(validation.contains(proxy), qPrintable(validation));

    const PageFetcher::Result page = PageFetcher::get(m_server->url(QStringLiteral("/page?") + marker));
    QCOMPARE(int(page.outcome), int(PageFetcher::Result::Outcome::AddressFailure));
    QVERIFY(page.proxyFailure);
    QVERIFY2(page.reason.contains(proxy), qPrintable(page.reason));
    QString failure;
    printed
        += captureStdout([&] { channel.get_channel_id(m_server->url(QStringLiteral("/page?") + marker), &failure); });
    QVERIFY2(failure.contains(proxy), qPrintable(failure));

    // The list jobs end with results that name the proxy: a failed playlist listing, and a channel
    // address whose page could not be read (the proxy, not the address, is what to check).
    GetListThread playlistJob(
        QStringLiteral("playlist"), new YTChannel, m_server->url(QStringLiteral("/feed.rss?list=PL") + marker));
    JobOutcome playlistOutcome;
    printed += captureStdout([&] { playlistOutcome = runJob(playlistJob); });
    QCOMPARE(playlistOutcome.results.size(), 1);
    QCOMPARE(playlistOutcome.results.first().outcome, ListResult::Outcome::Failed);
    const QString playlistError = playlistOutcome.results.first().errors.value(0);
    QVERIFY2(
        playlistError.startsWith(QLatin1String("Failed to fetch playlist details: ")) && playlistError.contains(proxy),
        qPrintable(playlistError));
    const std::unique_ptr<GetListThread> channelJob(
        GetListThread::for_channel_address(new YTChannel, m_server->url(QStringLiteral("/page?") + marker)));
    JobOutcome channelOutcome;
    printed += captureStdout([&] { channelOutcome = runJob(*channelJob); });
    QCOMPARE(channelOutcome.results.size(), 1);
    QCOMPARE(channelOutcome.results.first().outcome, ListResult::Outcome::ChannelUnresolved);
    QVERIFY2(channelOutcome.results.first().advice.contains(proxy), qPrintable(channelOutcome.results.first().advice));

    for (const QJsonObject &request : m_server->requests())
        QVERIFY2(!request.value(QStringLiteral("path")).toString().contains(marker),
            qPrintable(request.value(QStringLiteral("path")).toString()));

    // Whatever is shown or printed names the proxy without its password.
    const QStringList shown {reports.errors().first().message, listing, validation, page.reason, failure, playlistError,
        channelOutcome.results.first().advice, printed};
    for (const QString &text : shown)
        QVERIFY2(!text.contains(PROXY_SECRET), qPrintable(text));
    QVERIFY2(printed.contains(proxy), qPrintable(printed));
}

void TestProxyEverywhere::proxyPasswordStaysOffCommandLinesAndOutput_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("type"); // as the settings window writes it
    QTest::addColumn<QString>("logged"); // how the proxy logs one carried request to the server
    QTest::newRow("an HTTP proxy, chosen as HTTPS") << "counting_http_proxy.py"
                                                    << "HTTPS"
                                                    << "GET http://" + HIDDEN_HOST;
    QTest::newRow("SOCKS5") << "counting_socks_proxy.py"
                            << "SOCKS5"
                            << "CONNECT " + HIDDEN_HOST;
}

// A proxy that demands a user name and password carries the download and the channel page, while
// the password is on no yt-dlp command line (which every local user can read) and in nothing the
// program prints.
void TestProxyEverywhere::proxyPasswordStaysOffCommandLinesAndOutput()
{
    QFETCH(QString, script);
    QFETCH(QString, type);
    QFETCH(QString, logged);
    const QString log = m_dir->filePath(QStringLiteral("proxy.log"));
    const QString release = m_dir->filePath(QStringLiteral("release"));
    HelperProcess proxy(QStringLiteral("python3"),
        {fixturePath(script), QStringLiteral("--log"), log, QStringLiteral("--loopback"), QStringLiteral("--auth"),
            PROXY_USER + ':' + PROXY_PASSWORD, QStringLiteral("--hold"), release});
    QVERIFY(proxy.port() > 0);
    SettingsRecord settings = proxySettings(type, proxy.port(), m_dir->filePath(QStringLiteral("downloads")));
    settings.setText(
        QStringLiteral("proxy_server_addr"), PROXY_USER + ':' + PROXY_PASSWORD + QStringLiteral("@127.0.0.1"));
    NetworkProxy::apply(settings);
    // Requests carried with the credentials (Qt asks without them first, and is refused).
    const auto carried = [&log, &logged] {
        const QStringList lines = readAll(log).split(QLatin1Char('\n')).filter(logged);
        return lines.size() - lines.filter(QRegularExpression(QStringLiteral("^REFUSED "))).size();
    };

    DownloadThread job(
        hidden(QStringLiteral("/clip.mp4")), 0, QStringLiteral("Proxied"), &m_semaphore, &m_login, settings);
    JobReports reports(&job);
    StdoutCapture printed;
    job.start();
    // The proxy holds the first request it carries: yt-dlp is running and waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(carried() >= 1 || job.isFinished(), 60000);
    const QList<ProcessInfo> children = ytDlpChildren();
    QList<QByteArray> commandLines;
    for (const ProcessInfo &child : children)
        commandLines << commandLineOf(child.pid);
    QFile(release).open(QIODevice::WriteOnly);
    QVERIFY(finish(job));
    printed.restore();

    QVERIFY2(!children.isEmpty(), qPrintable(readAll(log)));
    for (const QByteArray &commandLine : commandLines) {
        QVERIFY2(commandLine.contains("yt-dlp"), commandLine.constData());
        QVERIFY2(!commandLine.contains(PROXY_SECRET.toUtf8()), commandLine.constData());
    }
    QVERIFY2(reports.errors().isEmpty(), qPrintable(reports.errors().value(0).message));
    QCOMPARE(reports.completions.size(), 1);
    QVERIFY2(carried() >= 2 && !readAll(log).contains(QLatin1String("REFUSED")), qPrintable(readAll(log)));
    const QString output = printed.lines().join(QLatin1Char('\n'));
    QVERIFY2(!output.contains(PROXY_SECRET), qPrintable(output));

    // Qt's own requests (the channel page) give the proxy the credentials too.
    const int before = carried();
    const PageFetcher::Result page = PageFetcher::get(hidden(QStringLiteral("/page?body=externalId")));
    QVERIFY2(page.outcome == PageFetcher::Result::Outcome::Ok, qPrintable(page.reason));
    QCOMPARE(carried(), before + 1);
}

int main(int argc, char **argv)
{
    prepareWebEngine();
    QApplication app(argc, argv);
    TestProxyEverywhere test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_proxy_everywhere.moc"
