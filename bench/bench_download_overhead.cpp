// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own cost on a download: the same local file (served from 127.0.0.1) downloaded by
// yt-dlp alone and by a download job (video mode: format probe + download; audio-only mode: the
// download alone). Prints median wall times and their ratios.
//   bench_download_overhead [runs] [file]
#include "download_thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

double timeYtDlpAlone(const QString &url, const QString &pattern)
{
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.start(QStringLiteral("yt-dlp"),
        {QStringLiteral("--ignore-config"), QStringLiteral("--no-warnings"), QStringLiteral("--quiet"),
            QStringLiteral("-o"), pattern, QStringLiteral("--"), url});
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
    QObject::connect(&job, &DownloadThread::downloadCompleteSignal, [&] { completed = true; });
    QElapsedTimer clock;
    clock.start();
    job.start();
    job.wait();
    const double seconds = clock.elapsed() / 1000.0;
    if (!completed)
        std::fprintf(stderr, "job did not complete for %s\n", qPrintable(url));
    return seconds;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString file = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("big.mp4");

    QProcess server;
    server.start(QStringLiteral("python3"),
        {QStringLiteral(VELMORA_TEST_FIXTURES "/media_server.py"), QStringLiteral("--media"),
            QStringLiteral(VELMORA_TEST_MEDIA), QStringLiteral("--idle"), QStringLiteral("120")});
    server.waitForReadyRead(20000);
    const int port = server.readLine().trimmed().mid(5).toInt();
    if (port <= 0) {
        std::fprintf(stderr, "the media server did not start\n");
        return 1;
    }
    const QString url = QStringLiteral("http://127.0.0.1:%1/%2").arg(port).arg(file);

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
    for (int run = 0; run < runs; ++run) {
        alone.append(timeYtDlpAlone(url, QDir(dir.path()).filePath(QStringLiteral("alone_%1.%(ext)s").arg(run))));
        videoJob.append(timeJob(url, QStringLiteral("video_%1").arg(run), video));
        audioJob.append(timeJob(url, QStringLiteral("audio_%1").arg(run), audio));
    }
    const double a = median(alone), v = median(videoJob), o = median(audioJob);
    std::printf("file %s, %d runs, median wall time\n", qPrintable(file), runs);
    std::printf("  yt-dlp alone                        %.3f s\n", a);
    std::printf("  job, video mode (probe + download)  %.3f s   ratio %.2f\n", v, v / a);
    std::printf("  job, audio-only mode (download)     %.3f s   ratio %.2f\n", o, o / a);
    server.kill();
    server.waitForFinished();
    return 0;
}
