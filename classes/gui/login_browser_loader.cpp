// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/login_browser.h"

#include "core/process/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QtGui/qtguiglobal.h>
#if QT_CONFIG(opengl)
#include <QOpenGLContext>
#include <QSurfaceFormat>

// Qt's own setter of the context that every OpenGL context shares with (exported by Qt Gui, not
// declared in its public headers). The web engine renders through a context shared with it.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
#endif

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt warns that an attribute set now should have been set before the application object: here
// that is the point, and the warning would only alarm a user reading the terminal.
void setAttributeLate(Qt::ApplicationAttribute attribute)
{
    previousHandler
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
              if (text.startsWith(QLatin1String("Attribute Qt::")))
                  return;
              if (previousHandler)
                  previousHandler(type, context, text);
          });
    QCoreApplication::setAttribute(attribute);
    qInstallMessageHandler(previousHandler);
}

// What the application object does at its start when told that contexts are shared, done instead
// when the web engine is about to be loaded: at every start it would load the system's OpenGL
// (with a software renderer, tens of MiB) for a browser that most users never open.
void shareOpenGLContexts()
{
    setAttributeLate(Qt::AA_ShareOpenGLContexts);
#if QT_CONFIG(opengl)
    if (QOpenGLContext::globalShareContext())
        return;
    auto *context = new QOpenGLContext; // lives as long as the process, as Qt's own would
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
#endif
}

// The library is looked for beside the program only: what lies there is as trusted as the
// program itself, unlike a search path.
LoginBrowserFactory loadFactory(QString *error)
{
    static LoginBrowserFactory factory = nullptr;
    static QString failure;
    if (!factory && failure.isEmpty()) {
        shareOpenGLContexts();
        // Never unloaded: the browsers it makes, and their widgets, run its code until the end.
        auto *library
            = new QLibrary(QDir(applicationDirectory()).filePath(QStringLiteral("plugins/velmora_login_browser")));
        factory = reinterpret_cast<LoginBrowserFactory>(library->resolve(LOGIN_BROWSER_FACTORY));
        if (!factory)
            failure = library->errorString();
    }
    if (!factory && error)
        *error = failure;
    return factory;
}

} // namespace

LoginBrowser *createLoginBrowser(const LoginBrowser::Setup &setup, QWidget *parent, QString *error)
{
    const LoginBrowserFactory factory = loadFactory(error);
    return factory ? factory(setup, parent) : nullptr;
}
