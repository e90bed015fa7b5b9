// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/download/name_platform.h"

#include <QHash>
#include <QString>
#include <QStringList>

// Decides whether finished downloads lie at many paths without extension while listing each
// directory only once. Answers exactly as DownloadThread::is_download_complete, which uses it.
//
// A path is complete when its directory holds an entry named <name>.<anything> (other than
// subtitles, ".srt" or ".vtt", which lie beside a download) and no entry named
// <name><anything>.part or <name><anything>.ytdl (yt-dlp keeps those while it writes).
class CompletionIndex
{
public:
    // Names are compared as the platform compares file names.
    explicit CompletionIndex(NamePlatform platform = hostNamePlatform());

    // True when a finished download lies at filepath. The first question about a directory lists
    // it; a missing or unreadable directory counts as empty.
    bool isComplete(const QString &filepath);

    // The directory joined with a file name: one separator between them, none added when the
    // directory is empty or already ends with one.
    static QString joinPath(const QString &directory, const QString &fileName);

    // A file name as the platform compares names: without regard to case on Windows (each UTF-16
    // unit by its simple upper case, as NTFS does: "ß" is not "SS"), exactly elsewhere.
    static QString comparableName(const QString &name, NamePlatform platform = hostNamePlatform());

private:
    struct Listing
    {
        QStringList names; // every entry, compared as the platform compares names, sorted
        QStringList partials; // the entries ending in ".part" or ".ytdl", sorted
    };

    const Listing &listingOf(const QString &directory);
    Listing listDirectory(const QString &directory) const;

    NamePlatform m_platform;
    QHash<QString, Listing> m_listings;
};
