// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "video_entry.h"

#include <QObject>
#include <QString>
#include <optional>

// The catalogue object of one fetch: classifies the pasted address and retrieves its videos.
// Created on the GUI thread; after its list job starts, only that job's thread uses it.
class YTChannel : public QObject
{
    Q_OBJECT

public:
    explicit YTChannel(QObject *parent = nullptr);

    // Plain text tests, no network.
    bool is_video_url(const QString &url) const;
    bool is_playlist_url(const QString &url) const;
    bool is_video_with_playlist_url(const QString &url) const;
    bool is_short_video_url(const QString &url) const;

    // The channel id of a channel address; nullopt when it cannot be found (failure described in
    // *failure when given). Blocking; may fetch the channel's page.
    std::optional<QString> get_channel_id(const QString &url, QString *failure = nullptr);
    std::optional<VideoEntry> retrieve_video_metadata(const QString &url);
    std::optional<VideoList> fetch_all_videos_in_channel(const QString &channelId);
    VideoList fetch_videos_from_playlist(const QString &url);
    std::optional<VideoList> get_single_video(const QString &url);

    QString channelId;
    QString base_video_url;
    VideoList video_titles_links;

signals:
    void showError(const QString &message);
};
