// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/download_archive.h"

#include "core/text/python_text.h"

#include <QSet>

namespace {

// Translates between yt-dlp's archive lines and plain video ids. parse trims each line, then
// either keeps the id or counts the line as skipped; format writes the same prefix back, so its
// output can be parsed again.
const QByteArray SERVICE_PREFIX = QByteArrayLiteral("youtube ");
constexpr qsizetype VIDEO_ID_SIZE = 11;

bool isIdChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
}

} // namespace

bool DownloadArchive::isVideoId(QStringView id)
{
    if (id.size() != VIDEO_ID_SIZE)
        return false;
    for (const QChar c : id) {
        if (!isIdChar(c.unicode()))
            return false;
    }
    return true;
}

DownloadArchive::Parsed DownloadArchive::parse(const QByteArray &bytes)
{
    Parsed parsed;
    QSet<QString> seen;
    const QString text = QString::fromUtf8(bytes);
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Python's str.strip(), as yt-dlp reads the file.
        while (!line.isEmpty() && isPythonSpace(line.front().unicode()))
            line = line.mid(1);
        while (!line.isEmpty() && isPythonSpace(line.back().unicode()))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // A line shorter than the prefix gives an empty view here, which isVideoId refuses by its
        // size. The prefix match is exact, so "YouTube " with capitals counts as skipped.
        const QStringView id = line.mid(SERVICE_PREFIX.size());
        if (!line.startsWith(QLatin1String(SERVICE_PREFIX)) || !isVideoId(id)) {
            ++parsed.skipped;
            continue;
        }
        const QString key = id.toString();
        // A repeated id is dropped without counting as skipped.
        if (!seen.contains(key)) {
            seen.insert(key);
            parsed.ids.append(key);
        }
    }
    return parsed;
}

QByteArray DownloadArchive::format(const QStringList &ids)
{
    QByteArray bytes;
    // Each line takes 8 + 11 + 1 = 20 bytes.
    bytes.reserve(ids.size() * (SERVICE_PREFIX.size() + VIDEO_ID_SIZE + 1));
    for (const QString &id : ids)
        bytes += SERVICE_PREFIX + id.toLatin1() + '\n';
    return bytes;
}
