// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include "settings_manager.h"

#include <QTest>

std::unique_ptr<MainWindow> openMainWindow(const QString &downloadDirectory)
{
    SettingsManager::instance().get_settings().setText(QStringLiteral("download_directory"), downloadDirectory);
    auto window = std::make_unique<MainWindow>();
    window->reinit_model();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the main window was not exposed");
    return window;
}

VideoList listedRows(const MainWindow &window)
{
    VideoList rows;
    for (int row = 0; row < window.model->rowCount(); ++row)
        rows.append({window.model->title(row), window.model->url(row)});
    return rows;
}

void waitForListScan(const MainWindow &window)
{
    if (!QTest::qWaitFor([&] { return !window.model->isScanning(); }, 60000))
        qWarning("the list's completion search did not finish");
}

QString cellText(const MainWindow &window, int row, int column)
{
    return window.model->index(row, column).data().toString();
}
