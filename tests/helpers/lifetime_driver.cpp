// SPDX-License-Identifier: GPL-3.0-or-later
// Velmora's process without its window, for the tests of how it ends: it starts the guard and the
// signal hand-over as main() does, runs real downloads until its event loop ends, then tears down
// as the window does (every job stopped, every thread waited for).
//   lifetime_driver busy <server> <directory>
//       a download job of a throttled file, and a yt-dlp run that has ffmpeg fetch another
//       throttled file (a long ffmpeg, yt-dlp's child, silent as a merge is); runs until a signal
//   lifetime_driver complete <server> <directory>
//       a download job of a short clip; ends by itself once it is done
// <server> is the fixture server's "http://127.0.0.1:<port>". Prints "GUARD <pid>" first and
// "ENDED <completed> <failed>" when its event loop has ended.
#include "core/account/login_state.h"
#include "core/download/download_queue.h"
#include "core/process/child_guard.h"
#include "core/process/termination_signals.h"
#include "core/process/ytdlp.h"
#include "download_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <cstdio>
#include <memory>

namespace {

// Slow enough that neither run ends by itself while a test looks at it.
const QString SLOW = QStringLiteral("/slow/20000/big.mp4");

} // namespace

int main(int argc, char *argv[])
{
    ChildGuard::start();
    QCoreApplication app(argc, argv);
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, &app, [] { QCoreApplication::quit(); });

    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return 2;
    const QString &mode = arguments.at(1);
    const QString &server = arguments.at(2);
    const QString &directory = arguments.at(3);
    std::printf("GUARD %lld\n", static_cast<long long>(ChildGuard::guardProcessId()));
    std::fflush(stdout);

    LoginState login;
    DownloadQueue queue(&login);
    const auto settings = std::make_shared<const SettingsRecord>(jobSettings(directory));
    int completed = 0;
    int failed = 0;
    QObject::connect(&queue, &DownloadQueue::batchFinished, &app, [&](int done, int notDone) {
        completed = done;
        failed = notDone;
        if (mode == QLatin1String("complete"))
            QCoreApplication::quit();
    });

    std::unique_ptr<QThread> ffmpegRun;
    if (mode == QLatin1String("busy")) {
        queue.enqueue(server + SLOW, 0, QStringLiteral("Downloaded by yt-dlp"), settings);
        const QString output = QDir(directory).filePath(QStringLiteral("fetched-by-ffmpeg.%(ext)s"));
        ffmpegRun.reset(QThread::create([server, output] {
            YtDlp::run({QStringLiteral("--quiet"), QStringLiteral("--downloader"), QStringLiteral("ffmpeg"),
                           QStringLiteral("--downloader-args"), QStringLiteral("ffmpeg:-nostats -loglevel error"),
                           QStringLiteral("-o"), output},
                {server + SLOW});
        }));
        ffmpegRun->start();
    } else if (mode == QLatin1String("complete")) {
        queue.enqueue(server + QStringLiteral("/clip.mp4"), 0, QStringLiteral("Short clip"), settings);
    } else {
        return 2;
    }

    const int code = app.exec();
    if (ffmpegRun) {
        ffmpegRun->requestInterruption();
        ffmpegRun->wait();
    }
    queue.stopAll();
    std::printf("ENDED %d %d\n", completed, failed);
    std::fflush(stdout);
    return code;
}
