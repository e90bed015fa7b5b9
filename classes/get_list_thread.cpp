// SPDX-License-Identifier: GPL-3.0-or-later
#include "get_list_thread.h"

#include "YTChannel.h"
#include "core/catalogue/catalogue_error.h"
#include "core/process/diagnostics.h"
#include "core/process/network_proxy.h"

namespace {

// Runs one listing job from start to result. run() clears the errors and emits what list_videos()
// returns; that first resolves a channel address if the job needs it, then lets retrieve() pick
// the YTChannel call by mode, and turns the list, failure or stop into a ListResult. Meanwhile
// YTChannel's signals feed the error list and the progress counters.
const bool metatypesRegistered = [] {
    qRegisterMetaType<VideoEntry>();
    qRegisterMetaType<VideoList>();
    qRegisterMetaType<ListResult>();
    return true;
}();

} // namespace

GetListThread::GetListThread(
    std::optional<QString> channel_id, YTChannel *yt_channel, std::optional<QString> channel_url, QObject *parent)
    : GetListThread(std::move(channel_id), yt_channel, std::move(channel_url), false, parent)
{ }

GetListThread::GetListThread(std::optional<QString> channel_id, YTChannel *yt_channel,
    std::optional<QString> channel_url, bool resolves_channel, QObject *parent)
    : QThread(parent)
    , m_channel_id(std::move(channel_id))
    , m_yt_channel(yt_channel)
    , m_channel_url(std::move(channel_url))
    , m_resolves_channel(resolves_channel)
{
    Q_UNUSED(metatypesRegistered);
    connect(m_yt_channel.get(), &YTChannel::listingProgress, this, &GetListThread::note_listing_count,
        Qt::DirectConnection);
    connect(m_yt_channel.get(), &YTChannel::showError, this, &GetListThread::note_error, Qt::DirectConnection);
}

void GetListThread::note_error(const QString &message)
{
    reported_errors.append(message);
}

void GetListThread::note_listing_count(int found, int read)
{
    found_so_far = found;
    read_so_far = read;
    // Only the report that flips the flag emits. If 10, 20 and 30 arrive before a read, one signal
    // goes out and the reader gets 30.
    if (!count_unread.exchange(true))
        emit listing_progressed();
}

GetListThread::ListingCount GetListThread::listing_count()
{
    // Cleared before the counts are loaded, so a report landing in between signals again; the
    // other way round, the last count could go unnoticed.
    count_unread = false;
    return {found_so_far, read_so_far};
}

GetListThread::~GetListThread()
{
    // A job dropped while it runs stops its yt-dlp instead of taking the process down with it.
    requestInterruption();
    // Destroying a running QThread is fatal, and the thread still uses yt_channel, which is
    // destroyed after this body.
    wait();
}

GetListThread *GetListThread::for_channel_address(YTChannel *yt_channel, const QString &address, QObject *parent)
{
    if (const std::optional<QString> id = yt_channel->channel_id_in_path(address)) {
        yt_channel->channelId = *id;
        return new GetListThread(*id, yt_channel, std::nullopt, parent);
    }
    return new GetListThread(std::nullopt, yt_channel, address, true, parent);
}

GetListThread::Mode GetListThread::mode_of(const std::optional<QString> &channel_id)
{
    if (!channel_id || channel_id->isEmpty() || *channel_id == QLatin1String("short"))
        return Mode::SingleVideo;
    if (*channel_id == QLatin1String("playlist"))
        return Mode::Playlist;
    return Mode::Channel;
}

std::optional<VideoList> GetListThread::retrieve(const std::optional<QString> &channel_id)
{
    const QString url = m_channel_url.value_or(QString());
    switch (mode_of(channel_id)) {
    case Mode::SingleVideo:
        return m_yt_channel->get_single_video(url);
    case Mode::Playlist:
        return m_yt_channel->fetch_videos_from_playlist(url);
    case Mode::Channel:
        return m_yt_channel->fetch_all_videos_in_channel(*channel_id);
    }
    return std::nullopt;
}

void GetListThread::report_failure(Mode mode, const QString &message)
{
    static const char *const prefixes[] = {"video metadata", "playlist details", "channel videos"};
    printDiagnostic(QStringLiteral("Error fetching %1: %2").arg(QLatin1String(prefixes[int(mode)]), message));
    reported_errors.append(failure_text(mode).arg(message));
}

// The sentence that tells the user which listing failed; %1 is the reason.
QString GetListThread::failure_text(Mode mode)
{
    // In the order of the modes.
    static const char *const texts[] = {
        //: %1: yt-dlp's message
        QT_TRANSLATE_NOOP("GetListThread", "Failed to fetch video metadata: %1"),
        //: %1: yt-dlp's message
        QT_TRANSLATE_NOOP("GetListThread", "Failed to fetch playlist details: %1"),
        //: %1: yt-dlp's message
        QT_TRANSLATE_NOOP("GetListThread", "Failed to fetch channel videos: %1"),
    };
    return tr(texts[int(mode)]);
}

// Finds the channel id of channel_url, which turns the job into channel mode. Gives the job's
// result when there is none (or when the job was stopped meanwhile).
std::variant<QString, ListResult> GetListThread::resolve_channel_id()
{
    QString failure;
    const std::optional<QString> id = m_yt_channel->get_channel_id(m_channel_url.value_or(QString()), &failure);
    if (isInterruptionRequested())
        return ListResult::stopped(Mode::Channel);
    // An empty id would send the job into single-video mode without an address.
    if (!id || id->isEmpty()) {
        // A proxy that failed is named, so the user does not look for a fault in the address.
        return ListResult::channelUnresolved(
            failure, NetworkProxy::namesProxy(failure) ? failure : tr("Please check your URL"));
    }
    return *id;
}

ListResult GetListThread::list_videos()
{
    std::optional<QString> channel_id = m_channel_id;
    if (m_resolves_channel) {
        std::variant<QString, ListResult> resolved = resolve_channel_id();
        if (const auto *unresolved = std::get_if<ListResult>(&resolved))
            return *unresolved;
        channel_id = std::get<QString>(resolved);
    }
    const Mode source = mode_of(channel_id);
    std::optional<VideoList> videos;
    try {
        videos = retrieve(channel_id);
    } catch (const CatalogueError &error) {
        if (error.interrupted())
            return ListResult::stopped(source);
        report_failure(source, error.message());
    } catch (const std::exception &error) {
        report_failure(source, QString::fromStdString(error.what()));
    } catch (...) {
        //: The reason in "Failed to fetch …: %1" when the listing failed in an unforeseen way
        report_failure(source, tr("unexpected failure"));
    }
    return videos ? ListResult::listed(source, *videos, reported_errors) : ListResult::failed(source, reported_errors);
}

void GetListThread::run()
{
    reported_errors.clear();
    emit listFinished(list_videos());
}
