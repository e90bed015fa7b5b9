// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_paths.h"
#include "mainwindow.h"

#include <QApplication>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// The login window's browser (Chromium) refuses to start with its sandbox as root. Only then is
// the sandbox turned off, so that the application still works there; other users keep it.
static void allowWebEngineAsRoot()
{
#ifdef Q_OS_UNIX
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fprintf(stdout, "Running as root: the login window's browser runs without its sandbox.\n");
        std::fflush(stdout);
    }
#endif
}

int main(int argc, char *argv[])
{
    // yt-dlp's TLS connections trust the bundle shipped beside the executable.
    exportCertificateBundle(applicationDirectory());

    allowWebEngineAsRoot();
    // Qt WebEngine shares OpenGL contexts with the widgets; this must be set before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    MainWindow window;
    window.reinit_model();
    window.show();
    return app.exec();
}
