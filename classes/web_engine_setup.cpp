// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_engine_setup.h"

#include <QCoreApplication>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Sets process-wide options for Qt WebEngine. Call it before the application object is created,
// since the OpenGL sharing attribute has no effect later.
void prepareWebEngine()
{
#ifdef Q_OS_UNIX
    // Chromium refuses to start as root with its sandbox on; a value already set is kept.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fprintf(stdout, "Running as root: the login window's browser runs without its sandbox.\n");
        std::fflush(stdout);
    }
#endif
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
