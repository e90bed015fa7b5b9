// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/account/cookie_redaction.h"

#include "core/account/cookie_file.h"
#include "core/process/regular_file.h"

#include <QRegularExpression>
#include <algorithm>

// Replaces known cookie values in text with a fixed placeholder. Values come from the file named
// after "--cookies" or are added singly; insert() files each under its first character, in plain
// and in quoted form. The scan in apply() takes the first candidate that fits, so whatever inserts
// values must sort the lists before text is redacted.
const QString CookieRedaction::PLACEHOLDER = QStringLiteral("[cookie value]");

CookieRedaction CookieRedaction::forOptions(const QStringList &options)
{
    CookieRedaction redaction;
    const qsizetype option = options.indexOf(QStringLiteral("--cookies"));
    if (option >= 0 && option + 1 < options.size()) {
        redaction.m_cookieFile = options.at(option + 1);
        redaction.addValuesFrom(redaction.m_cookieFile);
    }
    return redaction;
}

void CookieRedaction::addValuesFrom(const QString &cookieFile)
{
    const RegularFileRead file = readRegularFile(cookieFile, CookieFile::MAX_FILE_BYTES);
    if (!file.ok())
        return;
    // Looser than CookieFile::parse: lines it would skip as malformed still give up their values
    // here.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = QString::fromUtf8(file.contents).split(lineBreak);
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // A tab inside the value makes extra fields: with eight, the last two being x and y, this
        // inserts x, tab, y as one value, and the next step inserts y alone.
        if (fields.size() >= 7)
            insert(fields.mid(6).join(QLatin1Char('\t')));
        if (fields.size() >= 2)
            insert(fields.last());
    }
    sortLongestFirst();
}

void CookieRedaction::addValue(const QString &value)
{
    insert(value);
    sortLongestFirst();
}

// Only adds: values from earlier reads stay known after the file has changed.
void CookieRedaction::rereadCookieFile()
{
    if (!m_cookieFile.isEmpty())
        addValuesFrom(m_cookieFile);
}

void CookieRedaction::insert(const QString &value)
{
    if (value.size() < MIN_LENGTH)
        return;
    // Python's repr, in which yt-dlp quotes a line, doubles backslashes and escapes quotes.
    QString quoted = value;
    // Backslashes go first, or those added before quotes would be doubled too: a\b'c becomes
    // a\\b\'c.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    for (const QString &form : {value, quoted}) {
        if (!m_known.contains(form)) {
            m_known.insert(form);
            m_byFirstCharacter[form.front()].append(form);
        }
    }
}

void CookieRedaction::sortLongestFirst()
{
    for (QStringList &values : m_byFirstCharacter)
        std::stable_sort(
            values.begin(), values.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
}

QString CookieRedaction::apply(const QString &text) const
{
    if (m_known.isEmpty())
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const auto candidates = m_byFirstCharacter.constFind(text.at(i));
        const QString *match = nullptr;
        if (candidates != m_byFirstCharacter.cend()) {
            // Longest first: with abc and abcdef both known, abcdef is replaced whole instead of
            // leaving def behind.
            for (const QString &value : *candidates) {
                if (QStringView(text).sliced(i).startsWith(value)) {
                    match = &value;
                    break;
                }
            }
        }
        if (match) {
            result += PLACEHOLDER;
            i += match->size();
        } else {
            result += text.at(i);
            ++i;
        }
    }
    return result;
}

QByteArray CookieRedaction::apply(const QByteArray &text) const
{
    // Returning early keeps the bytes exact; the round trip below replaces invalid UTF-8.
    if (m_known.isEmpty())
        return text;
    return apply(QString::fromUtf8(text)).toUtf8();
}
