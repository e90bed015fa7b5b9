// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "video_entry.h"

#include <QThread>
#include <memory>
#include <optional>

class YTChannel;

// Retrieves one list of videos (a channel, a playlist or a single video) on its own thread and
// hands it over with exactly one finished(list).
class GetListThread : public QThread
{
    Q_OBJECT

public:
    // channel_id: a channel id (channel mode), "playlist" (playlist mode), or "short"/empty/none
    // (single-video mode). The job takes ownership of yt_channel.
    GetListThread(std::optional<QString> channel_id, YTChannel *yt_channel, std::optional<QString> channel_url,
                  QObject *parent = nullptr);
    ~GetListThread() override;

    std::optional<QString> channel_id;
    std::unique_ptr<YTChannel> yt_channel;
    std::optional<QString> channel_url;

signals:
    void finished(const VideoList &list);

protected:
    void run() override;
};
