// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils.h"
#include "core/process/diagnostics.h"
#include "core/text/json_fields.h"

#include <algorithm>
#include <cmath>

namespace {

using JsonFields::Json;

// Asks yt-dlp for a video's metadata and picks the id of the format that best fits a wanted height
// and container. get_video_format_details runs the program, formats_from_metadata turns the JSON
// entries into records, filter_formats drops those without video or in another container, and one
// of two finders chooses by height. Heights are rounded to whole numbers on the way in and stay
// optional, and the finders read a missing one as 0.
std::optional<int> heightOf(const Json &format)
{
    const std::optional<double> height = JsonFields::number(format, "height");
    return height ? std::optional<int>(int(std::lround(*height))) : std::nullopt;
}

// Cuts off the last character and parses the rest, so "1080p" gives 1080; the token must carry its
// one-character suffix. qMin keeps the cut within an empty token, which then fails to parse and
// throws like any other bad one.
int targetHeight(const QString &target_resolution)
{
    bool ok = false;
    const int height = target_resolution.chopped(qMin<qsizetype>(1, target_resolution.size())).toInt(&ok);
    if (!ok)
        throw std::invalid_argument("invalid resolution target: " + target_resolution.toStdString());
    return height;
}

// The pointer leads into formats, so it is valid only while that list lives unchanged. It is null
// when no entry has the height.
const FormatRecord *firstOfHeight(const FormatList &formats, int height)
{
    const auto it = std::find_if(formats.cbegin(), formats.cend(),
        [height](const FormatRecord &format) { return format.height.value_or(0) == height; });
    return it == formats.cend() ? nullptr : &*it;
}

} // namespace

FormatList formats_from_metadata(const Json &metadata)
{
    FormatList formats;
    for (const Json &format : JsonFields::arrayOrEmpty(metadata, "formats")) {
        // An id given as a number becomes text: 137 turns into "137".
        const std::optional<double> numericId = JsonFields::number(format, "format_id");
        formats.append({numericId ? QString::number(*numericId) : JsonFields::text(format, "format_id"),
            heightOf(format), JsonFields::optionalText(format, "vcodec"), JsonFields::text(format, "ext")});
    }
    return formats;
}

VideoFormatProbe get_video_format_details(const QString &url, const QString &target_resolution,
    const std::optional<QString> &target_ext, const QStringList &cookie_options, const std::optional<QString> &proxy)
{
    // --dump-single-json prints the metadata without downloading, and --no-playlist keeps to the
    // video when the address names a playlist as well.
    QStringList options {QStringLiteral("--no-warnings"), QStringLiteral("--dump-single-json"),
        QStringLiteral("--no-playlist"), QStringLiteral("--socket-timeout"),
        QString::number(YTDLP_SOCKET_TIMEOUT_SECONDS)};
    options << cookie_options;
    if (proxy)
        options << QStringLiteral("--proxy") << *proxy;

    const YtDlpRun run = YtDlp::run(options, {url});
    if (!run.ok()) {
        // Only an error of yt-dlp's own is printed and swallowed here; the caller has to act on
        // the other kinds.
        if (run.failure->kind != YtDlpFailure::Kind::Downloader)
            return {std::nullopt, run.failure};
        printDiagnostic(QStringLiteral("Error extracting info: %1").arg(run.failure->message));
        return {};
    }
    // Output that does not parse becomes a null JSON value instead of a failure, and the raw
    // output is returned in either case.
    const Json metadata = JsonFields::parsed(run.standardOutput).value_or(Json());
    return {VideoFormatDetails {find_best_format_by_resolution(formats_from_metadata(metadata), target_resolution,
                                    target_ext.value_or(QStringLiteral("Any"))),
                run.standardOutput},
        std::nullopt};
}

std::optional<QString> find_best_format_by_resolution(
    const FormatList &formats, const QString &target_resolution, const QString &target_ext)
{
    // The container is settled before the height, so a closer height in another container is not
    // considered.
    const FormatList kept = filter_formats(formats, target_ext);
    if (target_resolution == QLatin1String("bestvideo"))
        return find_highest_resolution(kept);
    return find_closest_resolution_with_fallback(kept, target_resolution);
}

FormatList filter_formats(const FormatList &formats, const QString &target_ext)
{
    const bool anyContainer = target_ext == QLatin1String("Any");
    FormatList kept;
    for (const FormatRecord &format : formats) {
        // An absent vcodec differs from "none", so a format that does not state its codec is kept.
        if (format.vcodec == QStringLiteral("none"))
            continue;
        if (anyContainer || format.ext == target_ext)
            kept.append(format);
    }
    return kept;
}

std::optional<QString> find_highest_resolution(const FormatList &formats)
{
    if (formats.isEmpty())
        return std::nullopt;
    const FormatRecord *best = &formats.first();
    for (const FormatRecord &format : formats) {
        // The strict comparison keeps the earlier of two equal heights. If no format has a height,
        // the first one in the list stays the best.
        if (format.height.value_or(0) > best->height.value_or(0))
            best = &format;
    }
    return best->format_id;
}

std::optional<QString> find_closest_resolution_with_fallback(
    const FormatList &formats, const QString &target_resolution)
{
    if (formats.isEmpty())
        return std::nullopt;
    // Parsed after the empty check, so a bad token throws only when there are formats to choose
    // from.
    const int target = targetHeight(target_resolution);

    QList<int> heights;
    for (const FormatRecord &format : formats) {
        // Unknown heights are left out; as 0 they could come out closest to a small target.
        if (format.height.value_or(0) != 0)
            heights.append(*format.height);
    }
    // With 720 and 1440 on offer and 1080 wanted, both are 360 away; min_element keeps the first
    // of equals, which after sorting is 720.
    std::sort(heights.begin(), heights.end());

    if (heights.contains(target))
        return firstOfHeight(formats, target)->format_id;
    if (heights.isEmpty())
        return std::nullopt;
    // Ascending order makes the lower height win a tie.
    const int picked = *std::min_element(heights.cbegin(), heights.cend(),
        [target](int a, int b) { return std::abs(a - target) < std::abs(b - target); });
    // picked was taken from this same list, so the lookup finds an entry and needs no null check.
    return firstOfHeight(formats, picked)->format_id;
}
