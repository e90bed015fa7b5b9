// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/video_format.h"

#include "core/download/download_progress.h"
#include "core/download/download_rules.h"
#include "utils.h"

#include <cmath>

namespace {

using JsonFields::Json;

// A positive number; yt-dlp writes 0 or null for what it does not know.
std::optional<double> numberOf(const Json &object, const char *key)
{
    const std::optional<double> value = JsonFields::number(object, key);
    if (!value || *value <= 0)
        return std::nullopt;
    return value;
}

// Rounds to the nearest whole number, so 359.6 becomes 360. What numberOf turns away (absent, zero
// or negative) stays absent here too.
std::optional<int> wholeOf(const Json &object, const char *key)
{
    const std::optional<double> value = numberOf(object, key);
    return value ? std::optional<int>(int(std::lround(*value))) : std::nullopt;
}

} // namespace

// The audio-only case comes first because such an entry has no dimensions worth showing. A width
// without a height says too little and ends as "?".
QString VideoFormat::resolutionText() const
{
    if (audioOnly())
        //: The resolution column of a format without a picture
        return tr("audio only");
    if (width && height)
        return QStringLiteral("%1x%2").arg(*width).arg(*height);
    if (height)
        return QStringLiteral("%1p").arg(*height);
    return QStringLiteral("?");
}

QString VideoFormat::frameRateText() const
{
    // Four significant digits keep the usual broken rates readable: 59.9401 gives "59.94" and 30
    // gives "30", without trailing zeros.
    return fps ? QString::number(*fps, 'g', 4) : QString();
}

QString VideoFormat::codecsText() const
{
    // An unstated codec shows as "?", which differs from "none": hasVideo() and hasAudio() count
    // it as present, so an entry that states neither reads "? + ?".
    const QString video = vcodec.isEmpty() ? QStringLiteral("?") : vcodec;
    const QString audio = acodec.isEmpty() ? QStringLiteral("?") : acodec;
    if (audioOnly())
        return audio;
    if (!hasAudio())
        //: %1: the video codec of a format without sound, such as "avc1.64001e"
        return tr("%1 (no sound)").arg(video);
    return video + QStringLiteral(" + ") + audio;
}

QString VideoFormat::sizeText() const
{
    // A size, exact or estimated, wins over the bit rate, which stands in only when no size is
    // known.
    if (size)
        return (sizeApproximate ? QStringLiteral("~") : QString()) + DownloadProgress::bytesText(*size);
    if (bitRate)
        return QStringLiteral("%1 kbit/s").arg(std::lround(*bitRate));
    return QString();
}

QString VideoFormat::summary() const
{
    QStringList parts {resolutionText(), ext, codecsText()};
    // Index 1 places the rate right after the resolution, as in "640x360, 30 fps, mp4, …".
    if (const QString rate = frameRateText(); !rate.isEmpty())
        parts.insert(1, rate + QStringLiteral(" fps"));
    if (const QString amount = sizeText(); !amount.isEmpty())
        parts.append(amount);
    // Drops an extension that was not stated, which would otherwise leave two commas in a row.
    parts.removeAll(QString());
    //: %1: resolution, frame rate, container, codecs and size; %2: yt-dlp's format id
    return tr("%1 (format %2)").arg(parts.join(QStringLiteral(", ")), id);
}

QString VideoFormat::expression(const std::optional<QString> &container) const
{
    // The part after the slash is yt-dlp's fallback: when no matching sound can be had, the
    // picture is still downloaded alone. A format with unstated sound counts as having it and is
    // asked for by its id only.
    if (hasVideo() && !hasAudio())
        return DownloadRules::withBestAudio(id, container) + QLatin1Char('/') + id;
    return id;
}

QList<VideoFormat> VideoFormat::listOf(const Json &information)
{
    QList<VideoFormat> formats;
    for (const Json &object : JsonFields::arrayOrEmpty(information, "formats")) {
        const std::optional<double> numericId = JsonFields::number(object, "format_id");
        VideoFormat format;
        // The id may be a JSON number or a text; 18 and "18" both end up as "18".
        format.id = numericId ? QString::number(*numericId) : JsonFields::text(object, "format_id");
        format.ext = JsonFields::text(object, "ext");
        format.width = wholeOf(object, "width");
        format.height = wholeOf(object, "height");
        format.fps = numberOf(object, "fps");
        // A direct file states no codecs: the generic extractor marks only the missing picture.
        format.vcodec = JsonFields::text(object, "vcodec");
        format.acodec = JsonFields::text(object, "acodec");
        format.size = numberOf(object, "filesize");
        // The estimate is read only when there is no exact size, and the flag is set only when an
        // estimate was found, so "~" never marks an exact or missing size.
        if (!format.size) {
            format.size = numberOf(object, "filesize_approx");
            format.sizeApproximate = format.size.has_value();
        }
        format.bitRate = numberOf(object, "tbr");
        // Without an id a format cannot be asked for. Only an explicit "none" for both codecs
        // drops an entry; empty codecs pass, which keeps direct files in the list.
        if (format.id.isEmpty() || (!format.hasVideo() && !format.hasAudio()))
            continue;
        // Storyboards are pictures of the video, not a format of it.
        if (format.ext == QLatin1String("mhtml"))
            continue;
        formats.append(format);
    }
    return formats;
}

int VideoFormat::preferredIndex(const QList<VideoFormat> &formats, const SettingsRecord &settings)
{
    if (settings.flag(QStringLiteral("audio_only"), false)) {
        // The list runs from worst to best, so the search goes backwards: with audio-only entries
        // at 0 and 1 and a video at 2, the answer is 1.
        for (qsizetype i = formats.size() - 1; i >= 0; --i) {
            if (formats.at(i).audioOnly())
                return int(i);
        }
        return -1;
    }
    FormatList records;
    // An unstated codec is handed on as absent, so that the resolution rule does not take an empty
    // text for a codec's name.
    for (const VideoFormat &format : formats)
        records.append({format.id, format.height, format.vcodec.isEmpty() ? std::nullopt : std::optional(format.vcodec),
            format.ext});
    std::optional<QString> chosen;
    try {
        chosen = find_best_format_by_resolution(records, DownloadRules::videoQualityToken(settings),
            DownloadRules::videoContainerToken(settings).value_or(QStringLiteral("Any")));
    } catch (const std::invalid_argument &) {
        chosen = std::nullopt;
    }
    // The rule answers with an id, which is turned back into a position in the list; should an id
    // occur twice, the first one counts.
    for (qsizetype i = 0; i < formats.size(); ++i) {
        if (chosen && formats.at(i).id == *chosen)
            return int(i);
    }
    return -1;
}
