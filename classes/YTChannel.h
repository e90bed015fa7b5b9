// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/account/login_cookie_source.h"
#include "core/catalogue/video_entry.h"
#include "core/process/page_fetcher.h"

#include <QObject>
#include <QString>
#include <optional>

// The catalogue object of one fetch: classifies the pasted address and retrieves its videos.
// Created on the GUI thread; after its list job starts, only that job's thread uses it.
// Failures the retrievals do not handle themselves (yt-dlp missing or killed, a stop request)
// are thrown as CatalogueError; GetListThread reports them in its result.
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
    // *failure when given). Blocking; may fetch the channel's page (the list job does this on its
    // own thread). Prints one diagnostic line for a failed fetch.
    std::optional<QString> get_channel_id(const QString &url, QString *failure = nullptr);
    // The id that a channel address names in its path ("…/channel/<id>…"), found without any
    // network access; nullopt when the path names none (an empty id included). *channelPiece,
    // when given, is set when the path has a "channel" piece at all: then the path alone decides.
    std::optional<QString> channel_id_in_path(const QString &url, bool *channelPiece = nullptr) const;
    // The title of one video (flat information); nullopt after a reported failure.
    std::optional<VideoEntry> retrieve_video_metadata(const QString &url);
    // Every upload of the channel; nullopt after a reported time-out.
    std::optional<VideoList> fetch_all_videos_in_channel(const QString &channelId);
    // The videos of a playlist in order, without the ones whose information failed (each reported);
    // nullopt after a reported failure of the playlist itself.
    std::optional<VideoList> fetch_videos_from_playlist(const QString &url);
    // The one video of a watch address, Shorts address or bare id; nullopt when it is rejected or
    // its information fails (reported).
    std::optional<VideoList> get_single_video(const QString &url);

    QString channelId;
    QString base_video_url;
    VideoList video_titles_links;
    // Time-out of each wait for the channel page.
    int page_timeout_ms = PageFetcher::DEFAULT_TIMEOUT_MS;
    // The account cookies of every yt-dlp run of this fetch (listing and validation).
    AccountCookies account_cookies;

signals:
    // A failure the user is to be told of, emitted on the retrieving thread; the list job
    // gathers these into its result.
    void showError(const QString &message);
    // How far a listing has come, once per entry (on the listing's thread): the entries found so
    // far, and, once a playlist's videos are being read, how many have been read (else -1).
    void listingProgress(int found, int read);

private:
    std::optional<QString> channel_id_from_page(const QString &url, QString *failure);
    void report_metadata_failure(const QString &error);
    VideoList list_playlist_videos(const QList<std::optional<QString>> &addresses);
};
