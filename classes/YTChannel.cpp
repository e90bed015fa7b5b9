// SPDX-License-Identifier: GPL-3.0-or-later
#include "YTChannel.h"

#include "constants.h"

YTChannel::YTChannel(QObject *parent)
    : QObject(parent)
    , base_video_url(WATCH_URL_PREFIX)
{
}

bool YTChannel::is_video_url(const QString &) const { return false; }
bool YTChannel::is_playlist_url(const QString &) const { return false; }
bool YTChannel::is_video_with_playlist_url(const QString &) const { return false; }
bool YTChannel::is_short_video_url(const QString &) const { return false; }
std::optional<QString> YTChannel::get_channel_id(const QString &, QString *) { return std::nullopt; }
std::optional<VideoEntry> YTChannel::retrieve_video_metadata(const QString &) { return std::nullopt; }
std::optional<VideoList> YTChannel::fetch_all_videos_in_channel(const QString &) { return std::nullopt; }
VideoList YTChannel::fetch_videos_from_playlist(const QString &) { return {}; }
std::optional<VideoList> YTChannel::get_single_video(const QString &) { return std::nullopt; }
