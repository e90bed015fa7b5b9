// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One video of a listing: its title and its watch address.
struct VideoEntry
{
    QString title;
    QString url;

    bool operator==(const VideoEntry &other) const = default;
};

using VideoList = QList<VideoEntry>;

Q_DECLARE_METATYPE(VideoEntry)
Q_DECLARE_METATYPE(VideoList)
