// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// One cookie as the Netscape cookie file holds it.
struct JarCookie
{
    QString domain; // a leading dot marks a domain cookie, otherwise the cookie is host-only
    QString path;
    bool secure = false;
    std::optional<qint64> expiry; // seconds since the epoch; none for a session cookie
    QString name;
    QString value;

    bool includeSubdomains() const { return domain.startsWith(QLatin1Char('.')); }
    bool sameIdentifier(const JarCookie &other) const
    {
        return domain == other.domain && path == other.path && name == other.name;
    }
    bool isExpired(qint64 now) const { return expiry.has_value() && *expiry <= now; }
    bool operator==(const JarCookie &other) const = default;
};

// What a cookie file's contents give: its cookies in file order (expired ones left out), and the
// lines that were neither cookies, comments nor blank.
struct CookieFileContents
{
    QList<JarCookie> cookies;
    int skippedLines = 0;
    int firstSkippedLine = 0; // 1-based; 0 when none was skipped
};

// The Netscape cookie file format. The reader and the writer follow one set of field rules, the
// ones yt-dlp's reader applies: a line is read only when the cookie on it would be written back
// the same, and nothing is written that a reread would drop.
class CookieFile
{
public:
    // A cookie file larger than this is refused as a whole: no login keeps that many cookies.
    static constexpr qint64 MAX_FILE_BYTES = 16 * 1024 * 1024;

    // The file's form of the cookies (header line first); expired ones and those that the file
    // cannot hold are left out.
    static QByteArray serialize(const QList<JarCookie> &cookies, qint64 now);
    // The cookies of a file's contents. Lines end at "\n", "\r\n" or a lone "\r", as yt-dlp reads
    // them; a byte-order mark before the first line is passed over.
    static CookieFileContents parse(const QByteArray &contents, qint64 now);
    // The cookie on one line of the file; none for comments, blank, malformed or expired lines.
    static std::optional<JarCookie> parseLine(const QByteArray &line, qint64 now);
    // Whether the file can hold cookie on one line that reads back as the same cookie.
    static bool representable(const JarCookie &cookie);
    // The one line that a load prints about skipped lines: line numbers only, never their text.
    static QString skippedLinesMessage(const QString &filePath, const CookieFileContents &contents);
    // The text of bytes in the file's encoding (strict UTF-8); none when they are not valid UTF-8.
    static std::optional<QString> decodedText(QByteArrayView bytes);
};
