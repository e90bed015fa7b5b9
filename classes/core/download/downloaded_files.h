// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/download/name_platform.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>

// Whether a video is downloaded, and where its file is: one answer for the list's completion
// marks, a row's "Open file" and the download job.
//
// The video saved under a path without extension (its folder joined with its file name) is
// downloaded when the folder holds a file named exactly <name>.<ext>, ext being one of the media
// extensions yt-dlp writes, and nothing yt-dlp keeps while it writes one (<name>.<ext>.part,
// <name>.f<format>.<ext>.part and its fragments, <name>.<ext>.ytdl). So "Lecture_1.1_Sets.mp4"
// is no download of "Lecture_1", nor are a stream left over from a merge (<name>.f137.mp4),
// subtitles or a thumbnail. Otherwise it is downloaded when the history records its video with a
// file that is still there (saved under another title, say, or moved to another folder).
//
// Each folder is listed once, at the first question about it: one instance answers a whole list
// from one listing, and keeps that snapshot.
class DownloadedFiles
{
public:
    // The file the history records for a video id (FileNaming::videoId); empty when it holds
    // none. Called on the thread that asks: DownloadHistory::recordedFiles() is safe on any.
    using RecordedFiles = std::function<QString(const QString &videoId)>;

    // Names are compared as the platform compares file names.
    explicit DownloadedFiles(NamePlatform platform = hostNamePlatform(), RecordedFiles recorded = {});

    // The download of the video at url saved as filepath, or empty. Without url, or without a
    // history, by its name alone. A missing or unreadable folder counts as empty.
    QString fileOf(const QString &filepath, const QString &url = QString());
    bool isComplete(const QString &filepath, const QString &url = QString())
    {
        return !fileOf(filepath, url).isEmpty();
    }

    // Whether yt-dlp writes media under this extension (without its point), in any case.
    static bool isMediaExtension(QStringView extension);

    // The directory joined with a file name: one separator between them, none added when the
    // directory is empty or already ends with one.
    static QString joinPath(const QString &directory, const QString &fileName);

private:
    struct Listing
    {
        // A finished file's name without its extension, as the platform compares names -> the
        // file's name (the first by name when several media files share it).
        QHash<QString, QString> finished;
        // The names, so compared, of the downloads yt-dlp is still writing.
        QSet<QString> unfinished;
    };

    QString fileByName(const QString &filepath);
    QString recordedFile(const QString &url) const;
    const Listing &listingOf(const QString &directory);
    Listing listDirectory(const QString &directory) const;
    void addUnfinished(Listing &listing, QString name) const;

    NamePlatform m_platform;
    RecordedFiles m_recorded;
    QHash<QString, Listing> m_listings;
};
