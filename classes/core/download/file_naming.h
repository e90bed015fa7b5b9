// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/video_entry.h"
#include "core/download/name_platform.h"

#include <QString>
#include <QStringList>

// Where a video lands on disk. The list (to find finished files) and the download job (to write
// them) both name files through this class, so they always agree.
//
// A video's file name is its sanitised title, cut to fit the file system with room for yt-dlp's
// suffixes. A title that sanitises to nothing takes the video id. When two different videos of
// one list would share a file name, each of them gets "_<id>" appended, so that neither is ever
// taken for the other (also after a restart, as the rule only looks at the list itself).
class FileNaming
{
public:
    // The most a file name may take, in bytes of the file system's encoding (UTF-16 units on
    // Windows): a name component holds 255, and yt-dlp adds up to 55 while it works. Its longest
    // suffix is a fragment of a single stream, ".f<format>.<ext>.part-Frag<n>.part": 47 for a
    // format id of 20 characters and a fragment number of 5 digits; the others are shorter
    // (".temp.<ext>", ".orig.<ext>", ".f<format>.<ext>.ytdl").
    static constexpr int MAX_NAME_SIZE = 200;
    static constexpr int MAX_COMPONENT_SIZE = 255;

    // The service's video id of a watch, Shorts or short-link address; for any other address a
    // stable id of 11 characters derived from the address.
    static QString videoId(const QString &url);

    // The name (without extension) under which a title is stored in the download directory:
    // trimmed, compatibility-decomposed, without other symbols (emoji and such), control
    // characters and the characters that no file system or shell pattern may see, spaces as '_',
    // at most 250 code points and fitted(); on Windows without dots and spaces at its end. A
    // reserved device name gets '_' appended (on Windows also one followed by an extension,
    // "CON.txt": the file CON.txt.mp4 would be the device). May be empty.
    static QString sanitized(const QString &title, NamePlatform platform = hostNamePlatform());

    // The file name (without extension) of one video on its own.
    static QString fileName(const QString &title, const QString &url, NamePlatform platform = hostNamePlatform());

    // The file names of a list's videos, in list order, with the rule for shared names applied
    // (names that the platform takes for the same name are shared).
    static QStringList fileNames(const VideoList &videos, NamePlatform platform = hostNamePlatform());

    // The longest start of name that ends between two whole characters (grapheme clusters where
    // possible) and takes at most maxSize units of the platform's file-name encoding.
    static QString fitted(const QString &name, int maxSize = MAX_NAME_SIZE, NamePlatform platform = hostNamePlatform());

    // The folder (inside the download directory) where yt-dlp keeps the unfinished files of a
    // video. The name holds no point, so it never passes for a finished download of any title.
    static QString workingFolderName(const QString &url);

    // A file name as the platform compares names: without regard to case on Windows (each UTF-16
    // unit by its simple upper case, as NTFS does: "ß" is not "SS"), exactly elsewhere.
    static QString comparableName(const QString &name, NamePlatform platform = hostNamePlatform());

    // The size of text in the file system's encoding: UTF-8 bytes, or UTF-16 units on Windows.
    static qsizetype encodedSize(QStringView text, NamePlatform platform = hostNamePlatform());
};
