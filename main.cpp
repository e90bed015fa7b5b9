// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/app_paths.h"
#include "core/process/child_guard.h"
#include "core/process/diagnostics.h"
#include "core/process/termination_signals.h"
#include "core/text/display_language.h"
#include "gui/web_engine_setup.h"
#include "mainwindow.h"
#include "settings_manager.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace {

QString describeWindowIcon(const QIcon &icon)
{
    const QSize size = icon.availableSizes().value(0);
    if (icon.pixmap(size).isNull())
        return QStringLiteral("none");
    const QString path = QDir(applicationDirectory()).filePath(QStringLiteral("icon.png"));
    return QStringLiteral("%1 %2x%3").arg(path).arg(size.width()).arg(size.height());
}

// With VELMORA_STARTUP_CHECK set, the program reports where it found the files shipped beside it, once its
// window is shown and has its icon, and quits: a check of an installation, used by the install test.
void reportStartupCheck(const MainWindow &window, bool bundleExported, const QString &language)
{
    printDiagnostic(QStringLiteral("startup check: language %1 %2")
            .arg(language, window.layoutDirection() == Qt::RightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR")));
    const QString qtCatalogue = DisplayLanguage::qtCatalogueFile();
    printDiagnostic(QStringLiteral("startup check: Qt catalogue ")
        + (qtCatalogue.isEmpty() ? QStringLiteral("none") : QDir::toNativeSeparators(qtCatalogue)));
    printDiagnostic(QStringLiteral("startup check: window icon ") + describeWindowIcon(window.windowIcon()));
    printDiagnostic(QStringLiteral("startup check: certificate bundle ")
        + (bundleExported ? qEnvironmentVariable("SSL_CERT_FILE") : QStringLiteral("none")));
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char *argv[])
{
    // First, while the process has only this thread: the guard that ends the programs Velmora
    // starts, should Velmora be killed or crash, is a fork of it.
    ChildGuard::start();
    // yt-dlp's TLS connections trust the bundle shipped beside the executable.
    const bool bundleExported = exportCertificateBundle(applicationDirectory());
    prepareWebEngine();
    quietToolkitLogging();

    QApplication app(argc, argv);
    // kill, Ctrl-C and a logout end Velmora as its Exit action does: the window's teardown stops
    // the downloads and listings and their programs, and the process exits with 0.
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, &app, [] { QApplication::quit(); });
    // Docks and task bars match the window to the installed velmora.desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    const QString language = DisplayLanguage::resolve(
        SettingsManager::instance().get_settings().text(DisplayLanguage::SETTING_KEY, DisplayLanguage::SYSTEM));
    DisplayLanguage::install(language);
    MainWindow window;
    window.reinit_model();
    window.show();
    window.start_engine_check();
    if (qEnvironmentVariableIsSet("VELMORA_STARTUP_CHECK"))
        QObject::connect(&window, &MainWindow::start_finished_signal, &window,
            [&window, bundleExported, language] { reportStartupCheck(window, bundleExported, language); });
    return app.exec();
}
