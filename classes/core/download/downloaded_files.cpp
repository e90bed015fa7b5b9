// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/downloaded_files.h"

#include "core/download/file_naming.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>

namespace {

const QString PART_SUFFIX = QStringLiteral(".part");
const QString YTDL_SUFFIX = QStringLiteral(".ytdl");

// The extensions of yt-dlp's video and audio formats and of its conversions, sorted. Images
// (thumbnails), subtitles and the other files it writes beside a download are none.
constexpr const char *MEDIA_EXTENSIONS[] = {"3g2", "3gp", "aac", "aif", "aifc", "aiff", "alac", "ape", "avi", "divx",
    "f4a", "f4v", "flac", "flv", "m4a", "m4b", "m4v", "mk3d", "mka", "mkv", "mov", "mp2", "mp3", "mp4", "mpeg", "mpg",
    "mpga", "oga", "ogg", "ogv", "ogx", "opus", "spx", "ts", "wav", "weba", "webm", "wma", "wmv"};

bool isSeparator(QChar c)
{
#ifdef Q_OS_WIN
    return c == u'/' || c == u'\\';
#else
    return c == u'/';
#endif
}

// The part of name after its last point, or nothing when it has none.
QStringView extensionOf(QStringView name)
{
    const qsizetype point = name.lastIndexOf(u'.');
    return point < 0 ? QStringView() : name.mid(point + 1);
}

} // namespace

DownloadedFiles::DownloadedFiles(NamePlatform platform, RecordedFiles recorded)
    : m_platform(platform)
    , m_recorded(std::move(recorded))
{ }

QString DownloadedFiles::fileOf(const QString &filepath, const QString &url)
{
    const QString byName = fileByName(filepath);
    return byName.isEmpty() ? recordedFile(url) : byName;
}

QString DownloadedFiles::fileByName(const QString &filepath)
{
    if (filepath.isEmpty())
        return QString();
    qsizetype cut = filepath.size();
    while (cut > 0 && !isSeparator(filepath.at(cut - 1)))
        --cut;
    const QString directory = filepath.left(cut);
    const Listing &listing = listingOf(directory.isEmpty() ? QStringLiteral(".") : directory);
    const QString name = FileNaming::comparableName(filepath.mid(cut), m_platform);
    const auto file = listing.finished.constFind(name);
    if (file == listing.finished.cend() || listing.unfinished.contains(name))
        return QString();
    return directory + *file;
}

QString DownloadedFiles::recordedFile(const QString &url) const
{
    if (!m_recorded || url.isEmpty())
        return QString();
    const QString file = m_recorded(FileNaming::videoId(url));
    return !file.isEmpty() && QFileInfo(file).isFile() ? file : QString();
}

bool DownloadedFiles::isMediaExtension(QStringView extension)
{
    const auto before = [](const char *known, QStringView wanted) {
        return QLatin1String(known).compare(wanted, Qt::CaseInsensitive) < 0;
    };
    const auto found = std::lower_bound(std::cbegin(MEDIA_EXTENSIONS), std::cend(MEDIA_EXTENSIONS), extension, before);
    return found != std::cend(MEDIA_EXTENSIONS) && QLatin1String(*found).compare(extension, Qt::CaseInsensitive) == 0;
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
        const QString fileName = entries.fileName();
        QString name = FileNaming::comparableName(fileName, m_platform);
        if (name.endsWith(partSuffix) || name.endsWith(ytdlSuffix)) {
            addUnfinished(listing, std::move(name));
            continue;
        }
        const QStringView extension = extensionOf(name);
        if (!isMediaExtension(extension) || !entries.fileInfo().isFile())
            continue;
        name.chop(extension.size() + 1);
        auto known = listing.finished.find(name);
        if (known == listing.finished.end())
            listing.finished.insert(name, fileName);
        else if (fileName < *known)
            *known = fileName;
    }
    return listing;
}

// The names whose download an unfinished file of yt-dlp's can be: <name>.part, <name>.<ext>.part,
// <name>.f<format>.<ext>.part with its fragments <…>.part-Frag<n>.part, the same with .ytdl. A
// point in a title makes some of these ambiguous ("A.f1.mp4.part" may be of "A" or of "A.f1"):
// both are taken for unfinished, which at worst leaves a finished file unmarked while yt-dlp works.
void DownloadedFiles::addUnfinished(Listing &listing, QString name) const
{
    static const QRegularExpression fragment(
        QStringLiteral("\\.part-frag\\d+$"), QRegularExpression::CaseInsensitiveOption);
    name.chop(PART_SUFFIX.size()); // as long as ".ytdl"
    name.remove(fragment);
    listing.unfinished.insert(name);
    const QStringView extension = extensionOf(name);
    if (isMediaExtension(extension)) {
        name.chop(extension.size() + 1);
        listing.unfinished.insert(name);
    }
    const QStringView format = extensionOf(name);
    if (format.size() > 1 && (format.front() == u'f' || format.front() == u'F')) {
        name.chop(format.size() + 1);
        listing.unfinished.insert(name);
    }
}
