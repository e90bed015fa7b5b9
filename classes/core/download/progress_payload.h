// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>
#include <optional>

// What a download job reports for its row: the row index (decimal text) with either a progress
// text such as "45.3 %" or an error kind ("Download error", "Network error", "Unexpected error").
struct ProgressPayload
{
    QString index;
    std::optional<QString> progress;
    std::optional<QString> error;
    // Details for the user: yt-dlp's message for an error payload (shown as the cell's tool tip).
    QString message;
    // For a progress payload: the stage, size, speed and time left as the row's tool tip shows
    // them, and the speed (bytes per second) and time left (seconds) when yt-dlp knows them.
    QString details;
    std::optional<double> speed;
    std::optional<double> eta;
};

Q_DECLARE_METATYPE(ProgressPayload)
