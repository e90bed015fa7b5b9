// SPDX-License-Identifier: GPL-3.0-or-later
// Lists playlists of 200 and 5,000 videos with the fake yt-dlp of the tests standing in for the
// service, twice each: as the catalogue does it (the flat listing alone), and the per-video way
// (the listing, then every address through the video probe). Prints the yt-dlp runs, the
// requests the service would get (a listing, plus one extraction per probed video: a player
// request and a script challenge each) and the time until the last row is known.
//   bench_playlist_listing [N...]
#include "YTChannel.h"
#include "core/catalogue/playlist_reader.h"
#include "core/catalogue/video_probe.h"
#include "core/process/ytdlp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Guests get about this many video extractions an hour before the service cuts them off.
constexpr double GUEST_EXTRACTIONS_PER_HOUR = 300.0;

struct Figures
{
    qsizetype rows = 0;
    qint64 ms = 0;
    int runs = 0;
    int listings = 0; // runs that listed the playlist
    int extractions = 0; // addresses extracted one by one (none for a flat listing)
};

// Counts the runs in the fake's log and the addresses that runs without --flat-playlist listing
// a playlist extracted one by one.
void countRuns(const QString &log, Figures &figures)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QStringList argv
            = QVariant(QJsonDocument::fromJson(line).object().value(QStringLiteral("argv")).toArray().toVariantList())
                  .toStringList();
        if (argv.isEmpty())
            continue;
        ++figures.runs;
        if (argv.contains(QStringLiteral("--no-playlist")))
            figures.extractions += int(argv.size() - argv.indexOf(QStringLiteral("--")) - 1);
        else
            ++figures.listings;
    }
}

Figures flat(const QString &playlist, const QString &log)
{
    QFile::remove(log);
    QElapsedTimer clock;
    clock.start();
    YTChannel channel;
    Figures figures;
    figures.rows = channel.fetch_videos_from_playlist(playlist).value_or(VideoList()).size();
    figures.ms = clock.elapsed();
    countRuns(log, figures);
    return figures;
}

// The way playlists used to be listed: the listing, then every address through the probe.
Figures perVideo(const QString &playlist, const QString &log)
{
    QFile::remove(log);
    QElapsedTimer clock;
    clock.start();
    Figures figures;
    QStringList addresses;
    for (const std::optional<QString> &address : PlaylistReader(playlist).read(false).entries) {
        if (address)
            addresses.append(*address);
    }
    VideoProbe::metadata(addresses, [&figures](int, const std::optional<JsonFields::Json> &info, const QString &) {
        figures.rows += info ? 1 : 0;
    });
    figures.ms = clock.elapsed();
    countRuns(log, figures);
    return figures;
}

void print(const char *way, const Figures &figures)
{
    const int requests = figures.listings + figures.extractions;
    std::printf("  %-10s %5lld rows  %3d yt-dlp runs  %5d service requests  %8.2f s to the last row", way,
        qlonglong(figures.rows), figures.runs, requests, figures.ms / 1000.0);
    if (figures.extractions > 0)
        std::printf("  (a guest's extractions alone: %.1f h)", figures.extractions / GUEST_EXTRACTIONS_PER_HOUR);
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.append(QByteArray(argv[i]).toInt());
    if (counts.isEmpty())
        counts = {200, 5000};

    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("runs.log"));
    qputenv("FAKE_YTDLP_LOG", log.toLocal8Bit());
    YtDlp::setProgramOverride(QStringLiteral(VELMORA_TEST_FIXTURES "/fake-yt-dlp"));

    bool same = true;
    for (const int count : counts) {
        const QString playlist = QStringLiteral("https://www.youtube.com/playlist?list=PLmany%1").arg(count);
        const Figures now = flat(playlist, log);
        const Figures before = perVideo(playlist, log);
        std::printf("playlist of %d videos\n", count);
        print("flat", now);
        print("per video", before);
        same = same && now.rows == count && before.rows == count;
    }
    return same ? 0 : 1;
}
