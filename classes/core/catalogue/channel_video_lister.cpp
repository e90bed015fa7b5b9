// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/channel_video_lister.h"

#include "constants.h"

// Lists a channel's uploads by building the address of its videos page from the id and asking
// yt-dlp for one flat JSON record of it, whose entries are then moved into the listing. The id
// goes into the address as given, without escaping.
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
    std::optional<JsonFields::Json> result
        = CatalogueRun::runForRecord(options, uploadsUrl(channelId), cookies, listing.failure, onFound);
    if (!result)
        return listing;
    // Moved, not copied: a channel may list a hundred thousand videos.
    const auto entries = result->find("entries");
    // A record without an entries array gives an empty listing with failure unset, just as an
    // empty array does.
    if (entries == result->end() || !entries->is_array())
        return listing;
    listing.entries.reserve(qsizetype(entries->size()));
    for (JsonFields::Json &entry : *entries)
        listing.entries.append(std::move(entry));
    return listing;
}
