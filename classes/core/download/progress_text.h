// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// The progress text of a row, from yt-dlp's formatted percentage.
class ProgressText
{
public:
    // Escape sequences and percent signs removed, the number written the shortest way that reads
    // back the same ("45.3 %", "100.0 %", "1e-05 %"); none when what remains is not a number.
    static std::optional<QString> fromPercent(const QString &percentText);

    // Python's repr of a float, which yt-dlp's own progress text was written with: exponent form
    // only below 1e-4 or from 1e16 on, otherwise plain with at least one digit after the point.
    static QString number(double value);
};
