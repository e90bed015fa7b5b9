// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/account/login_cookie_source.h"

#include <QString>
#include <optional>

// Asks the service (through yt-dlp) whether single-video and playlist inputs name real videos.
// Stateless; safe to call from several threads at once. Failures other than the ones yt-dlp
// reports (yt-dlp missing, killed, or stopped on request) are thrown as CatalogueError.
class YouTubeURLValidator
{
public:
    struct ValidationResult
    {
        bool valid = false;
        std::optional<QString> url; // present exactly when valid
    };

    // Whether the service gives the information of the video with this id to the account of
    // these cookies (without an account, a video only a signed-in account may see counts as missing).
    static bool check_existence(const QString &videoId, const AccountCookies &cookies = {});
    // Whether the playlist address names a playlist with a first video; prints why not.
    static bool playlist_exists(const QString &url, const AccountCookies &cookies = {});
    // Whether the input (watch address, Shorts address or bare id) names an existing video, and
    // the address to use for it.
    static ValidationResult is_valid(const QString &input, const AccountCookies &cookies = {});

    // The video id of a watch-form, Shorts-form or bare-id input, without asking the service.
    enum class Form { None, Watch, Shorts, BareId };
    static Form form_of(const QString &input, QString *videoId = nullptr);

    // Whether text (surrounding white space aside) is an address of the service that "Fetch"
    // lists: a watch or Shorts address, a playlist, or a channel (/channel/, /@handle, /c/, /user/)
    // on the service's domain, over http(s). A bare id is no address.
    static bool is_service_address(const QString &text);
};

struct PlaylistListing;

// The outcome of reading a playlist's first entry, judged as playlist_exists judges it
// (printing the same line when there is no first video).
bool judge_playlist_listing(const PlaylistListing &listing);
