// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/account/login_cookie_source.h"
#include "core/process/diagnostics.h"
#include "core/process/ytdlp.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

// The listing side of the downloader layer: the playlist reader, the channel video lister and the
// metadata probe, all one yt-dlp run each. Failures that the callers handle come back as values;
// the others (yt-dlp missing, killed, stopped on request) are thrown as CatalogueError. Each run
// gets the account cookies it is handed; cookies that cannot be used fail the whole run, which is
// thrown as CatalogueError with a message naming their source.

class CatalogueError : public std::runtime_error
{
public:
    explicit CatalogueError(YtDlpFailure failure);

    const YtDlpFailure &failure() const { return m_failure; }
    QString message() const { return m_failure.message; }
    // The run was stopped because the thread was asked to stop: nothing to report to the user.
    bool interrupted() const { return m_failure.kind == YtDlpFailure::Kind::Interrupted; }

private:
    YtDlpFailure m_failure;
};

// Throws CatalogueError unless the failure is one yt-dlp reported itself (an ERROR or a time-out).
void throwUnlessReported(const YtDlpFailure &failure);

// "… HTTP Error 404: Not Found (caused by …)" -> {404, "Not Found"}.
struct HttpStatus
{
    int code = 0;
    QString reason;
};
std::optional<HttpStatus> httpStatusOf(const QString &message);

// Told the number of entries a listing has found so far, once per entry as yt-dlp finds it
// (on the listing's thread).
using ListingCountHandler = std::function<void(int found)>;

// The videos of a playlist address, in order.
struct PlaylistListing
{
    std::optional<YtDlpFailure> failure; // the reader failed (an ERROR or a time-out)
    // One item per entry: the entry's address, or nullopt for an entry that holds no video.
    QList<std::optional<QString>> entries;
};

class PlaylistReader
{
public:
    explicit PlaylistReader(QString url, AccountCookies cookies = {});
    // The whole playlist, or only its first entry (yt-dlp then reads no more than that). A whole
    // read tells onFound of each entry as it is found.
    PlaylistListing read(bool firstOnly, const ListingCountHandler &onFound = {}) const;

private:
    QString m_url;
    AccountCookies m_cookies;
};

// The uploads of a channel: id and title of each video, as the service lists them.
struct ChannelListing
{
    std::optional<YtDlpFailure> failure;
    QList<QJsonObject> entries;
};

class ChannelVideoLister
{
public:
    static QString uploadsUrl(const QString &channelId);
    // onFound is told of each video as it is found.
    static ChannelListing list(
        const QString &channelId, const AccountCookies &cookies = {}, const ListingCountHandler &onFound = {});
};

// One video's information without downloading.
class VideoProbe
{
public:
    // Full extraction of one address; the failure yt-dlp reported, or nullopt when it succeeded.
    static std::optional<YtDlpFailure> extract(const QString &url, const AccountCookies &cookies = {});

    // Flat information of each address, all in one run. `onResult` is called once per address,
    // in order, as the results arrive: with the information, or without it and the error text.
    using ResultHandler = std::function<void(int index, const std::optional<QJsonObject> &info, const QString &error)>;
    static void metadata(const QStringList &urls, const ResultHandler &onResult, const AccountCookies &cookies = {});
    // The options of a metadata run (console quiet, flat, no playlist, 10 s network time-out).
    static QStringList metadataOptions();
};

// The address of a listed entry: the watch address for a service video, else the entry's own address.
std::optional<QString> entryAddress(const QJsonObject &entry);
