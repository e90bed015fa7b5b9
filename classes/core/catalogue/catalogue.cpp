// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/catalogue.h"

#include "constants.h"
#include "core/process/network_proxy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <deque>

namespace {

// yt-dlp is given at most this many addresses per run, which keeps the command line short
// enough for every platform (Windows allows 32767 characters).
constexpr int ADDRESSES_PER_RUN = 200;

const QString SMUGGLE_MARK = QStringLiteral("#__youtubedl_smuggle=");

std::optional<QJsonObject> parseObject(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

YtDlpFailure unreadable()
{
    return YtDlpFailure {YtDlpFailure::Kind::Downloader, QStringLiteral("yt-dlp gave an answer that cannot be read")};
}

// A failure whose message tells of a time-out counts as one, whatever yt-dlp's exit.
YtDlpFailure normalised(YtDlpFailure failure)
{
    if (failure.kind == YtDlpFailure::Kind::Downloader && YtDlp::isTimeoutMessage(failure.message))
        failure.kind = YtDlpFailure::Kind::Timeout;
    return failure;
}

QString videoAddressOf(const QJsonObject &video, const QString &fallback)
{
    for (const char *key : {"webpage_url", "original_url"}) {
        const QString value = video.value(QLatin1String(key)).toString();
        if (!value.isEmpty())
            return value;
    }
    return fallback;
}

// Pairs the stdout lines of a "-J --ignore-errors" run (one per address: a record or null) with
// the ERROR lines on stderr. Each failing address gives one ERROR line and one null, so the k-th
// null goes with the k-th ERROR line; the two pipes are read separately, so either may come
// first. Results are handed on strictly in address order.
class BatchPairer
{
public:
    BatchPairer(int count, int offset, const VideoProbe::ResultHandler &onResult)
        : m_count(count)
        , m_offset(offset)
        , m_onResult(onResult)
    { }

    void stderrLine(const QByteArray &line)
    {
        if (!line.startsWith("ERROR:"))
            return;
        const QString message = NetworkProxy::explainFailure(
            YtDlp::cleanErrorLine(QString::fromUtf8(line)), NetworkProxy::current().value_or(QString()));
        for (Slot &slot : m_queue) {
            if (slot.awaitingError) {
                slot.error = message;
                slot.awaitingError = false;
                deliver();
                return;
            }
        }
        m_unclaimedErrors.append(message);
    }

    void stdoutLine(const QByteArray &line)
    {
        if (m_received >= m_count)
            return;
        Slot slot {m_received++, std::nullopt, QString(), false};
        if (line.trimmed() == "null") {
            if (m_unclaimedErrors.isEmpty())
                slot.awaitingError = true;
            else
                slot.error = m_unclaimedErrors.takeFirst();
        } else {
            slot.info = parseObject(line);
            if (!slot.info)
                slot.error = unreadable().message;
        }
        m_queue.push_back(std::move(slot));
        deliver();
    }

    // After the run: nulls still without an ERROR line take the run's own message.
    void finish(const QString &message)
    {
        for (Slot &slot : m_queue) {
            if (slot.awaitingError) {
                slot.error = message.isEmpty() ? QStringLiteral("yt-dlp gave no reason") : message;
                slot.awaitingError = false;
            }
        }
        deliver();
    }

    int received() const { return m_received; }

private:
    struct Slot
    {
        int index;
        std::optional<QJsonObject> info;
        QString error;
        bool awaitingError;
    };

    void deliver()
    {
        while (!m_queue.empty() && !m_queue.front().awaitingError) {
            const Slot slot = std::move(m_queue.front());
            m_queue.pop_front();
            m_onResult(m_offset + slot.index, slot.info, slot.error);
        }
    }

    int m_count;
    int m_offset;
    const VideoProbe::ResultHandler &m_onResult;
    int m_received = 0;
    std::deque<Slot> m_queue;
    QStringList m_unclaimedErrors;
};

// One catalogue run with the account cookies. Cookies that cannot be used answer no address, so
// that failure is the whole run's.
YtDlpRun runWithCookies(
    const AccountCookies &cookies, const QStringList &options, const QStringList &urls, const YtDlp::Options &how = {})
{
    const CookieRunArguments arguments(cookies);
    if (arguments.problem())
        throw CatalogueError({YtDlpFailure::Kind::Downloader, *arguments.problem()});
    const YtDlpRun run = YtDlp::run(options + arguments.options(), urls, how);
    if (const std::optional<QString> message = arguments.cookieReadingFailure(run))
        throw CatalogueError({YtDlpFailure::Kind::Downloader, *message});
    return run;
}

void metadataChunk(
    const QStringList &urls, int offset, const VideoProbe::ResultHandler &onResult, const AccountCookies &cookies)
{
    BatchPairer pairer(int(urls.size()), offset, onResult);
    YtDlp::Options how;
    how.onStderrLine = [&pairer](const QByteArray &line) { pairer.stderrLine(line); };
    how.onStdoutLine = [&pairer](const QByteArray &line) { pairer.stdoutLine(line); };
    const YtDlpRun run = runWithCookies(cookies, VideoProbe::metadataOptions(), urls, how);
    if (run.failure)
        throwUnlessReported(*run.failure);
    pairer.finish(run.errors.isEmpty() ? QString() : run.errors.last());
    if (pairer.received() < urls.size()) {
        // yt-dlp stopped before answering for every address.
        YtDlpFailure failure = run.failure.value_or(unreadable());
        failure.kind = YtDlpFailure::Kind::Crashed;
        throw CatalogueError(failure);
    }
}

// The line yt-dlp prints for each entry of a listing as it finds it. It holds no field of the
// entry, so no title can forge or break one; the record (-J) follows on one line of its own.
const QByteArray LISTED_MARK = QByteArrayLiteral("VELMORA_LISTED");

// The options that make a -J listing tell of each entry as it is found: entries are taken as
// the service's pages arrive (not after the last one), and each prints a marker line.
QStringList countingOptions()
{
    return {QStringLiteral("--lazy-playlist"), QStringLiteral("--print"),
        QStringLiteral("video:") + QString::fromLatin1(LISTED_MARK) + QStringLiteral(" %(playlist_autonumber)s")};
}

// The record of a -J run: its last stdout line (marker lines come before it).
QByteArray recordLine(const QByteArray &output)
{
    const QByteArray trimmed = output.trimmed();
    return trimmed.mid(trimmed.lastIndexOf('\n') + 1);
}

// One run that answers with a single JSON record (-J). Failures yt-dlp reports (and answers that
// cannot be read) land in failure; any other failure is thrown. onFound, when given, is told of
// each entry as yt-dlp finds it.
std::optional<QJsonObject> runForRecord(QStringList options, const QString &url, const AccountCookies &cookies,
    std::optional<YtDlpFailure> &failure, const ListingCountHandler &onFound = {})
{
    YtDlp::Options how;
    int found = 0;
    if (onFound) {
        options += countingOptions();
        how.onStdoutLine = [&](const QByteArray &line) {
            if (line.startsWith(LISTED_MARK))
                onFound(++found);
        };
    }
    const YtDlpRun run = runWithCookies(cookies, options, {url}, how);
    if (run.failure) {
        throwUnlessReported(*run.failure);
        failure = normalised(*run.failure);
        return std::nullopt;
    }
    std::optional<QJsonObject> record = parseObject(recordLine(run.standardOutput));
    if (!record)
        failure = unreadable();
    return record;
}

} // namespace

CatalogueError::CatalogueError(YtDlpFailure failure)
    : std::runtime_error(failure.message.toStdString())
    , m_failure(std::move(failure))
{ }

void throwUnlessReported(const YtDlpFailure &failure)
{
    if (failure.kind != YtDlpFailure::Kind::Downloader && failure.kind != YtDlpFailure::Kind::Timeout)
        throw CatalogueError(failure);
}

std::optional<HttpStatus> httpStatusOf(const QString &message)
{
    static const QRegularExpression pattern(QStringLiteral("HTTP Error (\\d{3}): (.*?)\\s*(?:\\(caused by|$)"));
    const QRegularExpressionMatch match = pattern.match(message);
    if (!match.hasMatch())
        return std::nullopt;
    return HttpStatus {match.captured(1).toInt(), match.captured(2)};
}

std::optional<QString> entryAddress(const QJsonObject &entry)
{
    const QString id = entry.value(QLatin1String("id")).toString();
    const QString ieKey = entry.value(QLatin1String("ie_key")).toString();
    const QString extractor = entry.value(QLatin1String("extractor_key")).toString();
    if (!id.isEmpty() && (ieKey == QLatin1String("Youtube") || extractor == QLatin1String("Youtube")))
        return WATCH_URL_PREFIX + id;
    for (const char *key : {"url", "webpage_url"}) {
        QString address = entry.value(QLatin1String(key)).toString();
        // yt-dlp's private hints ride in the fragment; the address itself is what is kept.
        const qsizetype mark = address.indexOf(SMUGGLE_MARK);
        if (mark >= 0)
            address.truncate(mark);
        if (!address.isEmpty())
            return address;
    }
    return std::nullopt;
}

PlaylistReader::PlaylistReader(QString url, AccountCookies cookies)
    : m_url(std::move(url))
    , m_cookies(std::move(cookies))
{ }

PlaylistListing PlaylistReader::read(bool firstOnly, const ListingCountHandler &onFound) const
{
    QStringList options {QStringLiteral("--quiet"), QStringLiteral("--no-warnings"), QStringLiteral("--flat-playlist"),
        QStringLiteral("-J")};
    if (firstOnly)
        options << QStringLiteral("--playlist-items") << QStringLiteral("1");
    PlaylistListing listing;
    const std::optional<QJsonObject> result
        = runForRecord(options, m_url, m_cookies, listing.failure, firstOnly ? ListingCountHandler() : onFound);
    if (!result)
        return listing;
    if (!result->contains(QLatin1String("entries"))) {
        // The address named a single video: a list of that one.
        listing.entries.append(videoAddressOf(*result, m_url));
        return listing;
    }
    const QJsonArray entries = result->value(QLatin1String("entries")).toArray();
    for (const QJsonValue &entry : entries)
        listing.entries.append(entry.isObject() ? entryAddress(entry.toObject()) : std::nullopt);
    return listing;
}

QString ChannelVideoLister::uploadsUrl(const QString &channelId)
{
    return QStringLiteral("https://") + SERVICE_WEB_HOST + QStringLiteral("/channel/") + channelId
        + QStringLiteral("/videos");
}

ChannelListing ChannelVideoLister::list(
    const QString &channelId, const AccountCookies &cookies, const ListingCountHandler &onFound)
{
    const QStringList options {QStringLiteral("--quiet"), QStringLiteral("--no-warnings"),
        QStringLiteral("--flat-playlist"), QStringLiteral("-J"), QStringLiteral("--socket-timeout"),
        QStringLiteral("10")};
    ChannelListing listing;
    const std::optional<QJsonObject> result
        = runForRecord(options, uploadsUrl(channelId), cookies, listing.failure, onFound);
    if (!result)
        return listing;
    const QJsonArray entries = result->value(QLatin1String("entries")).toArray();
    for (const QJsonValue &entry : entries)
        listing.entries.append(entry.toObject());
    return listing;
}

std::optional<YtDlpFailure> VideoProbe::extract(const QString &url, const AccountCookies &cookies)
{
    const QStringList options {QStringLiteral("--quiet"), QStringLiteral("--no-warnings"), QStringLiteral("-J")};
    const YtDlpRun run = runWithCookies(cookies, options, {url});
    if (!run.failure)
        return std::nullopt;
    throwUnlessReported(*run.failure);
    return normalised(*run.failure);
}

QStringList VideoProbe::metadataOptions()
{
    return {QStringLiteral("--quiet"), QStringLiteral("--no-warnings"), QStringLiteral("-J"),
        QStringLiteral("--ignore-errors"), QStringLiteral("--flat-playlist"), QStringLiteral("--no-playlist"),
        QStringLiteral("--socket-timeout"), QStringLiteral("10"), QStringLiteral("--extractor-args"),
        QStringLiteral("youtube:skip=signature")};
}

void VideoProbe::metadata(const QStringList &urls, const ResultHandler &onResult, const AccountCookies &cookies)
{
    for (int offset = 0; offset < urls.size(); offset += ADDRESSES_PER_RUN)
        metadataChunk(urls.mid(offset, ADDRESSES_PER_RUN), offset, onResult, cookies);
}
