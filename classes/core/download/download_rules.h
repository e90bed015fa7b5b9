// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings/settings_record.h"

#include <QString>
#include <QStringList>
#include <optional>

// What a download asks of yt-dlp for a job's preferences: format expressions, audio conversion,
// container options, the proxy, the output name and the options every download run shares.
class DownloadRules
{
public:
    // The yt-dlp format expression and audio conversion for a record's preferences. The
    // conversion is yt-dlp's --audio-format; "original (no conversion)" is KEEP_ORIGINAL_AUDIO,
    // which extracts the best audio stream as it is, in the container its codec belongs in.
    static QString audioFormatExpression(const SettingsRecord &settings);
    static std::optional<QString> audioConversion(const SettingsRecord &settings);
    static const QString KEEP_ORIGINAL_AUDIO;
    // With a container chosen, audio that the container takes comes first.
    static QString videoFormatExpression(const std::optional<QString> &formatId, const QString &qualityToken,
        const std::optional<QString> &container = std::nullopt);
    // video paired with the best audio; with a container chosen, audio that the container takes
    // as it is comes first.
    static QString withBestAudio(const QString &video, const std::optional<QString> &container);
    // The expression of a download started before the probe has chosen: with the narrowed
    // metadata it is given (DownloadMetadata), it picks what videoFormatExpression picks for the
    // probe's choice.
    static QString handedOverFormatExpression(const std::optional<QString> &container = std::nullopt);
    // --merge-output-format and --remux-video for a chosen container yt-dlp can produce.
    static QStringList containerOptions(const std::optional<QString> &container);
    // --audio-quality for an audio conversion with a bit rate ("128k" -> 128K); none otherwise.
    static QStringList audioQualityOptions(const SettingsRecord &settings);
    static QString videoQualityToken(const SettingsRecord &settings);
    static std::optional<QString> videoContainerToken(const SettingsRecord &settings);
    // A chosen container token, or none when any will do ("Any", empty or none).
    static std::optional<QString> chosenContainer(const std::optional<QString> &token);

    // "{type}://{address}:{port}" unless the type is "None" or any of the three is empty; "HTTPS"
    // (an HTTP proxy that tunnels HTTPS) becomes "http".
    static std::optional<QString> proxyAddress(const SettingsRecord &settings);

    // yt-dlp expands environment variables and "~" in the output template before it fills the
    // fields in, so no title text goes into the template itself: the template names an environment
    // variable of the child (OUTPUT_NAME_VARIABLE), expanded exactly once, whose value is the
    // file name with every '%' doubled (the expanded text is then read as a template). yt-dlp
    // runs in the download directory, so the directory never passes through the template either.
    static QString outputPattern();
    static QString outputNameValue(const QString &fileName);
    static const QString OUTPUT_NAME_VARIABLE;

    // The options of every download run but the format and the output: the lines the job reads
    // (DownloadOutputLine), the cookies and the proxy.
    static QStringList downloadOptions(const QStringList &cookieOptions, const std::optional<QString> &proxy);
};
