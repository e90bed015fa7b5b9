// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/speed_share.h"

#include "core/download/speed_limit.h"

#include <algorithm>

SpeedShare::SpeedShare(int maxRunning)
    : m_maxRunning(maxRunning)
{ }

bool SpeedShare::setLimit(std::optional<qint64> bytesPerSecond)
{
    if (bytesPerSecond == m_limit)
        return false;
    m_limit = bytesPerSecond;
    return true;
}

std::optional<qint64> SpeedShare::shareAmong(int together) const
{
    if (!m_limit)
        return std::nullopt;
    return SpeedLimit::share(*m_limit, std::clamp(together, 1, m_maxRunning));
}

bool SpeedShare::restartsUnder(
    std::optional<qint64> share, std::optional<qint64> rate, bool reported, std::optional<double> secondsLeft)
{
    if (rate == share)
        return false;
    // Starting again costs a new start of yt-dlp (and a finished transfer not yet moved out would
    // be fetched again): a download near its end, or past its transfer (a merge or a conversion: no
    // time left known), keeps its share until it ends.
    return !reported || (secondsLeft && *secondsLeft >= RESTART_MIN_SECONDS_LEFT);
}
