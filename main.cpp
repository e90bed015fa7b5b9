// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_paths.h"
#include "mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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
    // The downloader's TLS connections trust the bundle shipped beside the executable. A missing
    // bundle leaves the variable alone: pointing it at nothing would break every connection.
    const QString bundle = QDir(applicationDirectory()).filePath(QStringLiteral("cacert.pem"));
    if (QFile::exists(bundle))
        qputenv("SSL_CERT_FILE", QFile::encodeName(bundle));

    allowWebEngineAsRoot();
    // Qt WebEngine shares OpenGL contexts with the widgets; this must be set before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    MainWindow window;
    window.reinit_model();
    window.show();
    return app.exec();
}
