// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/account/cookie_file.h"
#include "core/text/python_text.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace {

const QByteArray HEADER = QByteArrayLiteral("# Netscape HTTP Cookie File\n");
const QByteArray HTTP_ONLY_PREFIX = QByteArrayLiteral("#HttpOnly_");
const QByteArray UTF8_BOM = QByteArrayLiteral("\xEF\xBB\xBF");
constexpr qsizetype FIELD_COUNT = 7;

// The white space of Python's str.strip(), with which yt-dlp's reader tells comment lines, in one
// UTF-16 unit (none of it lies outside the Basic Multilingual Plane).
bool isPythonSpaceUnit(QChar c)
{
    return isPythonSpace(c.unicode());
}

// yt-dlp passes over a line whose first character other than white space is '#' or '$', and over
// a line of white space only.
bool isCommentOrBlank(QStringView line)
{
    for (const QChar c : line) {
        if (!isPythonSpaceUnit(c))
            return c == QLatin1Char('#') || c == QLatin1Char('$');
    }
    return true;
}

// Text that stays one field of one line: no tab (it would shift the fields), no line break (yt-dlp
// ends lines at "\n" and at a lone "\r") and no half of a surrogate pair (it has no UTF-8 form).
bool fitsInField(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return false;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

// A domain must not make its line a comment line, and has no white space.
bool validDomain(QStringView domain)
{
    if (domain.isEmpty() || domain.front() == QLatin1Char('#') || domain.front() == QLatin1Char('$'))
        return false;
    return fitsInField(domain) && std::none_of(domain.begin(), domain.end(), isPythonSpaceUnit);
}

// The rules of the file's text fields, shared by the reader and the writer.
struct TextField
{
    qsizetype column;
    QString JarCookie::*member;
    bool (*valid)(QStringView);
};
const std::array<TextField, 4> TEXT_FIELDS {{
    {0, &JarCookie::domain, validDomain},
    {2, &JarCookie::path, fitsInField},
    {5, &JarCookie::name, fitsInField},
    {6, &JarCookie::value, fitsInField},
}};
constexpr qsizetype SUBDOMAIN_FLAG_COLUMN = 1;
constexpr qsizetype SECURE_FLAG_COLUMN = 3;
constexpr qsizetype EXPIRY_COLUMN = 4;

// The flags are written "TRUE" and "FALSE" in capitals; yt-dlp reads any other text as false, and
// refuses the whole file when the subdomain flag disagrees with the domain's leading dot.
QString flagText(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

std::optional<bool> parseFlag(QStringView field)
{
    if (field == QLatin1String("TRUE"))
        return true;
    if (field == QLatin1String("FALSE"))
        return false;
    return std::nullopt;
}

// Empty, or "0" as curl and yt-dlp write it, is a session cookie; otherwise ASCII digits only.
bool parseExpiry(QStringView field, std::optional<qint64> &expiry)
{
    expiry.reset();
    if (field.isEmpty())
        return true;
    for (const QChar c : field) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    const qint64 seconds = field.toLongLong(&ok);
    if (!ok)
        return false;
    if (seconds != 0)
        expiry = seconds;
    return true;
}

// The cookie of a line that is neither a comment nor blank; none when a field breaks a rule.
std::optional<JarCookie> readFields(QStringView line)
{
    const QList<QStringView> fields = line.split(QLatin1Char('\t'));
    if (fields.size() != FIELD_COUNT)
        return std::nullopt;
    JarCookie cookie;
    for (const TextField &field : TEXT_FIELDS) {
        if (!field.valid(fields[field.column]))
            return std::nullopt;
        cookie.*field.member = fields[field.column].toString();
    }
    const std::optional<bool> subdomains = parseFlag(fields[SUBDOMAIN_FLAG_COLUMN]);
    const std::optional<bool> secure = parseFlag(fields[SECURE_FLAG_COLUMN]);
    if (!subdomains || *subdomains != cookie.includeSubdomains() || !secure
        || !parseExpiry(fields[EXPIRY_COLUMN], cookie.expiry))
        return std::nullopt;
    cookie.secure = *secure;
    return cookie;
}

QString writtenExpiry(const JarCookie &cookie)
{
    return cookie.expiry ? QString::number(*cookie.expiry) : QString();
}

enum class LineKind { Cookie, Ignored, Malformed };

// One line without its line break.
LineKind readLine(QByteArrayView bytes, std::optional<JarCookie> &cookie)
{
    if (bytes.startsWith(HTTP_ONLY_PREFIX))
        bytes = bytes.sliced(HTTP_ONLY_PREFIX.size());
    const std::optional<QString> text = CookieFile::decodedText(bytes);
    if (!text)
        return LineKind::Malformed;
    if (isCommentOrBlank(*text))
        return LineKind::Ignored;
    cookie = readFields(*text);
    return cookie ? LineKind::Cookie : LineKind::Malformed;
}

// Calls visit with each line of contents, line breaks removed: "\n", "\r\n" and a lone "\r" each
// end a line, as in the text mode in which yt-dlp reads the file.
template<typename Visit> void forEachLine(QByteArrayView contents, Visit visit)
{
    qsizetype start = 0;
    const qsizetype size = contents.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && contents[end] != '\n' && contents[end] != '\r')
            ++end;
        visit(contents.sliced(start, end - start));
        if (end + 1 < size && contents[end] == '\r' && contents[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

} // namespace

bool CookieFile::representable(const JarCookie &cookie)
{
    for (const TextField &field : TEXT_FIELDS) {
        if (!field.valid(cookie.*field.member))
            return false;
    }
    // "0" and an empty field both read back as a session cookie.
    return !cookie.expiry || *cookie.expiry > 0;
}

QByteArray CookieFile::serialize(const QList<JarCookie> &cookies, qint64 now)
{
    QByteArray out = HEADER;
    for (const JarCookie &cookie : cookies) {
        if (cookie.isExpired(now) || !representable(cookie))
            continue;
        std::array<QString, FIELD_COUNT> fields;
        for (const TextField &field : TEXT_FIELDS)
            fields[field.column] = cookie.*field.member;
        fields[SUBDOMAIN_FLAG_COLUMN] = flagText(cookie.includeSubdomains());
        fields[SECURE_FLAG_COLUMN] = flagText(cookie.secure);
        fields[EXPIRY_COLUMN] = writtenExpiry(cookie);
        for (qsizetype column = 0; column < FIELD_COUNT; ++column) {
            if (column > 0)
                out += '\t';
            out += fields[column].toUtf8();
        }
        out += '\n';
    }
    return out;
}

CookieFileContents CookieFile::parse(const QByteArray &contents, qint64 now)
{
    CookieFileContents result;
    QByteArrayView rest = contents;
    if (rest.startsWith(UTF8_BOM))
        rest = rest.sliced(UTF8_BOM.size());
    int lineNumber = 0;
    forEachLine(rest, [&](QByteArrayView line) {
        ++lineNumber;
        std::optional<JarCookie> cookie;
        switch (readLine(line, cookie)) {
        case LineKind::Cookie:
            if (!cookie->isExpired(now))
                result.cookies.append(*cookie);
            break;
        case LineKind::Ignored:
            break;
        case LineKind::Malformed:
            if (result.skippedLines++ == 0)
                result.firstSkippedLine = lineNumber;
            break;
        }
    });
    return result;
}

std::optional<JarCookie> CookieFile::parseLine(const QByteArray &rawLine, qint64 now)
{
    QByteArrayView line = rawLine;
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // A line break left inside would end the line for yt-dlp.
    if (line.contains('\n') || line.contains('\r'))
        return std::nullopt;
    std::optional<JarCookie> cookie;
    if (readLine(line, cookie) != LineKind::Cookie || cookie->isExpired(now))
        return std::nullopt;
    return cookie;
}

QString CookieFile::skippedLinesMessage(const QString &filePath, const CookieFileContents &contents)
{
    if (contents.skippedLines == 1)
        return QStringLiteral("Skipped line %1 of the cookie file %2: it does not follow the cookie file format.")
            .arg(contents.firstSkippedLine)
            .arg(filePath);
    return QStringLiteral("Skipped %1 lines of the cookie file %2, the first at line %3: they do not follow the "
                          "cookie file format.")
        .arg(contents.skippedLines)
        .arg(filePath)
        .arg(contents.firstSkippedLine);
}

// A byte-order mark inside a line is a character of a field like any other.
std::optional<QString> CookieFile::decodedText(QByteArrayView bytes)
{
    QStringDecoder decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
