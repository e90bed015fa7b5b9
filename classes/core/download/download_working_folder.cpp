// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_working_folder.h"

#include "core/download/completion_index.h"
#include "core/process/diagnostics.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

DownloadWorkingFolder::DownloadWorkingFolder(
    const QString &directory, const QString &folderName, const QString &fileName)
    : m_directory(directory)
    , m_path(CompletionIndex::joinPath(directory, folderName))
    , m_fileName(fileName)
{ }

QString DownloadWorkingFolder::path() const
{
    return m_path;
}

bool DownloadWorkingFolder::isPartial(const QString &entry)
{
    return entry.endsWith(QLatin1String(".part")) || entry.endsWith(QLatin1String(".ytdl"))
        || entry.contains(QLatin1String(".part-Frag"));
}

bool DownloadWorkingFolder::isSingleStream(const QString &entry) const
{
    // yt-dlp renames a stream to <name>.f<format id>.<ext> only once it is complete.
    const QRegularExpression stream(
        QStringLiteral("\\A%1\\.f[^./]+\\.[A-Za-z0-9]+\\z").arg(QRegularExpression::escape(m_fileName)));
    return stream.match(entry).hasMatch();
}

int DownloadWorkingFolder::prune() const
{
    int removed = 0;
    const QDir folder(m_path);
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (isPartial(entry) || isSingleStream(entry))
            continue;
        if (QFile::remove(folder.filePath(entry))) {
            printDiagnostic(QStringLiteral("Removed the unfinished file %1").arg(folder.filePath(entry)));
            ++removed;
        }
    }
    return removed;
}

int DownloadWorkingFolder::reclaimStrayStreams() const
{
    int moved = 0;
    const QDir directory(m_directory.isEmpty() ? QStringLiteral(".") : m_directory);
    const QStringList entries = directory.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (!isSingleStream(entry))
            continue;
        QDir().mkpath(m_path);
        const QString target = QDir(m_path).filePath(entry);
        QFile::remove(target);
        if (QFile::rename(directory.filePath(entry), target))
            ++moved;
    }
    return moved;
}

void DownloadWorkingFolder::remove() const
{
    QDir folder(m_path);
    if (folder.exists() && !folder.removeRecursively())
        printDiagnostic(QStringLiteral("Could not remove the working folder %1").arg(m_path));
}

void DownloadWorkingFolder::removeIfEmpty() const
{
    QDir().rmdir(m_path);
}
