// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

// Whether a download failed because of the disk under the download directory rather than the
// video: the directory went away or turned read-only while the download ran, or its file system
// is full. yt-dlp's messages do not tell it reliably: it names the working folder by a path the
// user never chose, and a merge or conversion that ran out of space says only "Conversion
// failed!" (ffmpeg 5 even exits with success when it cannot write the end of a file).
class DownloadDiskCheck
{
    Q_DECLARE_TR_FUNCTIONS(DownloadDiskCheck)

public:
    // Less free space than this after a failed write counts as a full file system: a write that
    // fails for lack of space has taken all but the last partial block.
    static constexpr qint64 FULL_BELOW_BYTES = 64 * 1024;

    // Whether a message tells of a full disk (yt-dlp's, ffmpeg's or the system's words).
    static bool saysNoSpace(const QString &message);
    // Whether the file system that holds directory is full (FULL_BELOW_BYTES).
    static bool isFull(const QString &directory);
    // The directory is missing or cannot be written to: a message that names it; none otherwise.
    static std::optional<QString> directoryProblem(const QString &directory);
    // "No space left on device" for directory, followed by what failed (detail, when given).
    static QString noSpaceMessage(const QString &directory, const QString &detail);

    // What a failed download into directory tells the user when the disk is the cause; none when
    // it is not. message: the failure as yt-dlp or the job reported it.
    struct Trouble
    {
        QString message;
        bool noSpace = false; // the partial files only take the space that is missing
    };
    static std::optional<Trouble> explain(const QString &directory, const QString &message);

private:
    // Why the current user cannot create files in directory; empty when they can. Permission bits
    // alone do not tell it (root ignores them; a read-only mount overrides them), so the system is asked.
    static QString unwritableReason(const QString &directory);
};
