// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <optional>

// The speed limit holds for all running downloads together: each runs with an equal share. yt-dlp
// takes its rate once, as it starts, so a running download whose share changes as others start and
// end is started again under the new one (from its partial files), unless it is about to end.
class SpeedShare
{
public:
    // A running download is started again under a new share only with this much left to do.
    static constexpr double RESTART_MIN_SECONDS_LEFT = 5;

    // At most maxRunning downloads run together.
    explicit SpeedShare(int maxRunning);

    // False when the limit is the same as before.
    bool setLimit(std::optional<qint64> bytesPerSecond);
    std::optional<qint64> limit() const { return m_limit; }
    // One download's share when together of them run at once (counted as at least one and at most
    // maxRunning); none without a limit.
    std::optional<qint64> shareAmong(int together) const;
    // Whether a download running under rate starts again under share. reported: it has told its
    // progress; secondsLeft: the time it still needs, by its latest report.
    static bool restartsUnder(
        std::optional<qint64> share, std::optional<qint64> rate, bool reported, std::optional<double> secondsLeft);

private:
    int m_maxRunning;
    std::optional<qint64> m_limit;
};
