// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_metadata.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// A format's id as the probe reads it (a number written as text).
std::string idOf(const Json &format)
{
    const auto id = format.find("format_id");
    if (id == format.end())
        return {};
    if (id->is_number())
        return QString::number(id->get<double>()).toStdString();
    return id->is_string() ? id->get<std::string>() : std::string();
}

bool codecIsNone(const Json &format, const char *field)
{
    const auto codec = format.find(field);
    return codec != format.end() && codec->is_string() && codec->get<std::string>() == "none";
}

// What yt-dlp's "bestaudio" chooses from: no video, but audio (or none stated).
bool isAudioOnly(const Json &format)
{
    return codecIsNone(format, "vcodec") && !codecIsNone(format, "acodec");
}

// What yt-dlp's "bestvideo" chooses from: video and no audio.
bool isVideoOnly(const Json &format)
{
    return !codecIsNone(format, "vcodec") && codecIsNone(format, "acodec");
}

} // namespace

std::optional<QByteArray> DownloadMetadata::handedOver(
    const QByteArray &metadata, const std::optional<QString> &formatId, const QString &qualityToken)
{
    Json info = Json::parse(metadata.cbegin(), metadata.cend(), nullptr, false);
    if (info.is_discarded() || !info.is_object())
        return std::nullopt;
    const auto formats = info.find("formats");
    if (formats == info.end() || !formats->is_array())
        return std::nullopt;

    // The video formats the full expression chooses from: the probe's choice, or else (after the
    // quality token, tried as a format id unless it is yt-dlp's own "bestvideo") the streams of
    // video alone.
    const std::string leading = formatId.value_or(qualityToken).toStdString();
    const bool tokenIsId = !formatId && qualityToken != QLatin1String("bestvideo");
    const auto isCandidate
        = [&](const Json &format) { return formatId ? idOf(format) == leading : isVideoOnly(format); };
    bool named = false;
    bool candidates = false;
    bool audioOnly = false;
    for (const Json &format : *formats) {
        named = named || idOf(format) == leading;
        candidates = candidates || isCandidate(format);
        audioOnly = audioOnly || isAudioOnly(format);
    }
    if ((formatId && !named) || (tokenIsId && named))
        return std::nullopt;
    if (audioOnly) {
        if (!candidates)
            return std::nullopt;
        Json kept = Json::array();
        for (Json &format : *formats) {
            if (isCandidate(format) || codecIsNone(format, "vcodec"))
                kept.push_back(std::move(format));
        }
        *formats = std::move(kept);
    }
    // The page address is still the link embedded with the tags, which yt-dlp takes from
    // meta_ fields before its own.
    const auto page = info.find("webpage_url");
    if (page != info.end() && page->is_string()) {
        info["meta_comment"] = *page;
        info["meta_purl"] = *page;
    }
    info.erase("webpage_url");
    return QByteArray::fromStdString(info.dump(-1, ' ', true, Json::error_handler_t::replace));
}
