// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder inside the download directory where yt-dlp keeps everything unfinished of one video
// (yt-dlp's "-P temp:"): partial transfers, single streams before the merge, the source before an
// audio conversion, ffmpeg's outputs while they are written. Only a finished file is moved under
// the final name beside it, so whatever a failed, stopped or killed job leaves never passes for a
// finished download. The folder is named after the video, so a retry finds its partial files.
class DownloadWorkingFolder
{
public:
    // directory: the download directory; folderName: FileNaming::workingFolderName; fileName:
    // the video's file name without extension.
    DownloadWorkingFolder(const QString &directory, const QString &folderName, const QString &fileName);

    QString path() const;

    // Removes what a failed, stopped or killed run may have left that yt-dlp would take for
    // finished work on the next attempt (a file under the final name, cut short while ffmpeg
    // wrote it). Partial transfers (.part, .ytdl, fragments) and finished single streams
    // (<name>.f<format>.<ext>) stay, so the retry resumes. Returns the number of files removed.
    int prune() const;

    // yt-dlp that cannot merge (no ffmpeg) moves the single streams under the final name beside
    // the download, where they would pass for a finished download. Moves them back into the
    // folder; returns how many there were.
    int reclaimStrayStreams() const;

    // The download is finished: its working files go.
    void remove() const;
    // After a failure: the folder goes when nothing worth resuming is left in it.
    void removeIfEmpty() const;

private:
    bool isSingleStream(const QString &entry) const;
    static bool isPartial(const QString &entry);

    QString m_directory;
    QString m_path;
    QString m_fileName;
};
