// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines a download's yt-dlp prints for the job, each behind a mark of its own: progress
// (the progress template's fields), the streams of a split download, the path of a
// post-processing step, the path of the finished file and the parts besides the streams that the
// video has (FileContentsRules, which asks for that line). printOptions() asks for them; parse()
// tells them apart.
class DownloadOutputLine
{
public:
    enum class Kind { Other, Progress, Streams, PostProcess, File, Parts };

    // --progress-template and --print options that make yt-dlp print the marked lines.
    static QStringList printOptions();
    static DownloadOutputLine parse(const QByteArray &line);

    Kind kind = Kind::Other;
    // What follows the mark: the progress, stream or parts fields as printed; for PostProcess and File
    // the path, which yt-dlp prints JSON-quoted (%(filepath)j) so that no title can split or
    // bend it.
    QString text;
};
