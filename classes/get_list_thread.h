// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/list_result.h"

#include <QThread>
#include <atomic>
#include <memory>
#include <optional>
#include <variant>

class YTChannel;

// Retrieves one list of videos (a channel, a playlist or a single video) on its own thread and
// ends with exactly one listFinished(result), whatever happens: the list, why it failed, a channel
// address whose channel id cannot be found, or a stop. requestInterruption() stops a running
// yt-dlp or page fetch; the job then ends promptly as stopped.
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

    using Mode = ListResult::Source;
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

    // What the job was made with, for whoever checks what a fetch asked for.
    const std::optional<QString> &channel_id() const { return m_channel_id; }
    const std::optional<QString> &channel_url() const { return m_channel_url; }
    // Whether the channel id is still to be found from channel_url (for_channel_address).
    bool resolves_channel() const { return m_resolves_channel; }

signals:
    // The job's one result, emitted at the end of run(); QThread::finished follows once the
    // thread has ended.
    void listFinished(const ListResult &result);
    // The listing has come further: listing_count() tells how far. Emitted on the job's thread,
    // and not again until listing_count() has been read, so that a large channel does not
    // flood the receiver, which still always gets to see the last count.
    void listing_progressed();

protected:
    void run() override;

private:
    GetListThread(std::optional<QString> channel_id, YTChannel *yt_channel, std::optional<QString> channel_url,
        bool resolves_channel, QObject *parent);

    ListResult list_videos();
    std::optional<VideoList> retrieve(const std::optional<QString> &channel_id);
    // The channel id of channel_url, or the job's result when there is none.
    std::variant<QString, ListResult> resolve_channel_id();
    void report_failure(Mode mode, const QString &message);
    static QString failure_text(Mode mode);
    void note_error(const QString &message);
    void note_listing_count(int found, int read);

    const std::optional<QString> m_channel_id;
    const std::unique_ptr<YTChannel> m_yt_channel;
    const std::optional<QString> m_channel_url;
    const bool m_resolves_channel;

    // The failures reported during this run, in order (touched on the job's thread only).
    QStringList reported_errors;

    std::atomic<int> found_so_far {0};
    std::atomic<int> read_so_far {-1};
    std::atomic<bool> count_unread {false};
};
