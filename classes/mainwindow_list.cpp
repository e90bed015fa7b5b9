// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "delegates.h"
#include "settings_manager.h"
#include "ui_form.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>
#include <algorithm>

namespace {

const QString DISABLED_INDICATOR_STYLE = QStringLiteral("QTreeView::indicator:disabled { background-color: gray; }");

} // namespace

void MainWindow::reinit_model()
{
    model->clear();
    if (ui->treeView->model() != model)
        ui->treeView->setModel(model);
    // Every row is one line high. Without this the view measures every row of the list each time
    // it computes its size hint, which for 10,000 rows froze the window for a quarter second.
    ui->treeView->setUniformRowHeights(true);
    if (select_all_checkbox)
        select_all_checkbox->hide();
}

QString MainWindow::list_download_directory() const
{
    return SettingsManager::instance()
        .get_settings()
        .text(QStringLiteral("download_directory"))
        .value_or(QStringLiteral("./"));
}

// The rows come at once; which of them are complete is worked out on a worker thread and shown
// in one step (the model's scanFinished, which fits the list again).
void MainWindow::populate_window_list()
{
    if (select_all_checkbox)
        select_all_checkbox->hide();
    model->setVideos(yt_chan_vids_titles_links, list_download_directory());
    setup_tree_view_delegate();
    fit_list_to_rows();
    update_download_button_state();
}

void MainWindow::fit_list_to_rows()
{
    for (int column = 0; column < ListModel::ColumnCount; ++column)
        ui->treeView->resizeColumnToContents(column);
    if (ui->treeView->styleSheet() != DISABLED_INDICATOR_STYLE)
        ui->treeView->setStyleSheet(DISABLED_INDICATOR_STYLE);
    if (model->rowCount() > 0) {
        select_all_checkbox->show();
        autoAdjustWindowWidth();
    }
}

void MainWindow::setup_tree_view_delegate()
{
    if (!check_box_delegate)
        check_box_delegate = new CheckBoxDelegate(this);
    ui->treeView->setItemDelegateForColumn(0, check_box_delegate);
}

void MainWindow::setup_select_all_checkbox()
{
    select_all_checkbox = new QCheckBox(tr("Select All"), this);
    select_all_checkbox->setObjectName(QStringLiteral("selectAllCheckBox"));
    ui->verticalLayout->addWidget(select_all_checkbox);
    select_all_checkbox->hide();
    connect(select_all_checkbox, &QCheckBox::stateChanged, this, &MainWindow::onSelectAllStateChanged);
}

void MainWindow::onSelectAllStateChanged(int state)
{
    // Rows known to be complete are skipped at once; a video finished since the last rebuild is
    // found on disk by a worker thread and its row unchecked again, so that 100,000 rows do not
    // hold up the window.
    if (state == Qt::Checked)
        model->checkAllOpenRows();
    else
        model->setAllChecked(false, [](int) { return false; });
    update_download_button_state();
}

void MainWindow::update_download_button_state()
{
    ui->downloadSelectedVidsButton->setEnabled(model->hasCheckedRows());
}

void MainWindow::autoAdjustWindowWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const double cap = screen->geometry().width() / 2.0;
    QTreeView *view = ui->treeView;
    int columns = 0;
    for (int column = 0; column < model->columnCount(); ++column)
        columns += view->columnWidth(column);
    // The scroll bar's natural width: its current width is meaningless before it was first laid out.
    const int total = view->viewport()->sizeHint().width() + columns + 3 * view->verticalScrollBar()->sizeHint().width()
        + 2 * view->frameWidth();
    const int width = static_cast<int>(std::min<double>(total, cap));
    resize(std::max(width, minimumSizeHint().width()), height());
}
