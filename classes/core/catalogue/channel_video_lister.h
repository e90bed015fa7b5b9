// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/account/login_cookie_source.h"
#include "core/catalogue/catalogue_run.h"
#include "core/process/ytdlp.h"
#include "core/text/json_fields.h"

#include <QList>
#include <QString>
#include <optional>

// The uploads of a channel: id and title of each video, as the service lists them.
struct ChannelListing
{
    std::optional<YtDlpFailure> failure;
    QList<JsonFields::Json> entries;
};

// Lists a channel's uploads in one yt-dlp run with the account cookies it is handed. Failures
// yt-dlp reports come back in the listing; the others are thrown as CatalogueError.
class ChannelVideoLister
{
public:
    static QString uploadsUrl(const QString &channelId);
    // onFound is told of each video as it is found.
    static ChannelListing list(
        const QString &channelId, const AccountCookies &cookies = {}, const ListingCountHandler &onFound = {});
};
