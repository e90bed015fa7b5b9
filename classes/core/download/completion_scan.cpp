// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/completion_scan.h"

#include "core/download/downloaded_files.h"
#include "core/download/file_naming.h"

// The paths handed in are added to, not replaced, so titles outside this list keep theirs, while
// pathsByUrl holds this list alone.
CompletionScan::ListAnswer CompletionScan::scanList(quint64 generation, const VideoList &videos,
    const QString &directory, QHash<QString, QString> paths, DownloadedFiles::RecordedFiles recorded,
    NamePlatform platform)
{
    ListAnswer answer;
    answer.generation = generation;
    answer.complete.reserve(videos.size());
    DownloadedFiles completion(platform, std::move(recorded));
    // The whole list is named at once, since shared titles show only across it; names.at(i) must
    // belong to videos.at(i).
    const QStringList names = FileNaming::fileNames(videos, platform);
    for (qsizetype i = 0; i < videos.size(); ++i) {
        const VideoEntry &video = videos.at(i);
        const QString path = DownloadedFiles::joinPath(directory, names.at(i));
        answer.complete.append(completion.isComplete(path, video.url));
        // Two videos with one title leave only the later path here; pathsByUrl keeps both when
        // their addresses differ.
        paths.insert(video.title, path);
        answer.pathsByUrl.insert(video.url, path);
    }
    answer.paths = std::move(paths);
    return answer;
}

// rows and urls run in parallel: rows {4, 9} with only the second address finished give {9}.
CompletionScan::RowsAnswer CompletionScan::finishedRows(quint64 generation, const QList<int> &rows,
    const QStringList &urls, const QHash<QString, QString> &pathsByUrl, DownloadedFiles::RecordedFiles recorded,
    NamePlatform platform)
{
    RowsAnswer answer;
    answer.generation = generation;
    DownloadedFiles completion(platform, std::move(recorded));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const auto path = pathsByUrl.constFind(urls.at(i));
        // An address without a path is still asked about, with an empty path.
        if (completion.isComplete(path == pathsByUrl.cend() ? QString() : *path, urls.at(i)))
            answer.finishedRows.append(rows.at(i));
    }
    return answer;
}
