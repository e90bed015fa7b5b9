// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_rules.h"
#include "core/download/progress_text.h"
#include "core/process/network_proxy.h"
#include "download_test_support.h"
#include "download_thread.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

using OptionalText = std::optional<QString>;
// Pins down the rules that turn settings into yt-dlp options and proxies, and yt-dlp's messages
// into text for the user. Nearly all tests come in pairs: a "_data" slot fills a table, and the
// slot of the same name fetches a row by column name and compares it with what DownloadRules,
// ProgressText or NetworkProxy returns. The hook test instead calls a DownloadThread directly and
// watches its signal. In the tables an empty OptionalText means that no value is expected, which
// is different from an empty string.
Q_DECLARE_METATYPE(OptionalText)

namespace {

// The escape character that opens terminal sequences. As a string of its own it can stand before
// digits; written as a hex escape inside a literal it would swallow the "12" of "12%".
const QString ESC = QString(QChar(0x1B));

// A record with the given keys set; "audio_only" as a flag, everything else as text.
SettingsRecord record(const QList<QPair<QString, QString>> &entries)
{
    // Starts from an empty record, so record({}) is the case where the keys are not there at all,
    // as opposed to being set to empty text.
    return withEntries(SettingsRecord(), entries);
}

} // namespace

class TestDownloadRules : public QObject
{
    Q_OBJECT

private slots:
    void progressText_data();
    void progressText();
    void hookEmitsOnlyWhileDownloading();
    void videoExpression_data();
    void videoExpression();
    void audioExpression_data();
    void audioExpression();
    void proxy_data();
    void proxy();
    void outputName_data();
    void outputName();
    void containerExpression_data();
    void containerExpression();
    void containerOptions_data();
    void containerOptions();
    void audioQuality_data();
    void audioQuality();
    void qtProxy_data();
    void qtProxy();
    void proxyFailureNamesTheProxy_data();
    void proxyFailureNamesTheProxy();
};

// The rows follow the steps in order: terminal sequences go first, then percent signs at both
// ends, and what remains must read as a finite number. The number is written back in its shortest
// exact form, with at least one decimal unless it has an exponent.
void TestDownloadRules::progressText_data()
{
    QTest::addColumn<QString>("percent");
    QTest::addColumn<OptionalText>("expected");
    QTest::newRow("plain") << "45.3%" << OptionalText("45.3 %");
    QTest::newRow("yt-dlp padding") << "  0.9%" << OptionalText("0.9 %");
    // A whole number gains ".0", so "100" becomes "100.0 %".
    QTest::newRow("hundred") << "100%" << OptionalText("100.0 %");
    QTest::newRow("zero") << "0%" << OptionalText("0.0 %");
    // The limits for exponent form: 0.0001 is still written plainly and 0.00001 becomes 1e-05,
    // with at least two exponent digits. At the upper end 1e15 is plain and 1e16 is not.
    QTest::newRow("tiny") << "0.00001%" << OptionalText("1e-05 %");
    QTest::newRow("smallest plain") << "0.0001%" << OptionalText("0.0001 %");
    QTest::newRow("huge") << "1e16%" << OptionalText("1e+16 %");
    QTest::newRow("largest plain") << "1e15%" << OptionalText("1000000000000000.0 %");
    QTest::newRow("shortest round trip") << "33.333333333333336%" << OptionalText("33.333333333333336 %");
    QTest::newRow("mantissa digits in exponent") << "1.5e-7%" << OptionalText("1.5e-07 %");
    // The sequences must go before the percent sign does: here "%" is followed by a colour reset
    // and reaches the end of the text only once that is removed.
    QTest::newRow("colour") << ESC + "[0;94m 45.3%" + ESC + "[0m" << OptionalText("45.3 %");
    // The space between "1" and "q" is an intermediate byte of the sequence; a pattern that allows
    // just digits before the final letter would leave the text unreadable.
    QTest::newRow("intermediate bytes") << ESC + "[1 q12.5%" << OptionalText("12.5 %");
    // Sequences without a bracket consist of the escape and one more character, here "M" and a
    // backslash, leaving "7%".
    QTest::newRow("two-character form") << ESC + "M7%" + ESC + "\\" << OptionalText("7.0 %");
    // "1" cannot follow the escape in the two-character form, so the escape stays in the text and
    // the number cannot be read.
    QTest::newRow("stray escape stays") << ESC + "12%" << OptionalText();
    QTest::newRow("unfinished sequence stays") << ESC + "[12" << OptionalText();
    QTest::newRow("percent signs both ends") << "%%50%%" << OptionalText("50.0 %");
    // The trailing space shields the percent sign from being stripped, so "%" stays inside and
    // there is no number. Leading spaces alone do no harm, as the padded row shows.
    QTest::newRow("white space kept by strip") << " 50 % " << OptionalText();
    QTest::newRow("not a number") << "Unknown%" << OptionalText();
    QTest::newRow("NA") << "NA" << OptionalText();
    QTest::newRow("empty") << "" << OptionalText();
    // Many number parsers accept "inf", so it has to be turned down explicitly.
    QTest::newRow("infinite") << "inf%" << OptionalText();
}

void TestDownloadRules::progressText()
{
    QFETCH(QString, percent);
    QFETCH(OptionalText, expected);
    QCOMPARE(ProgressText::fromPercent(percent), expected);
}

void TestDownloadRules::hookEmitsOnlyWhileDownloading()
{
    // Declared before the job, which holds a pointer to it, so that it is destroyed after the job.
    QSemaphore semaphore(4);
    DownloadThread job(
        QStringLiteral("http://127.0.0.1:1/x"), 12, QStringLiteral("x"), &semaphore, nullptr, SettingsRecord());
    // The job is never started: dl_hook is called as a plain method on the test's own thread, and
    // the spy has recorded a signal by the time the call returns.
    QSignalSpy spy(&job, &DownloadThread::downloadProgressSignal);
    // Three calls, one signal: the first has a readable percentage but the wrong status, the
    // second the right status but no number, and the third has both.
    job.dl_hook({QStringLiteral("finished"), QStringLiteral("100.0%")});
    job.dl_hook({QStringLiteral("downloading"), QStringLiteral("Unknown%")});
    job.dl_hook({QStringLiteral("downloading"), QStringLiteral(" 45.3%")});
    QCOMPARE(spy.count(), 1);
    const auto payload = spy.at(0).at(0).value<ProgressPayload>();
    // The row number 12 given to the constructor comes back as text, which is how the receiver
    // finds the row.
    QCOMPARE(payload.index, QStringLiteral("12"));
    QCOMPARE(payload.progress, OptionalText("45.3 %"));
    QCOMPARE(payload.error, OptionalText());
}

// A probed id outranks the quality: with "137" the "1080p" does not appear at all. Without an id
// the quality token leads, and "bestvideo" adds no alternative of its own because the fallback
// already begins with it.
void TestDownloadRules::videoExpression_data()
{
    QTest::addColumn<OptionalText>("formatId");
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("expected");
    QTest::newRow("probed id") << OptionalText("137") << "1080p"
                               << "137+bestaudio/bestvideo+bestaudio/best";
    QTest::newRow("no result, token") << OptionalText() << "1080p"
                                      << "1080p/bestvideo+bestaudio/best";
    QTest::newRow("no result, best") << OptionalText() << "bestvideo"
                                     << "bestvideo+bestaudio/best";
}

void TestDownloadRules::videoExpression()
{
    QFETCH(OptionalText, formatId);
    QFETCH(QString, quality);
    QFETCH(QString, expected);
    // Called without a container, so no sound filter is expected; containerExpression covers the
    // calls with one.
    QCOMPARE(DownloadRules::videoFormatExpression(formatId, quality), expected);
}

// One record drives two results: the format expression, and the codec to convert to, which is
// empty when the sound is to be left as it is.
void TestDownloadRules::audioExpression_data()
{
    QTest::addColumn<SettingsRecord>("settings");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<OptionalText>("conversion");
    // The expression is built from quality and format: "Best available" gives "bestaudio", "mp3"
    // adds "[ext=mp3]", and "bestaudio/best" follows as the fallback.
    QTest::newRow("mp3 best") << record(
        {{"preferred_audio_format", "mp3"}, {"preferred_audio_quality", "Best available"}})
                              << "bestaudio[ext=mp3]/bestaudio/best" << OptionalText("mp3");
    // "128 kbps" shrinks to "128k", and "Any" adds neither a filter nor a conversion.
    QTest::newRow("any 128") << record({{"preferred_audio_format", "Any"}, {"preferred_audio_quality", "128 kbps"}})
                             << "128k/bestaudio/best" << OptionalText();
    // The long label is mapped to the short name "vorbis", which serves both as the filter and as
    // the conversion target.
    QTest::newRow("vorbis 320") << record(
        {{"preferred_audio_format", "ogg / oga [Vorbis]"}, {"preferred_audio_quality", "320 kbps"}})
                                << "320k[ext=vorbis]/bestaudio/best" << OptionalText("vorbis");
    // With no keys the first part is "bestaudio" as well, so it appears twice in front of "/best";
    // the repetition is expected.
    QTest::newRow("keys missing") << record({}) << "bestaudio/bestaudio/best" << OptionalText();
    // The original stream whatever the quality setting, extracted without a second encoding.
    QTest::newRow("original 128") << record(
        {{"preferred_audio_format", "original (no conversion)"}, {"preferred_audio_quality", "128 kbps"}})
                                  << "bestaudio/best" << OptionalText("best");
    // Labels are matched exactly: "MP3" is not "mp3", and "999" is no known quality. Both count as
    // not set instead of being passed on to yt-dlp.
    QTest::newRow("unknown labels") << record({{"preferred_audio_format", "MP3"}, {"preferred_audio_quality", "999"}})
                                    << "bestaudio/bestaudio/best" << OptionalText();
}

void TestDownloadRules::audioExpression()
{
    QFETCH(SettingsRecord, settings);
    QFETCH(QString, expected);
    QFETCH(OptionalText, conversion);
    QCOMPARE(DownloadRules::audioFormatExpression(settings), expected);
    QCOMPARE(DownloadRules::audioConversion(settings), conversion);
}

void TestDownloadRules::proxy_data()
{
    QTest::addColumn<SettingsRecord>("settings");
    QTest::addColumn<OptionalText>("expected");
    // The type goes into the address in the letter case of the setting, so "SOCKS5" stays in
    // capitals.
    QTest::newRow("socks5") << record(
        {{"proxy_server_type", "SOCKS5"}, {"proxy_server_addr", "10.0.0.1"}, {"proxy_server_port", "1080"}})
                            << OptionalText("SOCKS5://10.0.0.1:1080");
    // "None" turns the proxy off even though address and port are still filled in.
    QTest::newRow("None with address") << record({{"proxy_server_type", "None"}, {"proxy_server_addr", "10.0.0.1"},
        {"proxy_server_port", "1080"}}) << OptionalText();
    // An incomplete entry gives no proxy at all, not an address that ends in a colon.
    QTest::newRow("empty port") << record(
        {{"proxy_server_type", "SOCKS5"}, {"proxy_server_addr", "10.0.0.1"}, {"proxy_server_port", ""}})
                                << OptionalText();
    QTest::newRow("default empty type") << record({{"proxy_server_type", ""}, {"proxy_server_addr", "10.0.0.1"},
        {"proxy_server_port", "1080"}}) << OptionalText();
    QTest::newRow("keys missing") << record({}) << OptionalText();
    // "HTTPS" is an HTTP proxy that tunnels HTTPS: yt-dlp must speak plain HTTP to it.
    QTest::newRow("HTTPS is an HTTP proxy")
        << record({{"proxy_server_type", "HTTPS"}, {"proxy_server_addr", "10.0.0.1"}, {"proxy_server_port", "3128"}})
        << OptionalText("http://10.0.0.1:3128");
    QTest::newRow("socks4") << record(
        {{"proxy_server_type", "SOCKS4"}, {"proxy_server_addr", "10.0.0.1"}, {"proxy_server_port", "1080"}})
                            << OptionalText("SOCKS4://10.0.0.1:1080");
}

void TestDownloadRules::proxy()
{
    QFETCH(SettingsRecord, settings);
    QFETCH(OptionalText, expected);
    // An empty result means that no proxy is configured; it is never expected as an empty string
    // here.
    QCOMPARE(DownloadRules::proxyAddress(settings), expected);
}

void TestDownloadRules::outputName_data()
{
    // The template names an environment variable; its value is read once more as a template, so
    // only '%' needs doubling: '$', '~', quotes and leading '-' are never looked at again.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "Intro"
                           << "Intro";
    QTest::newRow("percent doubled") << "100%_Real"
                                     << "100%%_Real";
    // Left single, "%(id)s" would be filled in by yt-dlp and the title would turn into the video's
    // id; doubled, it comes out as typed.
    QTest::newRow("template-looking title") << "a%(id)s"
                                            << "a%%(id)s";
    QTest::newRow("variables stay as they are") << "$HOME_${USER}_~"
                                                << "$HOME_${USER}_~";
    // Environment values end at the first NUL, so "a", NUL, "b" would be cut to "a". Taking the
    // NUL out keeps the rest of the name.
    QTest::newRow("NUL never reaches the environment")
        << QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b") << "ab";
}

void TestDownloadRules::outputName()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QCOMPARE(DownloadRules::outputNameValue(name), value);
    // The pattern is the same for all rows: the name travels in the variable's value, and the
    // pattern itself holds nothing taken from a title.
    QCOMPARE(DownloadRules::outputPattern(), QStringLiteral("${VELMORA_FILE_NAME}.%(ext)s"));
}

void TestDownloadRules::containerExpression_data()
{
    QTest::addColumn<OptionalText>("formatId");
    QTest::addColumn<OptionalText>("container");
    QTest::addColumn<QString>("expected");
    // Each pair with sound appears twice, with the m4a filter and then without: first for id 137,
    // then for "bestvideo". A missing m4a stream thus costs the filter before it costs the probed
    // picture.
    QTest::newRow("mp4: AAC first") << OptionalText("137") << OptionalText("mp4")
                                    << "137+bestaudio[ext=m4a]/137+bestaudio/bestvideo+bestaudio[ext=m4a]/"
                                       "bestvideo+bestaudio/best";
    QTest::newRow("webm: webm audio first") << OptionalText("248") << OptionalText("webm")
                                            << "248+bestaudio[ext=webm]/248+bestaudio/bestvideo+bestaudio[ext=webm]/"
                                               "bestvideo+bestaudio/best";
    // mkv sets no preference for the sound, so the expression is the same as for "Any".
    QTest::newRow("mkv takes any audio") << OptionalText("137") << OptionalText("mkv")
                                         << "137+bestaudio/bestvideo+bestaudio/best";
    QTest::newRow("Any") << OptionalText("137") << OptionalText("Any") << "137+bestaudio/bestvideo+bestaudio/best";
    // The quality token stands alone without added sound, so it has no filtered variant; the
    // filter starts with the "bestvideo" pair.
    QTest::newRow("mp4, no probe result")
        << OptionalText() << OptionalText("mp4") << "1080p/bestvideo+bestaudio[ext=m4a]/bestvideo+bestaudio/best";
}

void TestDownloadRules::containerExpression()
{
    QFETCH(OptionalText, formatId);
    QFETCH(OptionalText, container);
    QFETCH(QString, expected);
    // The quality is fixed at "1080p" and shows up just in the row without a format id.
    QCOMPARE(DownloadRules::videoFormatExpression(formatId, QStringLiteral("1080p"), container), expected);
}

void TestDownloadRules::containerOptions_data()
{
    QTest::addColumn<OptionalText>("container");
    QTest::addColumn<QStringList>("options");
    // A rule such as "mkv>mp4" remuxes that one container, and slashes separate the rules. A file
    // of another kind is left as it is.
    QTest::newRow("mp4 remuxed from what takes its streams")
        << OptionalText("mp4") << QStringList {"--remux-video", "mkv>mp4/webm>mp4/mov>mp4"};
    // Two options for two cases: the first sets the container when separate streams are merged,
    // the second covers a download that arrives as one file and needs no merging.
    QTest::newRow("mkv takes everything")
        << OptionalText("mkv") << QStringList {"--merge-output-format", "mkv", "--remux-video", "mkv"};
    QTest::newRow("webm: only the choice of streams") << OptionalText("webm") << QStringList {};
    QTest::newRow("Any") << OptionalText("Any") << QStringList {};
    QTest::newRow("none") << OptionalText() << QStringList {};
}

void TestDownloadRules::containerOptions()
{
    QFETCH(OptionalText, container);
    QFETCH(QStringList, options);
    QCOMPARE(DownloadRules::containerOptions(container), options);
}

void TestDownloadRules::audioQuality_data()
{
    QTest::addColumn<SettingsRecord>("settings");
    QTest::addColumn<QStringList>("options");
    // The option takes a capital "K", while the format expression for the same label uses "128k";
    // the two texts are made separately and are not interchangeable.
    QTest::newRow("mp3 at 128 kbps") << record(
        {{"preferred_audio_format", "mp3"}, {"preferred_audio_quality", "128 kbps"}})
                                     << QStringList {"--audio-quality", "128K"};
    QTest::newRow("vorbis at 320 kbps") << record(
        {{"preferred_audio_format", "ogg / oga [Vorbis]"}, {"preferred_audio_quality", "320 kbps"}})
                                        << QStringList {"--audio-quality", "320K"};
    // An empty list leaves "--audio-quality" out altogether, so no value has to be named for the
    // default.
    QTest::newRow("best available: yt-dlp's default")
        << record({{"preferred_audio_format", "mp3"}, {"preferred_audio_quality", "Best available"}}) << QStringList {};
    // A bit rate has an effect only when the sound is encoded again. "Any" converts nothing, so
    // the quality setting shapes the format expression but adds no option here.
    QTest::newRow("no conversion: nothing to apply it to")
        << record({{"preferred_audio_format", "Any"}, {"preferred_audio_quality", "128 kbps"}}) << QStringList {};
    QTest::newRow("original: copied, never encoded at a bit rate")
        << record({{"preferred_audio_format", "original (no conversion)"}, {"preferred_audio_quality", "128 kbps"}})
        << QStringList {};
}

void TestDownloadRules::audioQuality()
{
    QFETCH(SettingsRecord, settings);
    QFETCH(QStringList, options);
    QCOMPARE(DownloadRules::audioQualityOptions(settings), options);
}

void TestDownloadRules::qtProxy_data()
{
    QTest::addColumn<SettingsRecord>("settings");
    // Proxy types are carried as int, so the enum needs no metatype declaration for the table.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("HTTPS") << record(
        {{"proxy_server_type", "HTTPS"}, {"proxy_server_addr", "10.0.0.1"}, {"proxy_server_port", "3128"}})
                           << int(QNetworkProxy::HttpProxy) << "10.0.0.1" << 3128;
    QTest::newRow("SOCKS5") << record(
        {{"proxy_server_type", "SOCKS5"}, {"proxy_server_addr", "10.0.0.2"}, {"proxy_server_port", "1080"}})
                            << int(QNetworkProxy::Socks5Proxy) << "10.0.0.2" << 1080;
    // The result must be an explicit NoProxy with empty host and port 0, not a proxy of no type
    // that still carries the address from the settings.
    QTest::newRow("None") << record(
        {{"proxy_server_type", "None"}, {"proxy_server_addr", "10.0.0.2"}, {"proxy_server_port", "1080"}})
                          << int(QNetworkProxy::NoProxy) << "" << 0;
}

void TestDownloadRules::qtProxy()
{
    QFETCH(SettingsRecord, settings);
    QFETCH(int, type);
    QFETCH(QString, host);
    QFETCH(int, port);
    const QNetworkProxy proxy = NetworkProxy::qtProxy(settings);
    QCOMPARE(int(proxy.type()), type);
    QCOMPARE(proxy.hostName(), host);
    // port() returns a 16-bit value, and QCOMPARE wants both sides of one type, hence the cast.
    QCOMPARE(int(proxy.port()), port);
}

void TestDownloadRules::proxyFailureNamesTheProxy_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<bool>("named");
    const QString refused = QStringLiteral(
        "Unable to download webpage: <urlopen error [Errno 111] Connection refused> (caused by URLError())");
    // This row and the next share one message and differ in the proxy alone: a refused connection
    // is blamed on the proxy only if one was in use.
    QTest::newRow("refused through a proxy") << refused << "http://127.0.0.1:1" << true;
    QTest::newRow("refused without a proxy") << refused << "" << false;
    // This failure comes from the proxy's own answer and uses other words than a refused
    // connection, so it has to be recognised separately.
    QTest::newRow("tunnel refused") << "Tunnel connection failed: 403 Forbidden"
                                    << "http://10.0.0.1:3128" << true;
    // A proxy is set, but the message concerns the format, so naming the proxy would mislead the
    // user.
    QTest::newRow("not a connection failure") << "Requested format is not available"
                                              << "http://10.0.0.1:3128" << false;
}

void TestDownloadRules::proxyFailureNamesTheProxy()
{
    QFETCH(QString, message);
    QFETCH(QString, proxy);
    QFETCH(bool, named);
    const QString explained = NetworkProxy::explainFailure(message, proxy);
    // The original message must stay whole at the end, whether or not an explanation is put in
    // front of it.
    QVERIFY(explained.endsWith(message));
    // With an empty proxy the text searched for is just "through the proxy ", so that row also
    // shows that no half-finished explanation is added.
    QCOMPARE(explained.contains(QStringLiteral("through the proxy ") + proxy), named && !proxy.isEmpty());
}

// None of these tests needs a window, so a QCoreApplication is enough to run them.
QTEST_GUILESS_MAIN(TestDownloadRules)
#include "test_download_rules.moc"
