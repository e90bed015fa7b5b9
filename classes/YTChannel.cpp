// SPDX-License-Identifier: GPL-3.0-or-later
#include "YTChannel.h"

#include "constants.h"
#include "core/account/login_hosts.h"
#include "core/catalogue/catalogue_error.h"
#include "core/catalogue/channel_video_lister.h"
#include "core/catalogue/playlist_reader.h"
#include "core/catalogue/video_probe.h"
#include "core/download/service_refusal.h"
#include "core/process/diagnostics.h"
#include "core/process/network_proxy.h"
#include "validators.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The title of a video whose information names none. It stays English in every language: it
// names the file, the history's entry and the list of unfinished downloads.
const QString UNKNOWN_TITLE = QStringLiteral("Unknown Title");

VideoEntry entryFromInfo(const JsonFields::Json &info, const QString &url)
{
    return {JsonFields::optionalText(info, "title").value_or(UNKNOWN_TITLE), url};
}

// The listed videos of a channel, or a failure when an entry lacks its id or title.
VideoList channelEntries(const QList<JsonFields::Json> &entries)
{
    VideoList videos;
    videos.reserve(entries.size());
    for (const JsonFields::Json &entry : entries) {
        const QString id = JsonFields::text(entry, "id");
        const std::optional<QString> title = JsonFields::optionalText(entry, "title");
        if (id.isEmpty() || !title)
            throw CatalogueError({YtDlpFailure::Kind::Downloader,
                QCoreApplication::translate("YTChannel", "a listed video has no video id or title")});
        videos.append({*title, WATCH_URL_PREFIX + id});
    }
    return videos;
}

// The channel page would be the service's consent page for a visitor from some countries, and
// that page names no channel id; yt-dlp sends the same cookie for the same reason. Being a cookie
// of the service's domain, it goes to the service's hosts alone, also across redirects.
QNetworkCookie consentCookie()
{
    return PageFetcher::domainCookie(
        SERVICE_CONSENT_COOKIE_NAME, SERVICE_CONSENT_COOKIE_VALUE, LoginHosts::current().serviceDomain);
}

} // namespace

YTChannel::YTChannel(QObject *parent)
    : QObject(parent)
    , base_video_url(WATCH_URL_PREFIX)
{ }

// Tests the shape only: "hello world" has eleven characters and passes. Whether such a video
// exists is asked later, in get_single_video.
bool YTChannel::is_video_url(const QString &url) const
{
    // Eleven characters, not UTF-16 units.
    return url.contains(SERVICE_DOMAIN + QStringLiteral("/watch?v=")) || url.toUcs4().size() == 11;
}

bool YTChannel::is_playlist_url(const QString &url) const
{
    // One allowed character after "list=" is enough, and the match may lie anywhere in the text,
    // so a watch address that carries a playlist matches too.
    static const QRegularExpression pattern(QStringLiteral("list=[A-Za-z0-9_-]"));
    return pattern.match(url).hasMatch();
}

bool YTChannel::is_video_with_playlist_url(const QString &url) const
{
    // The order of the parameters matters: "/watch?v=abc&list=PL1" matches, but
    // "/watch?list=PL1&v=abc" does not and passes is_playlist_url alone. Escaping the domain keeps
    // its dots from matching any character.
    static const QRegularExpression pattern(
        QRegularExpression::escape(SERVICE_DOMAIN) + QStringLiteral("/watch\\?[^\\n]*v=[^\\n]*&list=[A-Za-z0-9_-]"));
    return pattern.match(url).hasMatch();
}

bool YTChannel::is_short_video_url(const QString &url) const
{
    return url.contains(SERVICE_DOMAIN + QStringLiteral("/shorts/"));
}

std::optional<QString> YTChannel::get_channel_id(const QString &url, QString *failure)
{
    QString reason;
    bool channelPiece = false;
    std::optional<QString> id = channel_id_in_path(url, &channelPiece);
    if (!id && channelPiece) {
        // The path has its say: a channel piece without an id is not looked up on the page.
        reason = tr("The address names no channel id");
        printDiagnostic(QStringLiteral("No channel id in the address: %1").arg(url));
    } else if (!id) {
        id = channel_id_from_page(url, &reason);
    }
    if (id)
        channelId = *id;
    else if (failure)
        *failure = reason;
    return id;
}

std::optional<QString> YTChannel::channel_id_in_path(const QString &url, bool *channelPiece) const
{
    if (!url.contains(QStringLiteral("channel/")))
        return std::nullopt;
    // For "site/channel/ID/videos" the pieces are site, channel, ID and videos; "channel" is at 1,
    // so the piece at 2 is returned.
    const QStringList pieces = url.split(QLatin1Char('/'));
    const qsizetype at = pieces.indexOf(QStringLiteral("channel"));
    if (at < 0)
        return std::nullopt; // "channel/" only ends a longer piece: the page tells
    // Set before the id is checked, so that get_channel_id can tell an address with a missing id
    // from one without the piece.
    if (channelPiece)
        *channelPiece = true;
    // In "mychannel/channel" the piece is the last one, so there is nothing after it to read; in
    // "site/channel/" the next piece exists but is empty.
    if (at + 1 >= pieces.size() || pieces.at(at + 1).isEmpty())
        return std::nullopt;
    return pieces.at(at + 1);
}

std::optional<QString> YTChannel::channel_id_from_page(const QString &url, QString *failure)
{
    using Outcome = PageFetcher::Result::Outcome;
    const PageFetcher::Result page = PageFetcher::get(url, page_timeout_ms, {consentCookie()});
    switch (page.outcome) {
    case Outcome::Ok:
        break;
    case Outcome::HttpFailure:
        *failure = QStringLiteral("HTTP Error %1: %2").arg(page.statusCode).arg(page.reason);
        printDiagnostic(QStringLiteral("HTTP failure: status %1, reason %2, address %3")
                            .arg(page.statusCode)
                            .arg(page.reason, url));
        return std::nullopt;
    case Outcome::AddressFailure:
        // A failing proxy is not the address's fault: the user is told which proxy failed.
        *failure = page.proxyFailure ? page.reason : tr("Invalid URL");
        printDiagnostic(QStringLiteral("Address failure: Invalid URL (%1), address %2").arg(page.reason, url));
        return std::nullopt;
    case Outcome::MalformedAddress:
        *failure = tr("Malformed address");
        printDiagnostic(QStringLiteral("Malformed address failure: address %1").arg(url));
        return std::nullopt;
    case Outcome::ReadFailure:
        *failure = page.reason;
        return std::nullopt;
    }

    const qsizetype keyword = page.body.indexOf(KEYWORD);
    if (keyword < 0) {
        *failure = tr("The page names no channel id");
        printDiagnostic(QStringLiteral("No channel id on the page: %1").arg(url));
        return std::nullopt;
    }
    const qsizetype start = keyword + KEYWORD_LEN + OFFSET_TO_CHANNEL_ID;
    qsizetype end = page.body.indexOf('"', start);
    if (end < 0)
        end = page.body.size();
    const QString id = start < end ? QString::fromUtf8(page.body.mid(start, end - start)) : QString();
    if (id.isEmpty()) {
        *failure = tr("The page names an empty channel id");
        printDiagnostic(QStringLiteral("Empty channel id on the page: %1").arg(url));
        return std::nullopt;
    }
    return id;
}

std::optional<VideoEntry> YTChannel::retrieve_video_metadata(const QString &url)
{
    std::optional<VideoEntry> entry;
    VideoProbe::metadata(
        {url},
        [&](int, const std::optional<JsonFields::Json> &info, const QString &error) {
            if (info) {
                entry = entryFromInfo(*info, url);
                return;
            }
            report_metadata_failure(error);
        },
        account_cookies);
    return entry;
}

void YTChannel::report_metadata_failure(const QString &error)
{
    printDiagnostic(QStringLiteral("Error fetching video metadata: %1").arg(error));
    //: %1: yt-dlp's message
    emit showError(tr("Failed to fetch video metadata: %1").arg(error));
}

std::optional<VideoList> YTChannel::fetch_all_videos_in_channel(const QString &channelId)
{
    const ChannelListing listing
        = ChannelVideoLister::list(channelId, account_cookies, [this](int found) { emit listingProgress(found, -1); });
    if (listing.failure) {
        if (listing.failure->kind == YtDlpFailure::Kind::Timeout) {
            emit showError(tr("Failed to fetch channel videos: Timeout reached"));
            return std::nullopt;
        }
        throw CatalogueError(*listing.failure);
    }
    video_titles_links += channelEntries(listing.entries);
    return video_titles_links;
}

std::optional<VideoList> YTChannel::fetch_videos_from_playlist(const QString &url)
{
    // One full read answers both whether the playlist has a first video and what it holds.
    // Only when it fails does a first-entry read tell a missing playlist from a failed listing.
    const PlaylistListing listing
        = PlaylistReader(url, account_cookies).read(false, [this](int found) { emit listingProgress(found, -1); });
    // A proxy that failed, or the service refusing this client, says nothing about the playlist:
    // the user is told what failed.
    if (listing.failure
        && (NetworkProxy::namesProxy(listing.failure->message)
            || ServiceRefusal::asksWhoYouAre(listing.failure->message)))
        throw CatalogueError(*listing.failure);
    const bool exists = listing.failure ? YouTubeURLValidator::playlist_exists(url, account_cookies)
                                        : judge_playlist_listing(listing);
    if (!exists) {
        emit showError(tr("The URL is incorrect or unreachable."));
        return std::nullopt;
    }
    auto reportDetails = [this](const QString &error) {
        printDiagnostic(QStringLiteral("Error fetching playlist details: %1").arg(error));
        //: %1: yt-dlp's message
        emit showError(tr("Failed to fetch playlist details: %1").arg(error));
    };
    if (listing.failure) {
        reportDetails(listing.failure->message);
        return std::nullopt;
    }
    try {
        return list_playlist_videos(listing.entries);
    } catch (const CatalogueError &error) {
        if (error.interrupted())
            throw;
        reportDetails(error.message());
    } catch (const std::exception &error) {
        reportDetails(QString::fromStdString(error.what()));
    }
    return std::nullopt;
}

VideoList YTChannel::list_playlist_videos(const QList<std::optional<QString>> &addresses)
{
    QStringList urls;
    for (const std::optional<QString> &address : addresses) {
        if (address)
            urls.append(*address);
    }
    // The information of every video in one yt-dlp run; a failing video is reported and skipped.
    VideoList videos;
    VideoProbe::metadata(
        urls,
        [&](int index, const std::optional<JsonFields::Json> &info, const QString &error) {
            emit listingProgress(int(urls.size()), index + 1);
            if (info) {
                videos.append(entryFromInfo(*info, urls.at(index)));
                return;
            }
            report_metadata_failure(error);
        },
        account_cookies);
    return videos;
}

std::optional<VideoList> YTChannel::get_single_video(const QString &url)
{
    const YouTubeURLValidator::ValidationResult validation = YouTubeURLValidator::is_valid(url, account_cookies);
    if (!validation.valid) {
        emit showError(tr("The URL is incorrect or unreachable."));
        return std::nullopt;
    }
    const std::optional<VideoEntry> entry = retrieve_video_metadata(*validation.url);
    if (!entry)
        return std::nullopt;
    video_titles_links.append(*entry);
    return video_titles_links;
}
