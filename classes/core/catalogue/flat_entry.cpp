// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/flat_entry.h"

#include <QStringList>

namespace {

using JsonFields::Json;

// The availabilities under which the service shows a guest nothing of the video.
const QStringList WITHHELD = {QStringLiteral("private"), QStringLiteral("needs_auth"),
    QStringLiteral("subscriber_only"), QStringLiteral("premium_only")};

// The titles the service lists in place of a video it no longer shows.
const QStringList STAND_IN_TITLES
    = {QStringLiteral("[Private video]"), QStringLiteral("[Deleted video]"), QStringLiteral("[Unavailable video]")};

} // namespace

namespace FlatEntry {

std::optional<QString> unavailability(const Json &entry)
{
    const QString title = JsonFields::text(entry, "title");
    if (STAND_IN_TITLES.contains(title))
        return title;
    const QString availability = JsonFields::text(entry, "availability");
    if (!WITHHELD.contains(availability))
        return std::nullopt;
    // "Talk" with "private" gives "Talk (private)". Both values go into one arg() call, so a "%2"
    // inside a title stays as text instead of being replaced.
    return title.isEmpty() ? availability : QStringLiteral("%1 (%2)").arg(title, availability);
}

VideoEntry video(const Json &entry, const QString &address, const QString &fallbackTitle)
{
    // The fallback is used only when optionalText yields no value for the title.
    VideoEntry video {JsonFields::optionalText(entry, "title").value_or(fallbackTitle), address};
    video.durationSeconds = JsonFields::number(entry, "duration");
    video.thumbnailUrl = thumbnail(entry);
    return video;
}

std::optional<QString> thumbnail(const Json &entry)
{
    const QString own = JsonFields::text(entry, "thumbnail");
    if (!own.isEmpty())
        return own;
    const Json &list = JsonFields::arrayOrEmpty(entry, "thumbnails");
    // Walks from the back, where the best ones are, and passes over items with an empty url: for
    // "a", "b", "" the answer is "b".
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        const QString url = JsonFields::text(*it, "url");
        if (!url.isEmpty())
            return url;
    }
    return std::nullopt;
}

} // namespace FlatEntry
