// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/file_naming.h"

#include "core/text/python_text.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>

namespace {

// Control characters (C0, DEL, C1) would let a title forge lines or send terminal commands wherever
// a name is shown; NUL would cut it short wherever it is passed on. The others are the characters
// that no file system or shell pattern may see in a name.
bool isRemoved(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return true;
    static constexpr std::array<char32_t, 12> removed {
        U'\\', U'/', U'*', U'?', U':', U'"', U'<', U'>', U'|', U'[', U']', U'#'};
    return std::find(removed.begin(), removed.end(), c) != removed.end();
}

bool isReservedDeviceName(QStringView name)
{
    static const QStringList reserved {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
        QStringLiteral("NUL"), QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
        QStringLiteral("COM4"), QStringLiteral("COM5"), QStringLiteral("COM6"), QStringLiteral("COM7"),
        QStringLiteral("COM8"), QStringLiteral("COM9"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
        QStringLiteral("LPT3"), QStringLiteral("LPT4"), QStringLiteral("LPT5"), QStringLiteral("LPT6"),
        QStringLiteral("LPT7"), QStringLiteral("LPT8"), QStringLiteral("LPT9")};
    return reserved.contains(name.toString().toUpper());
}

// A reserved device name gets '_' after it. Windows takes a device name followed by any extension
// for the device as well (NUL.txt is NUL), and the file of a name always has one: there the part
// before the first point counts. Elsewhere only the whole name does.
QString withoutDeviceName(const QString &name, NamePlatform platform)
{
    const qsizetype end = platform == NamePlatform::Windows ? name.indexOf(u'.') : -1;
    const qsizetype stem = end < 0 ? name.size() : end;
    if (!isReservedDeviceName(QStringView(name).left(stem)))
        return name;
    return name.left(stem) + u'_' + name.mid(stem);
}

// Windows cannot open a name that ends in a point or a space.
QString withoutTrailingPointsAndSpaces(QString name)
{
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    return name;
}

constexpr qsizetype MAX_NAME_CODE_POINTS = 250;

QString fromCodePoints(const uint *codePoints, qsizetype count)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints), count);
}

// The first MAX_NAME_CODE_POINTS code points, cut back to the last whole grapheme cluster (a
// letter keeps its accents) unless that would leave nothing.
QString capCodePoints(const QList<uint> &points)
{
    if (points.size() <= MAX_NAME_CODE_POINTS)
        return fromCodePoints(points.constData(), points.size());
    const QString capped = fromCodePoints(points.constData(), MAX_NAME_CODE_POINTS);
    const QString whole = fromCodePoints(points.constData(), MAX_NAME_CODE_POINTS + 1);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, whole);
    clusters.setPosition(capped.size());
    if (clusters.isAtBoundary())
        return capped;
    const qsizetype boundary = clusters.toPreviousBoundary();
    return boundary > 0 ? capped.left(boundary) : capped;
}

QString withId(const QString &name, const QString &id, NamePlatform platform)
{
    const QString suffix = QLatin1Char('_') + id;
    const int room = FileNaming::MAX_NAME_SIZE - int(FileNaming::encodedSize(suffix, platform));
    return FileNaming::fitted(name, room, platform) + suffix;
}

} // namespace

QString FileNaming::sanitized(const QString &title, NamePlatform platform)
{
    // Work on code points throughout: categories and the length cut must never split a
    // surrogate pair.
    const QList<uint> text = title.toUcs4();
    const auto first = std::find_if_not(text.cbegin(), text.cend(), isPythonSpace);
    const auto last = std::find_if_not(text.crbegin(), text.crend(), isPythonSpace).base();
    const QString trimmed = first < last ? fromCodePoints(&*first, last - first) : QString();

    const QList<uint> decomposed = trimmed.normalized(QString::NormalizationForm_KD).toUcs4();
    QList<uint> kept;
    kept.reserve(decomposed.size());
    for (const uint c : decomposed) {
        if (QChar::category(char32_t(c)) == QChar::Symbol_Other || isRemoved(c))
            continue;
        kept.append(c == U' ' ? uint(U'_') : c);
        if (kept.size() > MAX_NAME_CODE_POINTS)
            break;
    }

    // At most 250 code points, and no more than the file system takes with yt-dlp's suffixes.
    QString name = fitted(capCodePoints(kept), MAX_NAME_SIZE, platform);
    if (platform == NamePlatform::Windows)
        name = withoutTrailingPointsAndSpaces(name);
    name = withoutDeviceName(name, platform);
    // The '_' after a device name that an extension follows can take a Windows name past the
    // limit; the cut at its end leaves the device name's '_' in place.
    if (encodedSize(name, platform) > MAX_NAME_SIZE)
        name = withoutTrailingPointsAndSpaces(fitted(name, MAX_NAME_SIZE, platform));
    return name;
}

qsizetype FileNaming::encodedSize(QStringView text, NamePlatform platform)
{
    return platform == NamePlatform::Windows ? text.size() : text.toUtf8().size();
}

QString FileNaming::videoId(const QString &url)
{
    static const QRegularExpression serviceId(
        QStringLiteral("(?:[?&]v=|/shorts/|youtu\\.?be(?:\\.com)?/|^)([A-Za-z0-9_-]{11})(?:$|[^A-Za-z0-9_-])"));
    const QRegularExpressionMatch match = serviceId.match(url);
    if (match.hasMatch())
        return match.captured(1);
    const QByteArray digest = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(
        digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).left(11));
}

QString FileNaming::fileName(const QString &title, const QString &url, NamePlatform platform)
{
    const QString name = sanitized(title, platform);
    // An empty name would be stored as ".mp4", and every dot-file would then pass for it.
    return name.isEmpty() ? videoId(url) : name;
}

QStringList FileNaming::fileNames(const VideoList &videos, NamePlatform platform)
{
    QStringList names;
    names.reserve(videos.size());
    QHash<QString, QString> firstUrl; // name -> the address of the first video that has it
    QHash<QString, bool> shared; // name -> whether different videos have it
    for (const VideoEntry &video : videos) {
        const QString name = fileName(video.title, video.url, platform);
        names.append(name);
        const QString key = comparableName(name, platform);
        const auto it = firstUrl.constFind(key);
        if (it == firstUrl.cend())
            firstUrl.insert(key, video.url);
        else if (*it != video.url)
            shared.insert(key, true);
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (shared.value(comparableName(names.at(i), platform)))
            names[i] = withId(names.at(i), videoId(videos.at(i).url), platform);
    }
    return names;
}

QString FileNaming::comparableName(const QString &name, NamePlatform platform)
{
    if (platform != NamePlatform::Windows)
        return name;
    QString upper = name;
    for (QChar &unit : upper)
        unit = unit.toUpper();
    return upper;
}

QString FileNaming::fitted(const QString &name, int maxSize, NamePlatform platform)
{
    if (encodedSize(name, platform) <= maxSize)
        return name;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, name);
    qsizetype cut = 0;
    for (qsizetype next = clusters.toNextBoundary(); next > 0; next = clusters.toNextBoundary()) {
        if (encodedSize(QStringView(name).left(next), platform) > maxSize)
            break;
        cut = next;
    }
    if (cut > 0)
        return name.left(cut);
    // One cluster alone is too long: cut between code points instead.
    const QList<uint> points = name.toUcs4();
    QString result;
    for (const uint point : points) {
        const QString next = result + QString::fromUcs4(reinterpret_cast<const char32_t *>(&point), 1);
        if (encodedSize(next, platform) > maxSize)
            break;
        result = next;
    }
    return result;
}

QString FileNaming::workingFolderName(const QString &url)
{
    return QStringLiteral("velmora-unfinished-") + videoId(url);
}
