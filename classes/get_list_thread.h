// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "video_entry.h"

#include <QThread>
#include <memory>
#include <optional>

class YTChannel;

// Retrieves one list of videos (a channel, a playlist or a single video) on its own thread and
// hands it over with exactly one finished(list), also when the retrieval fails (an empty list,
// after one showError of the YTChannel). requestInterruption() stops a running yt-dlp; the job
// then ends promptly with an empty list and no error.
class GetListThread : public QThread
{
    Q_OBJECT

public:
    // channel_id: a channel id (channel mode), "playlist" (playlist mode), or "short"/empty/none
    // (single-video mode). The job takes ownership of yt_channel.
    GetListThread(std::optional<QString> channel_id, YTChannel *yt_channel, std::optional<QString> channel_url,
        QObject *parent = nullptr);
    // Stops a running job (as requestInterruption does) and waits for its thread.
    ~GetListThread() override;

    enum class Mode { SingleVideo, Playlist, Channel };
    static Mode mode_of(const std::optional<QString> &channel_id);

    std::optional<QString> channel_id;
    std::unique_ptr<YTChannel> yt_channel;
    std::optional<QString> channel_url;

signals:
    // Hides QThread::finished(); reach that one through static_cast<QThread *>.
    void finished(const VideoList &list);

protected:
    void run() override;

private:
    std::optional<VideoList> retrieve();
    void report_failure(const QString &message);
};
