// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "ui_form.h"

#include <QCheckBox>
#include <QStandardItemModel>

void MainWindow::reinit_model()
{
    model->clear();
    root_item = model->invisibleRootItem();
    model->setHorizontalHeaderLabels({QStringLiteral("Download?"), QStringLiteral("Title"), QStringLiteral("Link"),
                                      QStringLiteral("Progress")});
    ui->treeView->setModel(model);
    if (select_all_checkbox)
        select_all_checkbox->hide();
}

void MainWindow::populate_window_list() {}
void MainWindow::setup_tree_view_delegate() {}

void MainWindow::setup_select_all_checkbox()
{
    select_all_checkbox = new QCheckBox(QStringLiteral("Select All"), this);
    ui->verticalLayout->addWidget(select_all_checkbox);
    select_all_checkbox->hide();
}

void MainWindow::onSelectAllStateChanged(int) {}

void MainWindow::update_download_button_state()
{
    ui->downloadSelectedVidsButton->setEnabled(false);
}

void MainWindow::autoAdjustWindowWidth() {}
