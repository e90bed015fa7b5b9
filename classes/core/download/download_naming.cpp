// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_naming.h"

#include "core/download/completion_index.h"
#include "download_thread.h"

#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace {

// Turns titles and addresses into file names that fit a size limit and stay distinct within a
// list. fileNames takes the plain name of each video and adds an id where different addresses
// share one; withId shortens the name first, so the id is never cut: an 11-character id and its
// underscore leave MAX_NAME_SIZE - 12 for the name. The same address always gives the same id,
// which also names the working folder.
QString withId(const QString &name, const QString &id)
{
    const QString suffix = QLatin1Char('_') + id;
    return DownloadNaming::fitted(name, DownloadNaming::MAX_NAME_SIZE - int(DownloadNaming::encodedSize(suffix)))
        + suffix;
}

} // namespace

qsizetype DownloadNaming::encodedSize(QStringView text)
{
#ifdef Q_OS_WIN
    // The limit counts UTF-16 units on Windows and UTF-8 bytes elsewhere: "ß" is 1 here and 2
    // there.
    return text.size();
#else
    return text.toUtf8().size();
#endif
}

QString DownloadNaming::videoId(const QString &url)
{
    // The id must end after exactly 11 characters: "?v=abcdefghijk&t=5" gives "abcdefghijk", while
    // a twelfth id character prevents the match and leads to the digest below.
    static const QRegularExpression serviceId(
        QStringLiteral("(?:[?&]v=|/shorts/|youtu\\.?be(?:\\.com)?/|^)([A-Za-z0-9_-]{11})(?:$|[^A-Za-z0-9_-])"));
    const QRegularExpressionMatch match = serviceId.match(url);
    if (match.hasMatch())
        return match.captured(1);
    // Any other address gets the first 11 characters of its digest, in the URL-safe alphabet,
    // which has no slash that would split a path.
    const QByteArray digest = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(
        digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).left(11));
}

QString DownloadNaming::fileName(const QString &title, const QString &url)
{
    const QString name = DownloadThread::sanitize_filename(title);
    // An empty name would be stored as ".mp4", and every dot-file would then pass for it.
    return name.isEmpty() ? videoId(url) : name;
}

QStringList DownloadNaming::fileNames(const VideoList &videos)
{
    QStringList names;
    names.reserve(videos.size());
    QHash<QString, QString> firstUrl; // name -> the address of the first video that has it
    QHash<QString, bool> shared; // name -> whether different videos have it
    for (const VideoEntry &video : videos) {
        const QString name = fileName(video.title, video.url);
        names.append(name);
        // Compared as the platform does, so "Clip" and "CLIP" clash on Windows.
        const QString key = CompletionIndex::comparableName(name);
        const auto it = firstUrl.constFind(key);
        // The same address listed twice is no clash: both entries keep the plain name.
        if (it == firstUrl.cend())
            firstUrl.insert(key, video.url);
        else if (*it != video.url)
            shared.insert(key, true);
    }
    // A second pass is needed because the first video of a shared name is known to clash only once
    // a later one turns up; both then get their id.
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (shared.value(CompletionIndex::comparableName(names.at(i))))
            names[i] = withId(names.at(i), videoId(videos.at(i).url));
    }
    return names;
}

QString DownloadNaming::fitted(const QString &name, int maxSize)
{
    if (encodedSize(name) <= maxSize)
        return name;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, name);
    qsizetype cut = 0;
    // Cutting between grapheme clusters keeps a letter with its combining accents.
    // toNextBoundary() returns -1 at the end, which stops the loop.
    for (qsizetype next = clusters.toNextBoundary(); next > 0; next = clusters.toNextBoundary()) {
        if (encodedSize(QStringView(name).left(next)) > maxSize)
            break;
        cut = next;
    }
    if (cut > 0)
        return name.left(cut);
    // One cluster alone is too long: cut between code points instead.
    const QList<uint> points = name.toUcs4();
    QString result;
    // Whole code points keep a surrogate pair together. The result is empty when even the first
    // one exceeds maxSize.
    for (const uint point : points) {
        const QString next = result + QString::fromUcs4(reinterpret_cast<const char32_t *>(&point), 1);
        if (encodedSize(next) > maxSize)
            break;
        result = next;
    }
    return result;
}

QString DownloadNaming::workingFolderName(const QString &url)
{
    return QStringLiteral("velmora-unfinished-") + videoId(url);
}
