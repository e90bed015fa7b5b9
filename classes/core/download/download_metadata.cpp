// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_metadata.h"

#include "core/text/json_fields.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

namespace {

using JsonFields::Json;

// A format's id as the probe reads it (a number written as text).
std::string idOf(const Json &format)
{
    if (const std::optional<double> number = JsonFields::number(format, "format_id"))
        return QString::number(*number).toStdString();
    return JsonFields::text(format, "format_id").toStdString();
}

bool codecIsNone(const Json &format, const char *field)
{
    return JsonFields::text(format, field) == QLatin1String("none");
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

// A codec as yt-dlp compares it for a merge: "vp09.00.40.08" is "vp9", "av01.0.08M.08" is "av1".
std::string codecFamily(const std::string &codec)
{
    std::string family = codec.substr(0, codec.find('.'));
    std::erase(family, '0');
    std::transform(family.begin(), family.end(), family.begin(), [](unsigned char c) { return std::tolower(c); });
    return family;
}

// yt-dlp's container for one stream of video merged with one of audio (utils.get_compatible_ext
// without preferences): the first whose codecs both take, else the video's extension when both
// extensions are of one family, else mkv.
std::string mergedExt(const Json &video, const Json &audio)
{
    static const std::vector<std::pair<std::string, std::set<std::string>>> codecs {
        {"mp4", {"av1", "hevc", "avc1", "mp4a", "ac-4", "h264", "aacl", "ec-3"}},
        {"webm", {"av1", "vp9", "vp8", "opus", "vrbs", "vp9x", "vp8x"}}};
    const std::string vcodec = codecFamily(JsonFields::text(video, "vcodec").toStdString());
    const std::string acodec = codecFamily(JsonFields::text(audio, "acodec").toStdString());
    for (const auto &[ext, takes] : codecs) {
        if (takes.count(vcodec) && takes.count(acodec))
            return ext;
    }
    static const std::vector<std::set<std::string>> families {
        {"mp3", "mp4", "m4a", "m4p", "m4b", "m4r", "m4v", "ismv", "isma", "mov"}, {"webm", "weba"}};
    const std::string vext = JsonFields::text(video, "ext").toStdString();
    const std::string aext = JsonFields::text(audio, "ext").toStdString();
    if (vext == aext)
        return vext;
    for (const std::set<std::string> &family : families) {
        if (family.count(vext) && family.count(aext))
            return vext;
    }
    return "mkv";
}

} // namespace

std::optional<QString> DownloadMetadata::resultExt(const QByteArray &metadata, const std::optional<QString> &formatId)
{
    const std::optional<Json> info = JsonFields::parsed(metadata);
    if (!info || !info->is_object())
        return std::nullopt;
    const Json &formats = JsonFields::arrayOrEmpty(*info, "formats");
    if (formats.empty())
        return std::nullopt;
    const bool anyAudioOnly = std::any_of(formats.begin(), formats.end(), isAudioOnly);
    if (!anyAudioOnly) {
        // "best" of the whole list: whichever it is, a list of webm files makes a webm file.
        const bool allWebm = std::all_of(formats.begin(), formats.end(), [](const Json &format) {
            return format.is_object() && JsonFields::text(format, "ext") == QLatin1String("webm");
        });
        return allWebm ? std::optional<QString>(QStringLiteral("webm")) : std::nullopt;
    }
    if (!formatId)
        return std::nullopt;
    const std::string id = formatId->toStdString();
    const auto video = std::find_if(
        formats.begin(), formats.end(), [&id](const Json &format) { return format.is_object() && idOf(format) == id; });
    // A chosen format with sound of its own is merged with more audio: yt-dlp makes that mkv.
    if (video == formats.end() || !isVideoOnly(*video))
        return std::nullopt;
    const Json &requested = JsonFields::arrayOrEmpty(*info, "requested_formats");
    const auto audio = std::find_if(requested.begin(), requested.end(),
        [](const Json &format) { return format.is_object() && isAudioOnly(format); });
    if (audio == requested.end())
        return std::nullopt;
    return QString::fromStdString(mergedExt(*video, *audio));
}

std::optional<QByteArray> DownloadMetadata::handedOver(
    const QByteArray &metadata, const std::optional<QString> &formatId, const QString &qualityToken)
{
    std::optional<Json> parsed = JsonFields::parsed(metadata);
    if (!parsed || !parsed->is_object())
        return std::nullopt;
    Json &info = *parsed;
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
    // meta_ fields before its own. The address is copied out first: the object's members live in
    // one vector, so adding a member may move them all.
    const auto page = info.find("webpage_url");
    if (page != info.end()) {
        const Json address = *page;
        info.erase(page);
        if (address.is_string()) {
            info["meta_comment"] = address;
            info["meta_purl"] = address;
        }
    }
    return JsonFields::compactAscii(info);
}
