// SPDX-License-Identifier: GPL-3.0-or-later
#include "download_metadata.h"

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
    // With no format chosen, the full expression begins with the quality token, which a format
    // may bear as its id ("bestvideo" is yt-dlp's own word).
    const std::string chosen = formatId.value_or(qualityToken).toStdString();
    bool named = false;
    bool audioOnly = false;
    for (const Json &format : *formats) {
        named = named || idOf(format) == chosen;
        audioOnly = audioOnly || isAudioOnly(format);
    }
    if (formatId ? !named : (audioOnly || (named && qualityToken != QLatin1String("bestvideo"))))
        return std::nullopt;
    if (audioOnly) {
        Json kept = Json::array();
        for (Json &format : *formats) {
            if (idOf(format) == chosen || codecIsNone(format, "vcodec"))
                kept.push_back(std::move(format));
        }
        *formats = std::move(kept);
    }
    info.erase("webpage_url");
    return QByteArray::fromStdString(info.dump(-1, ' ', true, Json::error_handler_t::replace));
}
