// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/account/login_cookie_source.h"
#include "core/catalogue/catalogue_run.h"
#include "core/process/ytdlp.h"
#include "core/text/json_fields.h"

#include <QList>
#include <QString>
#include <optional>

// The videos of a playlist address, in order.
struct PlaylistListing
{
    std::optional<YtDlpFailure> failure; // the reader failed (an ERROR or a time-out)
    // One item per entry: the entry's address, or nullopt for an entry that holds no video.
    QList<std::optional<QString>> entries;
};

// Reads a playlist in one yt-dlp run with the account cookies it is handed. Failures yt-dlp
// reports come back in the listing; the others are thrown as CatalogueError.
class PlaylistReader
{
public:
    explicit PlaylistReader(QString url, AccountCookies cookies = {});
    // The whole playlist, or only its first entry (yt-dlp then reads no more than that). A whole
    // read tells onFound of each entry as it is found.
    PlaylistListing read(bool firstOnly, const ListingCountHandler &onFound = {}) const;

private:
    QString m_url;
    AccountCookies m_cookies;
};

// The address of a listed entry: the watch address for a service video, else the entry's own address.
std::optional<QString> entryAddress(const JsonFields::Json &entry);
