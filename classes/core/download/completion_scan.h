// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/video_entry.h"
#include "core/download/downloaded_files.h"
#include "core/download/name_platform.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Which videos of a list are finished on disk. Each function works on copies and lists the
// download directory once, so it runs on a worker thread and a list of 100,000 videos costs one
// directory listing. generation is handed back untouched: the caller keeps only its latest answer.
class CompletionScan
{
public:
    struct ListAnswer
    {
        quint64 generation = 0;
        QList<bool> complete; // per video, in list order
        QHash<QString, QString> paths; // title -> path without extension (paths given, updated)
        QHash<QString, QString> pathsByUrl; // address -> path without extension
    };
    // The completion (DownloadedFiles, with the files the history recorded) and the paths of
    // every video of a list in directory, under the names the download jobs write (videos that
    // share a title are told apart by their ids). Names are made and compared by the platform's rules.
    static ListAnswer scanList(quint64 generation, const VideoList &videos, const QString &directory,
        QHash<QString, QString> paths, DownloadedFiles::RecordedFiles recorded = {},
        NamePlatform platform = hostNamePlatform());

    struct RowsAnswer
    {
        quint64 generation = 0;
        QList<int> finishedRows;
    };
    // Which of rows (showing the videos at urls) are finished, by the paths a list scan found.
    static RowsAnswer finishedRows(quint64 generation, const QList<int> &rows, const QStringList &urls,
        const QHash<QString, QString> &pathsByUrl, DownloadedFiles::RecordedFiles recorded = {},
        NamePlatform platform = hostNamePlatform());
};
