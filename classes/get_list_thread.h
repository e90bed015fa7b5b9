// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/video_entry.h"

#include <QThread>
#include <atomic>
#include <memory>
#include <optional>

class YTChannel;

// Retrieves one list of videos (a channel, a playlist or a single video) on its own thread and
// hands it over with exactly one finished(list), also when the retrieval fails (an empty list,
// after one showError of the YTChannel). requestInterruption() stops a running yt-dlp or page
// fetch; the job then ends promptly with an empty list and no error. A job for a channel address
// whose channel id cannot be found ends with channel_unresolved() instead of finished(list).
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
    // A channel-mode job for a channel address. An address that names its channel id gives it at
    // once; otherwise the job reads it from the channel's page on its own thread (up to the page
    // time-out), so that the window stays usable meanwhile.
    static GetListThread *for_channel_address(YTChannel *yt_channel, const QString &address, QObject *parent = nullptr);

    enum class Mode { SingleVideo, Playlist, Channel };
    static Mode mode_of(const std::optional<QString> &channel_id);

    // How far the listing has come (YTChannel::listingProgress): the entries found so far, and
    // how many of a playlist's videos have been read (-1 before that). Read on the receiver's thread.
    struct ListingCount
    {
        int found = 0;
        int read = -1;
        bool operator==(const ListingCount &) const = default;
    };
    ListingCount listing_count();

    std::optional<QString> channel_id;
    std::unique_ptr<YTChannel> yt_channel;
    std::optional<QString> channel_url;
    // Set by for_channel_address when the channel id is still to be found from channel_url.
    bool resolves_channel = false;

signals:
    // Hides QThread::finished(); reach that one through static_cast<QThread *>.
    void finished(const VideoList &list);
    // The channel address led to no channel id (its page failed or names none); no list follows.
    // failure says why (a failing proxy is named there).
    void channel_unresolved(const QString &failure);
    // The listing has come further: listing_count() tells how far. Emitted on the job's thread,
    // and not again until listing_count() has been read, so that a large channel does not
    // flood the receiver, which still always gets to see the last count.
    void listing_progressed();

protected:
    void run() override;

private:
    std::optional<VideoList> retrieve();
    bool resolve_channel_id();
    void report_failure(const QString &message);
    void note_listing_count(int found, int read);

    std::atomic<int> found_so_far {0};
    std::atomic<int> read_so_far {-1};
    std::atomic<bool> count_unread {false};
};
