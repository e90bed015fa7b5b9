// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/settings_record.h"

#include "core/text/json_fields.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <optional>

// One format a video is offered in, as yt-dlp's information lists it: what a person chooses by.
struct VideoFormat
{
    Q_DECLARE_TR_FUNCTIONS(VideoFormat)

public:
    QString id;
    QString ext;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<double> fps;
    QString vcodec; // "none": no picture; empty: not stated
    QString acodec; // "none": no sound; empty: not stated
    std::optional<double> size; // bytes
    bool sizeApproximate = false;
    std::optional<double> bitRate; // kbit/s

    bool hasVideo() const { return vcodec != QLatin1String("none"); }
    bool hasAudio() const { return acodec != QLatin1String("none"); }
    bool audioOnly() const { return !hasVideo() && hasAudio(); }

    // Texts of the choice's columns.
    QString resolutionText() const; // "640x360", "360p", "audio only", "?"
    QString frameRateText() const;
    QString codecsText() const; // "avc1.64001e + mp4a.40.2", "avc1.64001e (no sound)"
    QString sizeText() const; // "1.2 MiB", "~1.2 MiB", "300 kbit/s", ""
    // One line for the row's tool tip.
    QString summary() const;

    // The yt-dlp format expression that downloads this choice: a picture without sound gets the
    // best sound besides (audio the container takes first), else it is taken alone.
    QString expression(const std::optional<QString> &container = std::nullopt) const;

    // The formats of an information record, in yt-dlp's order (worst first); storyboards and
    // other entries with neither picture nor sound are left out.
    static QList<VideoFormat> listOf(const JsonFields::Json &information);
    // The entry that the record's preferences would choose: for video, the one the resolution
    // rule picks (find_best_format_by_resolution), for audio-only mode the best audio-only one;
    // -1 when none.
    static int preferredIndex(const QList<VideoFormat> &formats, const SettingsRecord &settings);
};
