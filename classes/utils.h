// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/process/ytdlp.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>

// yt-dlp gives up on a silent connection after this many seconds (probe and download).
inline constexpr int YTDLP_SOCKET_TIMEOUT_SECONDS = 20;

// One entry of the format list that yt-dlp reports for a video; only what format choice reads.
struct FormatRecord
{
    QString format_id;
    std::optional<int> height; // absent, or present without a value: none
    std::optional<QString> vcodec; // "none" marks a format without video; absent or null: none
    QString ext;
};

using FormatList = QList<FormatRecord>;

// The formats of a metadata record as yt-dlp prints it (-J); a record without "formats" has none.
FormatList formats_from_metadata(const nlohmann::ordered_json &metadata);

// What the format probe found for one video: the id of the format closest to the target (none when
// no format fits) and the metadata as yt-dlp printed it (-J), which the download can reuse.
struct VideoFormatDetails
{
    std::optional<QString> formatId;
    QByteArray probeJson;
};

// How the format probe ended: the details, or none when yt-dlp reported an error of its own (then
// printed), or a failure of another kind (a time-out, a missing program, a stop request), which
// ends the download job.
struct VideoFormatProbe
{
    std::optional<VideoFormatDetails> details;
    std::optional<YtDlpFailure> failure;
};

// Asks yt-dlp for the formats of url (nothing is downloaded) and picks the one closest to
// target_resolution ("bestvideo" or a token such as "1080p") in target_ext (none or "Any": any
// container). A yt-dlp error prints "Error extracting info: ..." and gives no details; other
// failures are handed back as such. The account's cookie options (--cookies FILE or --cookies-from-browser ...) and
// the proxy, when given, carry the probe like the download.
VideoFormatProbe get_video_format_details(const QString &url, const QString &target_resolution,
    const std::optional<QString> &target_ext, const QStringList &cookie_options = {},
    const std::optional<QString> &proxy = std::nullopt);

// The selection itself: pure, list order breaks every tie. A resolution token whose leading part is
// not a number throws std::invalid_argument.
std::optional<QString> find_best_format_by_resolution(
    const FormatList &formats, const QString &target_resolution, const QString &target_ext = QStringLiteral("Any"));
FormatList filter_formats(const FormatList &formats, const QString &target_ext);
std::optional<QString> find_highest_resolution(const FormatList &formats);
std::optional<QString> find_closest_resolution_with_fallback(
    const FormatList &formats, const QString &target_resolution);
