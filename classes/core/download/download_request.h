// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/settings_record.h"

#include <QString>
#include <optional>

// A format chosen for one video in place of the preferences' choice: yt-dlp's expression
// (VideoFormat::expression) and whether it has no picture (then nothing is converted).
struct FormatChoice
{
    QString expression;
    bool audioOnly = false;

    bool operator==(const FormatChoice &other) const = default;
};

// Everything one download job is given when it is made: which video, which row, the file it
// writes, its share of the speed limit and its own copy of the preferences. A job reads nothing
// else of whoever made it.
struct DownloadRequest
{
    QString url;
    int index = 0;
    QString title;
    // The name (without extension) the file is stored under; empty: FileNaming::fileName of the
    // title and address.
    QString fileName;
    // Bytes per second its yt-dlp may transfer; none: no limit.
    std::optional<qint64> rateLimit;
    SettingsRecord settings;
    // The row's own format; none: the preferences choose.
    std::optional<FormatChoice> chosenFormat;
};
