// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkCookie>
#include <QString>
#include <QUrl>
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

// A browser cookie ready for QWebEngineCookieStore::setCookie(cookie, origin).
struct BrowserCookie
{
    QNetworkCookie cookie;
    QUrl origin;
};

// The cookies of the login, bound to a cookie file in the Netscape format: at most one cookie for
// each domain, path and name. The file holds the account's session, so it is written with
// owner-only permissions and atomically (yt-dlp may read it at any time), and cookie values never
// appear in any message.
//
// The reader and the writer follow one set of field rules, the ones yt-dlp's reader applies: a
// line is read only when the cookie on it would be written back the same, and the jar never holds
// a cookie that a rewrite would drop.
class CookieJar
{
public:
    // A cookie file larger than this is refused as a whole: no login keeps that many cookies.
    static constexpr qint64 MAX_FILE_BYTES = 16 * 1024 * 1024;

    explicit CookieJar(const QString &filePath);

    const QString &filePath() const { return m_filePath; }
    const QList<JarCookie> &cookies() const { return m_cookies; }

    // Adds cookie, replacing the one with the same domain, path and name. A cookie that the file
    // cannot hold is refused (false).
    bool put(const JarCookie &cookie);
    // Whether the jar holds exactly this cookie, value and attributes included.
    bool holds(const JarCookie &cookie) const;
    void clear();
    void removeExpired(qint64 now);

    // Adds the unexpired cookies of the file to those held; lines that do not follow the format
    // are skipped (one line says how many). Returns false, changing nothing, when the file does not
    // exist, is not a regular file, is larger than MAX_FILE_BYTES or cannot be read; all but the
    // first print one line.
    bool load(qint64 now);
    // Rewrites the file from the unexpired cookies held. On failure prints one line and returns false.
    bool save(qint64 now) const;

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
    // The one line that load prints about skipped lines: line numbers only, never their text.
    static QString skippedLinesMessage(const QString &filePath, const CookieFileContents &contents);

    // Mapping between the browser's cookies and the jar's. A browser cookie whose name or value is
    // not valid UTF-8 gives none.
    static std::optional<JarCookie> fromNetworkCookie(const QNetworkCookie &cookie);
    static BrowserCookie toBrowserCookie(const JarCookie &cookie);

    static qint64 currentTime();

private:
    struct Identifier
    {
        QString domain;
        QString path;
        QString name;
        bool operator==(const Identifier &other) const = default;
    };
    friend size_t qHash(const Identifier &identifier, size_t seed)
    {
        return qHashMulti(seed, identifier.domain, identifier.path, identifier.name);
    }
    static Identifier identifierOf(const JarCookie &cookie) { return {cookie.domain, cookie.path, cookie.name}; }
    void rebuildIndex();

    QString m_filePath;
    QList<JarCookie> m_cookies;
    QHash<Identifier, qsizetype> m_index; // position in m_cookies of each identifier
};
