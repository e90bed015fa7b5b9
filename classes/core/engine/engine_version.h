// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <optional>

// A yt-dlp version as `yt-dlp --version` prints it: YYYY.MM.DD, optionally followed by a build
// number (stable) or a time of day (nightly). Age is told by the date; the order of releases by
// every number (2024.12.13 < 2024.12.13.1 < 2024.12.13.10 < 2024.12.14).
class EngineVersion
{
public:
    static std::optional<EngineVersion> parse(const QString &text);

    QDate date() const { return m_date; }
    QString text() const { return m_text; }
    bool isAtLeast(const QDate &date) const { return m_date >= date; }
    // Whether this release came before other.
    bool isOlderThan(const EngineVersion &other) const;

    // The first release that needs an external JavaScript runtime for YouTube and knows the
    // options that name one; older releases exit with "no such option" when given them.
    static QDate runtimeOptionsSince() { return QDate(2025, 11, 12); }
    // Beyond this many days YouTube has usually changed in ways only a newer release handles.
    static constexpr int maximumAgeDays = 90;
    // Too old for YouTube today: before runtimeOptionsSince() or older than maximumAgeDays.
    bool isOutdated(const QDate &today) const;

private:
    QDate m_date;
    QString m_text;
};

// The version a yt-dlp program reports (its first output line), when it starts and exits with 0.
// timedOut (when given) tells whether it was stopped for not answering within timeoutMs, which says
// nothing about whether it works. The run stops when the calling thread is asked to stop (then
// the answer is none, and says nothing either).
std::optional<QString> engineVersionOf(const QString &program, bool *timedOut = nullptr, int timeoutMs = 20000);
