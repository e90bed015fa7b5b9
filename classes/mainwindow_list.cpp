// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "completion_index.h"
#include "delegates.h"
#include "download_naming.h"
#include "download_thread.h"
#include "settings_manager.h"
#include "ui_form.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>
#include <algorithm>

namespace {

const QString DISABLED_INDICATOR_STYLE = QStringLiteral("QTreeView::indicator:disabled { background-color: gray; }");

// Greys a row whose file is complete: its box can no longer be checked and its progress cell
// says so.
void markComplete(QStandardItem *check, QStandardItem *title, QStandardItem *link, QStandardItem *progress)
{
    check->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserTristate);
    const QBrush grey(QColor(QStringLiteral("grey")));
    for (QStandardItem *item : {check, title, link})
        item->setForeground(grey);
    progress->setText(QStringLiteral("Complete"));
}

} // namespace

void MainWindow::reinit_model()
{
    model->clear();
    root_item = model->invisibleRootItem();
    model->setHorizontalHeaderLabels(
        {QStringLiteral("Download?"), QStringLiteral("Title"), QStringLiteral("Link"), QStringLiteral("Progress")});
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

void MainWindow::populate_window_list()
{
    reinit_model();
    const QString directory = list_download_directory();
    // One listing of the download directory decides every row.
    CompletionIndex completion;
    const QStringList names = DownloadNaming::fileNames(yt_chan_vids_titles_links);
    dl_url_paths.clear();
    for (qsizetype row = 0; row < yt_chan_vids_titles_links.size(); ++row) {
        const VideoEntry &entry = yt_chan_vids_titles_links.at(row);
        auto *check = new QStandardItem;
        check->setCheckable(true);
        auto *title = new QStandardItem(entry.title);
        auto *link = new QStandardItem(entry.url);
        auto *progress = new QStandardItem;

        const QString path = CompletionIndex::joinPath(directory, names.at(row));
        if (completion.isComplete(path)) {
            markComplete(check, title, link, progress);
            progress->setToolTip(download_notes.value(entry.url));
        }
        root_item->appendRow({check, title, link, progress});
        dl_path_correspondences.insert(entry.title, path);
        dl_url_paths.insert(entry.url, path);
    }

    setup_tree_view_delegate();
    for (int column = 0; column < 4; ++column)
        ui->treeView->resizeColumnToContents(column);
    if (ui->treeView->styleSheet() != DISABLED_INDICATOR_STYLE)
        ui->treeView->setStyleSheet(DISABLED_INDICATOR_STYLE);
    update_download_button_state();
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
    select_all_checkbox = new QCheckBox(QStringLiteral("Select All"), this);
    ui->verticalLayout->addWidget(select_all_checkbox);
    select_all_checkbox->hide();
    connect(select_all_checkbox, &QCheckBox::stateChanged, this, &MainWindow::onSelectAllStateChanged);
}

void MainWindow::onSelectAllStateChanged(int state)
{
    const bool checked = state == Qt::Checked;
    // Rows are skipped by what lies on disk now, not by their grey marking: a download that
    // finished since the last rebuild is skipped too.
    CompletionIndex completion;
    select_all_running = true;
    for (int row = 0; row < model->rowCount(); ++row) {
        const auto path = dl_url_paths.constFind(model->item(row, 2)->text());
        if (path != dl_url_paths.cend() && completion.isComplete(*path))
            continue;
        QStandardItem *check = model->item(row, 0);
        check->setData(checked, Qt::EditRole);
        check->setData(checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    select_all_running = false;
    update_download_button_state();
}

void MainWindow::update_download_button_state()
{
    if (select_all_running)
        return;
    ui->downloadSelectedVidsButton->setEnabled(false);
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->item(row, 0)->checkState() == Qt::Checked) {
            ui->downloadSelectedVidsButton->setEnabled(true);
            return;
        }
    }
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
