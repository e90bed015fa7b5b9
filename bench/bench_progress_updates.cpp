// SPDX-License-Identifier: GPL-3.0-or-later
// GUI-thread cost of progress reports: 10,000 payloads into a list of 10,000 rows (one per row),
// through the download queue's signal as a job's reports reach the window, with the view shown
// and repainted every 100 payloads. Prints the time per payload. Runs offscreen with a temporary
// HOME.
//   bench_progress_updates [rows]
#include "core/download/download_queue.h"
#include "download_thread.h"
#include "gui/web_engine_setup.h"
#include "mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    QDir(home.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(
        home.path() + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", (home.path() + QStringLiteral("/run")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareWebEngine();
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;

    VideoList videos;
    for (int i = 0; i < rows; ++i)
        videos.append({QStringLiteral("Video %1").arg(i),
            QStringLiteral("https://www.youtube.com/watch?v=v%1").arg(i, 10, 10, QLatin1Char('0'))});
    MainWindow window;
    auto *model = window.findChild<ListModel *>();
    auto *queue = window.findChild<DownloadQueue *>();
    QElapsedTimer clock;
    clock.start();
    window.handle_video_list(videos);
    const double rebuildMs = clock.nsecsElapsed() / 1e6;
    // A press with nothing checked starts no job; it puts the progress bars in place.
    window.dl_vids();
    window.show();
    QApplication::processEvents();

    // Each payload as a job's report reaches the window: through the queue, to its video's rows.
    const auto feed = [&] {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < rows; ++i) {
            ProgressPayload payload;
            payload.index = QString::number(i);
            payload.progress = QStringLiteral("%1 %").arg(DownloadThread::format_number((i % 1000) / 10.0));
            emit queue->jobProgress(videos.at(i).url, payload);
            if (i % 100 == 99)
                QApplication::processEvents();
        }
        QApplication::processEvents();
        return timer.nsecsElapsed() / 1e3 / rows;
    };
    const double wired = feed();
    // The same without the "Download" rule (which now only reads the model's count of check marks).
    QObject::disconnect(model, &ListModel::checksChanged, &window, &MainWindow::update_download_button_state);
    const double withoutRule = feed();
    std::printf("%d rows (list rebuild %.0f ms)\n", model->rowCount(), rebuildMs);
    std::printf("  as wired (queue to the video's rows)     %.1f us per payload\n", wired);
    std::printf("  as wired, without the Download rule      %.1f us per payload\n", withoutRule);
    return 0;
}
