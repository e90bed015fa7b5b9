// SPDX-License-Identifier: GPL-3.0-or-later
// Lists a local playlist of N videos (default 100) twice: as the catalogue does it (one listing
// run and one metadata run for all videos), and with one yt-dlp process per video. Prints the
// wall time and the number of yt-dlp processes of each, and their ratios.
//   bench_playlist_listing [N]
#include "YTChannel.h"
#include "core/catalogue/playlist_reader.h"
#include "core/process/ytdlp.h"
#include "validators.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct Figures
{
    VideoList videos;
    qint64 ms = 0;
    int processes = 0;
};

// The wrapper script ends each entry with a newline, so newlines equal starts. A log that can't be
// opened counts as 0, which is also the case when no process ran, because both modes delete it
// first.
int countRuns(const QString &log)
{
    QFile file(log);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
}

// The real yt-dlp behind a wrapper that writes one line per start.
QString countingWrapper(const QTemporaryDir &dir, const QString &log)
{
    const QString path = dir.filePath(QStringLiteral("yt-dlp"));
    QFile script(path);
    script.open(QIODevice::WriteOnly);
    // The script's own directory isn't added to PATH, so the inner yt-dlp resolves to the
    // installed one and not to the wrapper. "$@" passes the arguments on unchanged, and exec
    // replaces the shell, so the caller sees yt-dlp's own exit status.
    script.write("#!/bin/sh\necho run >> '" + log.toUtf8() + "'\nexec yt-dlp \"$@\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    return path;
}

// Deleting the log first limits the count to this mode's starts, and the clock is read before the
// log so that counting isn't timed. A failed fetch becomes an empty list, which main's final check
// turns into a failing exit code.
Figures batched(const QString &feed, const QString &log)
{
    QFile::remove(log);
    QElapsedTimer clock;
    clock.start();
    YTChannel channel;
    Figures figures;
    figures.videos = channel.fetch_videos_from_playlist(feed).value_or(VideoList());
    figures.ms = clock.elapsed();
    figures.processes = countRuns(log);
    return figures;
}

// The existence test, the listing, then one information run per video.
Figures perVideo(const QString &feed, const QString &log)
{
    QFile::remove(log);
    QElapsedTimer clock;
    clock.start();
    YTChannel channel;
    Figures figures;
    if (YouTubeURLValidator::playlist_exists(feed)) {
        const PlaylistListing listing = PlaylistReader(feed).read(false);
        for (const std::optional<QString> &address : listing.entries) {
            if (!address)
                continue;
            // A video whose metadata can't be read is left out, so the list may be shorter than
            // the listing and then differs from the batched one.
            if (const std::optional<VideoEntry> entry = channel.retrieve_video_metadata(*address))
                figures.videos.append(*entry);
        }
    }
    figures.ms = clock.elapsed();
    figures.processes = countRuns(log);
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 100;

    QProcess server;
    server.start(QStringLiteral("python3"),
        {QStringLiteral(VELMORA_TEST_FIXTURES "/media_server.py"), QStringLiteral("--media"),
            QStringLiteral(VELMORA_TEST_MEDIA), QStringLiteral("--idle"), QStringLiteral("600")});
    // Output may arrive in pieces, so this waits for a whole line, and stops when 20 seconds pass
    // without output or the server exits.
    while (!server.canReadLine() && server.waitForReadyRead(20000)) { }
    const QByteArray portLine = server.readLine().trimmed();
    if (!portLine.startsWith("PORT ")) {
        std::fprintf(stderr, "the fixture server did not start (run the test-media build first)\n");
        return 1;
    }
    const QString base = QStringLiteral("http://127.0.0.1:") + QString::fromLatin1(portLine.mid(5));
    QString feed = base + QStringLiteral("/feed.rss?");
    // Every entry ends in "&", so the next one, or the closing list parameter, can be appended
    // directly. The padded number makes each address distinct: Video_001, Video_002.
    for (int i = 1; i <= count; ++i)
        feed += QStringLiteral("e=/named/clip.mp4/Video_%1.mp4&").arg(i, 3, 10, QLatin1Char('0'));
    feed += QStringLiteral("list=PLbench");

    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("runs.log"));
    // The override must be in place before either mode runs, or its yt-dlp starts would go
    // uncounted.
    YtDlp::setProgramOverride(countingWrapper(dir, log));

    const Figures one = batched(feed, log);
    const Figures each = perVideo(feed, log);
    server.kill();
    server.waitForFinished(3000);

    std::printf("playlist of %d local videos\n", count);
    std::printf("  batched:   %3lld entries  %8.2f s  %4d yt-dlp processes\n", qlonglong(one.videos.size()),
        one.ms / 1000.0, one.processes);
    std::printf("  per video: %3lld entries  %8.2f s  %4d yt-dlp processes\n", qlonglong(each.videos.size()),
        each.ms / 1000.0, each.processes);
    std::printf("  same entries: %s\n", one.videos == each.videos ? "yes" : "NO");
    // Both divisors are checked, since a run under a millisecond or an empty log would give 0.
    if (one.ms > 0 && one.processes > 0)
        std::printf("  ratio per-video / batched: time %.1fx, processes %.1fx\n", double(each.ms) / one.ms,
            double(each.processes) / one.processes);
    // Success needs the same entries in the same order and the full count: two equally empty lists
    // match each other, yet fail for a playlist of 100.
    return one.videos == each.videos && one.videos.size() == count ? 0 : 1;
}
