// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

// One video of a listing: its title and its watch address, and what a playlist's listing tells
// of it besides (absent where the listing says nothing, as for a single video or a channel).
struct VideoEntry
{
    QString title;
    QString url;
    std::optional<double> durationSeconds = std::nullopt;
    std::optional<QString> thumbnailUrl = std::nullopt;

    bool operator==(const VideoEntry &other) const = default;
};

using VideoList = QList<VideoEntry>;

Q_DECLARE_METATYPE(VideoEntry)
Q_DECLARE_METATYPE(VideoList)
