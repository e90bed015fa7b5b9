// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/web_engine_setup.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

void prepareWebEngine()
{
#ifdef Q_OS_UNIX
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fprintf(stdout, "Running as root: the login window's browser runs without its sandbox.\n");
        std::fflush(stdout);
    }
#endif
}

void quietToolkitLogging()
{
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES") || qEnvironmentVariableIsSet("QT_LOGGING_CONF"))
        return;
    // The web engine prints its whole graphics set-up at info level when it starts, and the sign-in
    // page's script messages go to the "js" category: neither means anything to a user.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false\njs=false"));
}
