// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// Asks the service (through yt-dlp) whether single-video and playlist inputs name real videos.
class YouTubeURLValidator
{
public:
    struct ValidationResult
    {
        bool valid = false;
        std::optional<QString> url; // present exactly when valid
    };

    static bool check_existence(const QString &videoId);
    static bool playlist_exists(const QString &url);
    static ValidationResult is_valid(const QString &input);
};
