// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "constants.h"
#include "core/engine/engine_status.h"
#include "gui/fixed_placement.h"
#include "ui_about.h"

#include <QDesktopServices>
#include <QDialog>
#include <QUrl>

void MainWindow::setup_about_dialog()
{
    about_dialog = std::make_unique<QDialog>();
    about_ui = std::make_unique<Ui_aboutDialog>();
    about_ui->setupUi(about_dialog.get());
    mirrorFixedPlacement(about_dialog.get());
}

void MainWindow::show_about_dialog()
{
    about_ui->aboutLabel->setOpenExternalLinks(true);
    // What is known now, never waiting for a check: one that ends while the dialog is open
    // updates it (show_engine_state).
    const std::optional<EngineState> engine = EngineStatus::known();
    if (!engine && !engine_probe)
        start_engine_check();
    about_ui->engineLabel->setText(about_engine_text(engine));
    // Connected once, however often the dialog is shown.
    connect(about_ui->aboutOkButton, &QPushButton::clicked, about_dialog.get(), &QDialog::accept, Qt::UniqueConnection);
    about_dialog->exec();
}

void MainWindow::open_donate_url()
{
    QDesktopServices::openUrl(QUrl(DONATE_URL));
}
