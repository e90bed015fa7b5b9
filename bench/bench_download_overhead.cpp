// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own cost on a download: the same local file (served from 127.0.0.1) downloaded by
// yt-dlp alone and by a download job (video mode: format probe + download; audio-only mode: the
// download alone). Prints median wall times and their ratios, and how many times each download
// extracted the video (requests of the address beyond the one that fetches the media).
//   bench_download_overhead [runs] [file]
#include "download_thread.h"
#include "fixture_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// The list is taken by value, so sorting leaves the caller's run order alone. An even count gives
// the upper of the two middle values: with four runs, index 2, the third smallest. An empty list
// gives 0.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// The clock starts before the process does, so the figure includes yt-dlp's own start-up as well
// as the transfer. A failed run is reported on stderr, but its time is still returned and enters
// the median.
double timeYtDlpAlone(const QString &url, const QString &pattern)
{
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    // The user's configuration is ignored, since its options would change what is measured. The
    // "--" ends the options, so the address can't be read as one.
    process.start(QStringLiteral("yt-dlp"),
        {QStringLiteral("--ignore-config"), QStringLiteral("--no-warnings"), QStringLiteral("--quiet"),
            QStringLiteral("-o"), pattern, QStringLiteral("--"), url});
    // -1 waits without limit; the default would give up after 30 seconds, and a large file may
    // take longer.
    process.waitForFinished(-1);
    if (process.exitCode() != 0)
        std::fprintf(stderr, "yt-dlp failed: %s\n", process.readAllStandardError().constData());
    return clock.elapsed() / 1000.0;
}

double timeJob(const QString &url, const QString &title, const SettingsRecord &settings)
{
    QSemaphore permits(4);
    LoginState login;
    DownloadThread job(url, 0, title, &permits, &login, settings);
    bool completed = false;
    QObject::connect(
        &job, &DownloadThread::jobFinished, [&](const DownloadResult &result) { completed = result.completed(); });
    QElapsedTimer clock;
    clock.start();
    job.start();
    job.wait();
    const double seconds = clock.elapsed() / 1000.0;
    if (!completed)
        std::fprintf(stderr, "job did not complete for %s\n", qPrintable(url));
    return seconds;
}

// Requests the server received for the address with the query `?bench=<tag>`.
int requestsOf(const FixtureServer &server, const QString &tag)
{
    const QList<QJsonObject> requests = server.requests();
    return int(std::count_if(requests.cbegin(), requests.cend(), [&tag](const QJsonObject &request) {
        return request.value(QStringLiteral("path")).toString().endsWith(QStringLiteral("?bench=") + tag);
    }));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString file = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("big.mp4");

    const FixtureServer server;
    if (!server.isRunning()) {
        std::fprintf(stderr, "the media server did not start\n");
        return 1;
    }
    const QString url = server.url(QLatin1Char('/') + file);
    const auto tagged = [&url](const QString &tag) { return url + QStringLiteral("?bench=") + tag; };

    QTemporaryDir dir;
    SettingsRecord video;
    video.setText(QStringLiteral("download_directory"), dir.path());
    video.setText(QStringLiteral("preferred_video_quality"), QStringLiteral("1080p (Full HD)"));
    video.setText(QStringLiteral("preferred_video_format"), QStringLiteral("Any"));
    video.setFlag(QStringLiteral("audio_only"), false);
    SettingsRecord audio = video;
    audio.setFlag(QStringLiteral("audio_only"), true);
    audio.setText(QStringLiteral("preferred_audio_format"), QStringLiteral("Any"));

    QList<double> alone, videoJob, audioJob;
    QList<double> aloneExtractions, videoExtractions, audioExtractions;
    // Every download of a plain file fetches the media once from its address; the other requests are
    // extractions. A manifest's media are other addresses (its fragments): each request is one.
    const bool manifest = file.endsWith(QLatin1String(".mpd")) || file.endsWith(QLatin1String(".m3u8"));
    const int mediaFetches = manifest ? 0 : 1;
    const auto extractions = [&](const QString &tag) { return double(requestsOf(server, tag) - mediaFetches); };
    for (int run = 0; run < runs; ++run) {
        const QString n = QString::number(run);
        alone.append(timeYtDlpAlone(tagged(QStringLiteral("alone") + n),
            QDir(dir.path()).filePath(QStringLiteral("alone_%1.%(ext)s").arg(run))));
        aloneExtractions.append(extractions(QStringLiteral("alone") + n));
        videoJob.append(timeJob(tagged(QStringLiteral("video") + n), QStringLiteral("video_%1").arg(run), video));
        videoExtractions.append(extractions(QStringLiteral("video") + n));
        audioJob.append(timeJob(tagged(QStringLiteral("audio") + n), QStringLiteral("audio_%1").arg(run), audio));
        audioExtractions.append(extractions(QStringLiteral("audio") + n));
    }
    const double a = median(alone), v = median(videoJob), o = median(audioJob);
    std::printf("file %s, %d runs, median wall time, extractions per download\n", qPrintable(file), runs);
    std::printf(
        "  yt-dlp alone                        %.3f s               extractions %.0f\n", a, median(aloneExtractions));
    std::printf("  job, video mode (probe + download)  %.3f s   ratio %.2f   extractions %.0f\n", v, v / a,
        median(videoExtractions));
    std::printf("  job, audio-only mode (download)     %.3f s   ratio %.2f   extractions %.0f\n", o, o / a,
        median(audioExtractions));
    return 0;
}
