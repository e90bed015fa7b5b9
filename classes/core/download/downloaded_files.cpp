// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/downloaded_files.h"

#include "core/download/file_naming.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString PART_SUFFIX = QStringLiteral(".part");
const QString YTDL_SUFFIX = QStringLiteral(".ytdl");
// Subtitles saved beside a download (<name>.<language>.srt, or .vtt when not converted) are no
// download of their own: left behind by a deleted video, they must not make it read complete.
const QString SUBTITLE_SUFFIXES[] = {QStringLiteral(".srt"), QStringLiteral(".vtt")};

bool isSeparator(QChar c)
{
#ifdef Q_OS_WIN
    return c == u'/' || c == u'\\';
#else
    return c == u'/';
#endif
}

// The first entry of a sorted list that begins with prefix; end() when none does. Entries that
// begin with a prefix form one run in a sorted list, starting where the prefix would be inserted.
QStringList::const_iterator firstWithPrefix(const QStringList &sorted, const QString &prefix)
{
    const auto it = std::lower_bound(sorted.cbegin(), sorted.cend(), prefix);
    return it != sorted.cend() && it->startsWith(prefix) ? it : sorted.cend();
}

} // namespace

DownloadedFiles::DownloadedFiles(NamePlatform platform)
    : m_platform(platform)
{ }

bool DownloadedFiles::isComplete(const QString &filepath)
{
    qsizetype cut = filepath.size();
    while (cut > 0 && !isSeparator(filepath.at(cut - 1)))
        --cut;
    QString directory = filepath.left(cut);
    if (directory.isEmpty())
        directory = QStringLiteral(".");
    const QString name = FileNaming::comparableName(filepath.mid(cut), m_platform);
    const Listing &listing = listingOf(directory);

    // A partial file of this name, or of a longer name that begins with it: not (yet) complete.
    // Both suffixes are five characters long, and they may not overlap the name.
    const qsizetype shortestPartial = name.size() + PART_SUFFIX.size();
    for (auto it = firstWithPrefix(listing.partials, name); it != listing.partials.cend() && it->startsWith(name);
         ++it) {
        if (it->size() >= shortestPartial)
            return false;
    }
    return firstWithPrefix(listing.names, name + u'.') != listing.names.cend();
}

QString DownloadedFiles::fileOf(const QString &filepath)
{
    const QFileInfo info(filepath);
    const QDir directory = info.dir();
    // The name never holds wildcard characters, so it can serve as a pattern as it is.
    const QStringList names = directory.entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files, QDir::Name);
    const qsizetype stemLength = info.fileName().size() + 1;
    for (const QString &name : names) {
        if (!name.endsWith(PART_SUFFIX) && !name.endsWith(YTDL_SUFFIX) && !name.mid(stemLength).contains(u'.'))
            return directory.filePath(name);
    }
    return QString();
}

QString DownloadedFiles::joinPath(const QString &directory, const QString &fileName)
{
    if (directory.isEmpty() || isSeparator(directory.back()))
        return directory + fileName;
    return directory + QDir::separator() + fileName;
}

const DownloadedFiles::Listing &DownloadedFiles::listingOf(const QString &directory)
{
    auto it = m_listings.find(directory);
    if (it == m_listings.end())
        it = m_listings.insert(directory, listDirectory(directory));
    return *it;
}

DownloadedFiles::Listing DownloadedFiles::listDirectory(const QString &directory) const
{
    Listing listing;
    const QString partSuffix = FileNaming::comparableName(PART_SUFFIX, m_platform);
    const QString ytdlSuffix = FileNaming::comparableName(YTDL_SUFFIX, m_platform);
    QDirIterator entries(directory, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        QString name = FileNaming::comparableName(entries.fileName(), m_platform);
        if (name.endsWith(partSuffix) || name.endsWith(ytdlSuffix))
            listing.partials.append(name);
        const bool subtitles = std::any_of(std::cbegin(SUBTITLE_SUFFIXES), std::cend(SUBTITLE_SUFFIXES),
            [&](const QString &suffix) { return name.endsWith(FileNaming::comparableName(suffix, m_platform)); });
        if (!subtitles)
            listing.names.append(std::move(name));
    }
    std::sort(listing.names.begin(), listing.names.end());
    std::sort(listing.partials.begin(), listing.partials.end());
    return listing;
}
