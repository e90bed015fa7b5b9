// SPDX-License-Identifier: GPL-3.0-or-later
// GUI-thread cost of progress reports: 10,000 payloads into a list of 10,000 rows (one per row),
// through the window's handler as a job's reports reach it, with the view shown and repainted
// every 100 payloads. Prints the time per payload. Runs offscreen with a temporary HOME.
//   bench_progress_updates [rows]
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

    MainWindow window;
    for (int i = 0; i < rows; ++i)
        window.yt_chan_vids_titles_links.append({QStringLiteral("Video %1").arg(i),
            QStringLiteral("https://www.youtube.com/watch?v=v%1").arg(i, 10, 10, QLatin1Char('0'))});
    QElapsedTimer clock;
    clock.start();
    window.populate_window_list();
    const double rebuildMs = clock.nsecsElapsed() / 1e6;
    window.setup_progress_delegate();
    window.show();
    QApplication::processEvents();

    const auto feed = [&](bool throughIdentityCheck) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < rows; ++i) {
            ProgressPayload payload;
            payload.index = QString::number(i);
            payload.progress = QStringLiteral("%1 %").arg(DownloadThread::format_number((i % 1000) / 10.0));
            if (throughIdentityCheck)
                window.on_download_progress(window.yt_chan_vids_titles_links.at(i).url, payload);
            else
                window.update_progress(payload);
            if (i % 100 == 99)
                QApplication::processEvents();
        }
        QApplication::processEvents();
        return timer.nsecsElapsed() / 1e3 / rows;
    };
    const double direct = feed(false);
    const double checked = feed(true);
    // The same without the "Download" rule (which now only reads the model's count of check marks).
    QObject::disconnect(window.model, &ListModel::checksChanged, &window, &MainWindow::update_download_button_state);
    const double withoutRule = feed(true);
    std::printf("%d rows (list rebuild %.0f ms)\n", window.model->rowCount(), rebuildMs);
    std::printf("  update_progress                         %.1f us per payload\n", direct);
    std::printf("  with the row identity check (as wired)   %.1f us per payload\n", checked);
    std::printf("  as wired, without the Download rule      %.1f us per payload\n", withoutRule);
    return 0;
}
