// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils.h"
#include "core/process/diagnostics.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace {

std::optional<int> heightOf(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    return int(std::lround(value.toDouble()));
}

std::optional<QString> textOf(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

int targetHeight(const QString &target_resolution)
{
    bool ok = false;
    const int height = target_resolution.chopped(qMin<qsizetype>(1, target_resolution.size())).toInt(&ok);
    if (!ok)
        throw std::invalid_argument("invalid resolution target: " + target_resolution.toStdString());
    return height;
}

const FormatRecord *firstOfHeight(const FormatList &formats, int height)
{
    const auto it = std::find_if(formats.cbegin(), formats.cend(),
        [height](const FormatRecord &format) { return format.height.value_or(0) == height; });
    return it == formats.cend() ? nullptr : &*it;
}

} // namespace

FormatList formats_from_metadata(const QJsonObject &metadata)
{
    FormatList formats;
    const QJsonArray list = metadata.value(QStringLiteral("formats")).toArray();
    for (const QJsonValue &entry : list) {
        const QJsonObject object = entry.toObject();
        const QJsonValue id = object.value(QStringLiteral("format_id"));
        formats.append({id.isDouble() ? QString::number(id.toDouble()) : id.toString(),
            heightOf(object.value(QStringLiteral("height"))), textOf(object.value(QStringLiteral("vcodec"))),
            object.value(QStringLiteral("ext")).toString()});
    }
    return formats;
}

std::optional<VideoFormatDetails> get_video_format_details(const QString &url, const QString &target_resolution,
    const std::optional<QString> &target_ext, const QStringList &cookie_options, const std::optional<QString> &proxy)
{
    QStringList options {QStringLiteral("--no-warnings"), QStringLiteral("--dump-single-json"),
        QStringLiteral("--no-playlist"), QStringLiteral("--socket-timeout"),
        QString::number(YTDLP_SOCKET_TIMEOUT_SECONDS)};
    options << cookie_options;
    if (proxy)
        options << QStringLiteral("--proxy") << *proxy;

    const YtDlpRun run = YtDlp::run(options, {url});
    if (!run.ok()) {
        if (run.failure->kind != YtDlpFailure::Kind::Downloader)
            throw ProbeError(*run.failure);
        printDiagnostic(QStringLiteral("Error extracting info: %1").arg(run.failure->message));
        return std::nullopt;
    }
    const QJsonObject metadata = QJsonDocument::fromJson(run.standardOutput).object();
    return VideoFormatDetails {find_best_format_by_resolution(formats_from_metadata(metadata), target_resolution,
                                   target_ext.value_or(QStringLiteral("Any"))),
        run.standardOutput};
}

std::optional<QString> find_best_format_by_resolution(
    const FormatList &formats, const QString &target_resolution, const QString &target_ext)
{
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
    const int target = targetHeight(target_resolution);

    QList<int> heights;
    for (const FormatRecord &format : formats) {
        if (format.height.value_or(0) != 0)
            heights.append(*format.height);
    }
    std::sort(heights.begin(), heights.end());

    if (heights.contains(target))
        return firstOfHeight(formats, target)->format_id;
    if (heights.isEmpty())
        return std::nullopt;
    // Ascending order makes the lower height win a tie.
    const int picked = *std::min_element(heights.cbegin(), heights.cend(),
        [target](int a, int b) { return std::abs(a - target) < std::abs(b - target); });
    return firstOfHeight(formats, picked)->format_id;
}
