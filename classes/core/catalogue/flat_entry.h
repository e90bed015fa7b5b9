// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/video_entry.h"
#include "core/text/json_fields.h"

#include <QString>
#include <optional>

// What a flat playlist listing says of one entry, read without extracting the video: extracting
// each one costs the service a player request and a script challenge per video, and guests are
// cut off after a few hundred an hour.
namespace FlatEntry {

// Why the service withholds the entry from whoever lists it (the availability it names, or its
// stand-in title for a private, deleted or unavailable video); none when it looks available.
std::optional<QString> unavailability(const JsonFields::Json &entry);

// The row of an available entry at address: its title (fallbackTitle when it has none), duration
// and best thumbnail.
VideoEntry video(const JsonFields::Json &entry, const QString &address, const QString &fallbackTitle);

// The best thumbnail's address: the entry's own, else the last of its list (yt-dlp orders them from
// worst to best).
std::optional<QString> thumbnail(const JsonFields::Json &entry);

} // namespace FlatEntry
