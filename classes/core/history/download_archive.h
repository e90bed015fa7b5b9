// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// yt-dlp's --download-archive file: one "<extractor> <id>" line per downloaded video, the
// extractor in lower case. Only the service's lines ("youtube <id>") concern Velmora.
class DownloadArchive
{
public:
    struct Parsed
    {
        QStringList ids; // the video ids of the service's lines, in file order, each once
        int skipped = 0; // other non-empty lines: other sites (yt-dlp's "generic" and so on), or damaged
    };
    // Lines are taken as yt-dlp takes them: surrounding white space stripped.
    static Parsed parse(const QByteArray &bytes);
    // The file yt-dlp would have written for these videos of the service.
    static QByteArray format(const QStringList &ids);
    // Whether id has the form of the service's video ids (11 characters of A-Z a-z 0-9 - _).
    static bool isVideoId(QStringView id);
};
