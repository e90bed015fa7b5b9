// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/channel_video_lister.h"

#include "constants.h"

#include <QJsonArray>

// Lists a channel's videos page in one flat yt-dlp run: list() builds the address with
// uploadsUrl() and copies the entries of the record that runForRecord returns.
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
        = CatalogueRun::runForRecord(options, uploadsUrl(channelId), cookies, listing.failure, onFound);
    // runForRecord has already set listing.failure, so the caller gets it with an empty list.
    if (!result)
        return listing;
    // A record without an entries array gives an empty list and no failure.
    const QJsonArray entries = result->value(QLatin1String("entries")).toArray();
    for (const QJsonValue &entry : entries)
        listing.entries.append(entry.toObject());
    return listing;
}
