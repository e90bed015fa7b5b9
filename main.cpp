// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_paths.h"
#include "mainwindow.h"
#include "web_engine_setup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // yt-dlp's TLS connections trust the bundle shipped beside the executable.
    exportCertificateBundle(applicationDirectory());
    prepareWebEngine();

    QApplication app(argc, argv);
    MainWindow window;
    window.reinit_model();
    window.show();
    window.start_engine_check();
    return app.exec();
}
