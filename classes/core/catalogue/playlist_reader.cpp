// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/playlist_reader.h"

#include "constants.h"

namespace {

using JsonFields::Json;

// entryAddress cuts an address off where this text begins, so the text itself goes too.
const QString SMUGGLE_MARK = QStringLiteral("#__youtubedl_smuggle=");

// Tries webpage_url before original_url, and takes the address the reader was given only when both
// are empty.
QString videoAddressOf(const Json &video, const QString &fallback)
{
    for (const char *key : {"webpage_url", "original_url"}) {
        const QString value = JsonFields::text(video, key);
        if (!value.isEmpty())
            return value;
    }
    return fallback;
}

} // namespace

// Either ie_key or extractor_key is enough to mark a service video, and its id then wins over any
// address in the entry: id "abc" gives WATCH_URL_PREFIX followed by "abc". Without an id, even
// such an entry falls through to its own addresses.
std::optional<QString> entryAddress(const Json &entry)
{
    const QString id = JsonFields::text(entry, "id");
    const QString ieKey = JsonFields::text(entry, "ie_key");
    const QString extractor = JsonFields::text(entry, "extractor_key");
    if (!id.isEmpty() && (ieKey == QLatin1String("Youtube") || extractor == QLatin1String("Youtube")))
        return WATCH_URL_PREFIX + id;
    for (const char *key : {"url", "webpage_url"}) {
        QString address = JsonFields::text(entry, key);
        // yt-dlp's private hints ride in the fragment; the address itself is what is kept.
        const qsizetype mark = address.indexOf(SMUGGLE_MARK);
        // indexOf gives -1 when there is no mark, and truncate(-1) would empty a good address.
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
    // A failure yt-dlp reports is written straight into listing.failure, so the early return below
    // hands it over with no entries. A first-only read drops onFound.
    const std::optional<Json> result = CatalogueRun::runForRecord(
        options, m_url, m_cookies, listing.failure, firstOnly ? ListingCountHandler() : onFound);
    if (!result)
        return listing;
    if (!result->contains("entries")) {
        // The address named a single video: a list of that one.
        listing.entries.append(videoAddressOf(*result, m_url));
        return listing;
    }
    // An item that is no object, such as null, still takes its place: a video, null and a video
    // give three items with nullopt in the middle.
    for (const Json &entry : JsonFields::arrayOrEmpty(*result, "entries"))
        listing.entries.append(entry.is_object() ? entryAddress(entry) : std::nullopt);
    return listing;
}
