// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/download/folder_handle.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

// The folder inside the download directory where yt-dlp does all its work on one video:
// partial transfers, single streams before the merge, the source before an audio conversion,
// ffmpeg's outputs while they are written, and the finished file, which Velmora then moves under
// its final name beside the folder. So whatever a failed, stopped or killed job leaves never
// passes for a finished download. The folder is named after the video, so a retry finds its
// partial files.
//
// One job at a time works in a folder, across processes too: the folder is locked while a job
// holds it (FolderHandle::lock), and one that another Velmora holds, or in which a program left
// running by a Velmora that ended still has a file open, is left untouched. What a
// crashed or killed run left is resumed only when it was started for the very same download
// (address, file name and format options, recorded in the folder as it begins); anything else
// starts over, so partial files of another format or name are never continued into this one.
//
// Others may write to the download directory and the name is predictable: the folder is used
// only when it is a real folder of the current user, opened without following links and kept
// open, and everything done in it goes through that handle (FolderHandle), never through its name.
class DownloadWorkingFolder
{
    Q_DECLARE_TR_FUNCTIONS(DownloadWorkingFolder)

public:
    // directory: the download directory; folderName: FileNaming::workingFolderName; fileName:
    // the video's file name without extension.
    DownloadWorkingFolder(const QString &directory, const QString &folderName, const QString &fileName);

    // Opens the download directory and the folder in it, created for the current user alone when
    // missing, and locks it. Anything else under the folder's name (a link, a file, another user's
    // folder), and a folder that someone else holds locked or has a file open in, is refused and
    // left as it is: the reason, which names the path, is returned.
    std::optional<QString> open();

    // Makes the folder ready for a run of the download described by key: what an earlier run of
    // the same download left is pruned and resumed; the leftovers of anything else are removed.
    void prepare(const QString &key);

    QString path() const;
    // Where yt-dlp is told to work: this very folder, even if its name is taken over meanwhile.
    QString pathForChildren() const;

    // Removes what a failed, stopped or killed run may have left that yt-dlp would take for
    // finished work on the next attempt (a file under the final name, cut short while ffmpeg
    // wrote it), and any link. Partial transfers (.part, .ytdl, fragments) and finished single
    // streams (<name>.f<format>.<ext>) stay, so the retry resumes. Returns the number removed.
    int prune() const;

    // Whether name is a regular file in the folder.
    bool holdsFile(const QString &name) const;
    // The real files in the folder named <file name>.<anything><suffix> (subtitles beside the file).
    QStringList filesOf(const QString &suffix) const;
    // yt-dlp that cannot merge (no ffmpeg) leaves the single streams and reports success.
    bool holdsSingleStreams() const;
    // Moves the finished file name from the folder to the download directory under the same
    // name, in one step that replaces whatever was there (a link is replaced, never followed).
    // Returns the reason when it cannot.
    std::optional<QString> moveOut(const QString &name) const;

    // The download is finished or cancelled: its working files go, and the folder.
    void remove();
    // After a failure: the folder goes when nothing worth resuming is left in it.
    void removeIfEmpty();

    // The record of the download a folder's files belong to.
    static const QString RECORD_NAME;

private:
    bool isSingleStream(const QString &entry) const;
    // Everything in the folder but the record.
    QStringList workFiles() const;
    static bool isPartial(const QString &entry);

    QString m_directory;
    QString m_folderName;
    QString m_fileName;
    FolderHandle m_parent;
    FolderHandle m_folder;
};
