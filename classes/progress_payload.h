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
};

Q_DECLARE_METATYPE(ProgressPayload)
