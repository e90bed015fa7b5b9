// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/download/name_platform.h"

#include <QHash>
#include <QString>
#include <QStringList>

// Whether a video is downloaded, and where its file is. The list's completion marks, a row's
// "Open file" and the download job all ask this class. Each directory is listed once, at the first
// question about it, so that one instance answers a whole list from one listing.
//
// A path is complete when its directory holds an entry named <name>.<anything> (other than
// subtitles, ".srt" or ".vtt", which lie beside a download) and no entry named
// <name><anything>.part or <name><anything>.ytdl (yt-dlp keeps those while it writes).
class DownloadedFiles
{
public:
    // Names are compared as the platform compares file names.
    explicit DownloadedFiles(NamePlatform platform = hostNamePlatform());

    // True when a finished download lies at filepath (a path without extension). The first
    // question about a directory lists it; a missing or unreadable directory counts as empty.
    bool isComplete(const QString &filepath);

    // The finished file of the download at filepath: <name>.<extension> alone (subtitles beside it
    // are <name>.<language>.srt), not a partial file; empty when there is none. Asks the disk anew.
    static QString fileOf(const QString &filepath);

    // The directory joined with a file name: one separator between them, none added when the
    // directory is empty or already ends with one.
    static QString joinPath(const QString &directory, const QString &fileName);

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
