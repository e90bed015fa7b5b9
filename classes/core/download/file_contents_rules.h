// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/file_contents.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

// What a download asks of yt-dlp for the file's contents besides its streams (FileContents), and
// what the row is told when part of it could not be had. The cover picture and the sponsor
// segments are kept apart: yt-dlp fails the whole download when either fails (a container it
// cannot embed a picture in, a segment server out of reach), so the job runs once more without
// that one and says so.
class FileContentsRules
{
    Q_DECLARE_TR_FUNCTIONS(FileContentsRules)

public:
    // ext: the file's container when it is known before the download (a chosen container or
    // audio conversion); none when yt-dlp decides.
    FileContentsRules(const FileContents &contents, bool audioOnly, const std::optional<QString> &ext);

    // Subtitles, tags and chapters, and the line that reports the subtitles found (VELMORA_PARTS).
    QStringList baseOptions() const;
    QStringList thumbnailOptions() const;
    QStringList sponsorOptions() const;

    // Whether a failed run's message is that of the cover picture or of the segment server.
    static bool isThumbnailFailure(const QString &message);
    static bool isSponsorServerFailure(const QString &message);

    // The file's container for an audio conversion (yt-dlp's --audio-format; none: not known).
    static std::optional<QString> audioConversionExt(const std::optional<QString> &conversion);
    static bool canHoldThumbnail(const QString &ext);
    static bool canHoldChapters(const QString &ext);
    static bool canHoldSubtitles(const QString &ext);

    // The VELMORA_PARTS line's fields: the subtitles yt-dlp took (its requested_subtitles) and
    // whether the video has chapters and a picture, and which extractor read it.
    struct Parts
    {
        QStringList subtitleLanguages;
        bool hasChapters = false;
        bool hasThumbnail = false;
        QString extractor; // yt-dlp's extractor key ("Youtube" for the service's videos)
    };
    static Parts parseParts(const QString &fields);

    // The sentences for the row's tool tip about what the file at ext lacks of what was asked
    // for; thumbnailDropped and sponsorDropped: the run that made it went without them.
    QStringList notes(
        const QString &ext, const std::optional<Parts> &parts, bool thumbnailDropped, bool sponsorDropped) const;

private:
    bool wantsSubtitles() const;
    QStringList subtitleNotes(const QString &ext, const std::optional<Parts> &parts) const;
    QStringList pictureAndChapterNotes(
        const QString &ext, const std::optional<Parts> &parts, bool thumbnailDropped) const;
    QStringList sponsorNotes(const QString &ext, const std::optional<Parts> &parts, bool dropped) const;

    FileContents m_contents;
    bool m_audioOnly = false;
    std::optional<QString> m_ext;
};
