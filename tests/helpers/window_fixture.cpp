// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include "settings_manager.h"

#include <QStandardItemModel>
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
        rows.append({window.model->item(row, 1)->text(), window.model->item(row, 2)->text()});
    return rows;
}
