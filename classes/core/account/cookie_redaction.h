// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Hides the values of the cookies that a yt-dlp run was given in what yt-dlp says: some of its
// messages quote whole lines of the cookie file. Values shorter than MIN_LENGTH stay: they hold
// no secret ("1", "en"), and hiding them would garble every message that holds such a digit.
class CookieRedaction
{
public:
    static constexpr qsizetype MIN_LENGTH = 4;
    static const QString PLACEHOLDER;

    // The values in the cookie file that the options pass with --cookies; none without one.
    static CookieRedaction forOptions(const QStringList &options);

    // Adds the values of the lines of a cookie file, read leniently: the value field of every line
    // with seven or more fields and the last field of every line with two or more.
    void addValuesFrom(const QString &cookieFile);
    void addValue(const QString &value);
    // Reads the file named by the options again: yt-dlp rewrites it when it exits, with the
    // cookies that the server set added.
    void rereadCookieFile();

    // text with every occurrence of a value replaced by PLACEHOLDER, in one pass from the left
    // that takes the longest value at each place, so no value survives in the text between them.
    QString apply(const QString &text) const;
    QByteArray apply(const QByteArray &text) const;
    bool isEmpty() const { return m_known.isEmpty(); }

private:
    void insert(const QString &value);
    void sortLongestFirst();

    QString m_cookieFile;
    QSet<QString> m_known; // each value as written and as Python quotes it
    QHash<QChar, QStringList> m_byFirstCharacter; // longest first
};
