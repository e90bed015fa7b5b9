// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "core/account/login_cookie_source.h"
#include "core/download/download_queue.h"
#include "format_dialog.h"
#include "gui/notice_bar.h"
#include "settings_manager.h"
#include "ui_form.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>
#include <QUrl>

// Gives the rows of the list and the File menu their download actions: cancel, pause, resume,
// retry, open, copy and choose a format. A right click builds a menu for one row, whose entries
// call the row methods by index; these turn the index into the video's URL, by which the queue and
// format_choices know it. Menus and dialogs stay open while the list may change, so they hold on
// to the URL and not the row alone. The methods for all downloads wrap the queue call in a
// StateBatch.
void MainWindow::setup_row_actions()
{
    ui->treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->treeView, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        const QModelIndex index = ui->treeView->indexAt(position);
        // A click below the last row hits no video, so no menu opens.
        if (!index.isValid())
            return;
        QMenu *menu = row_context_menu(index.row());
        // The menu has the window as parent and would otherwise stay in memory until the window
        // goes, one more for each right click.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The position is relative to the viewport, not to the view with its header. popup()
        // returns at once, so the list can change while the menu is open.
        menu->popup(ui->treeView->viewport()->mapToGlobal(position));
    });
    auto *cancel = new QShortcut(QKeySequence(Qt::Key_Delete), ui->treeView);
    // Works only while the list itself has the focus, so Delete still erases text in the address
    // field.
    cancel->setContext(Qt::WidgetShortcut);
    connect(cancel, &QShortcut::activated, this, &MainWindow::cancel_selected_rows);

    // Escape stops a listing under way; drops of links anywhere on the window (also on the
    // address field, which would otherwise only insert the text) fetch them.
    auto *stopListing = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(stopListing, &QShortcut::activated, this, &MainWindow::cancel_listing);
    setAcceptDrops(true);
    ui->chanUrlEdit->setAcceptDrops(false);

    cancel_all_action = new QAction(tr("Cancel all downloads"), this);
    cancel_all_action->setObjectName(QStringLiteral("actionCancel_all_downloads"));
    cancel_all_action->setEnabled(false);
    ui->menuFile->insertAction(ui->actionExit, cancel_all_action);
    connect(cancel_all_action, &QAction::triggered, this, &MainWindow::cancel_all_downloads);

    pause_all_action = new QAction(tr("Pause all downloads"), this);
    pause_all_action->setObjectName(QStringLiteral("actionPause_all_downloads"));
    pause_all_action->setEnabled(false);
    ui->menuFile->insertAction(cancel_all_action, pause_all_action);
    connect(pause_all_action, &QAction::triggered, this, &MainWindow::pause_all_downloads);
    resume_all_action = new QAction(tr("Resume all downloads"), this);
    resume_all_action->setObjectName(QStringLiteral("actionResume_all_downloads"));
    resume_all_action->setEnabled(false);
    // Each action goes in before the one named first, so the menu reads Pause, Resume, Cancel,
    // Exit.
    ui->menuFile->insertAction(cancel_all_action, resume_all_action);
    connect(resume_all_action, &QAction::triggered, this, &MainWindow::resume_all_downloads);
}

QMenu *MainWindow::row_context_menu(int row)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("rowContextMenu"));
    const QString url = model->url(row);
    const RowState state = model->state(url);
    // The captures by reference serve only while this method runs. The inner lambda runs later, on
    // a click, and so copies row, url and action.
    const auto add = [&](const QString &text, void (MainWindow::*action)(int)) {
        connect(menu->addAction(text), &QAction::triggered, this, [this, row, url, action] {
            // The list may have been rebuilt while the menu was open: act on the video, not the index.
            if (row < model->rowCount() && model->url(row) == url)
                (this->*action)(row);
        });
    };
    // Paused is asked before active, so a job for which both hold is offered Resume and not Pause.
    if (download_queue->isPaused(url)) {
        add(tr("Resume"), &MainWindow::resume_row);
        add(tr("Cancel"), &MainWindow::cancel_row);
    } else if (download_queue->isActive(url)) {
        add(tr("Pause"), &MainWindow::pause_row);
        add(tr("Cancel"), &MainWindow::cancel_row);
    } else if (state.stage == RowState::Stage::Failed || state.stage == RowState::Stage::Cancelled)
        add(tr("Retry"), &MainWindow::retry_row);
    // Both are needed: a row can count as complete without a known path, and then there is nothing
    // to open.
    if (model->isComplete(row) && !row_file(row).isEmpty()) {
        add(tr("Open file"), &MainWindow::open_row_file);
        add(tr("Show in folder"), &MainWindow::show_row_in_folder);
    }
    add(tr("Copy link"), &MainWindow::copy_row_link);
    // A choice while it downloads would apply only to a later download: offered between them.
    if (!download_queue->isActive(url))
        add(tr("Choose format…"), &MainWindow::choose_row_format);
    return menu;
}

void MainWindow::cancel_row(int row)
{
    download_queue->cancel(model->url(row));
}

void MainWindow::pause_row(int row)
{
    download_queue->pause(model->url(row));
}

void MainWindow::resume_row(int row)
{
    download_queue->resume(model->url(row));
}

void MainWindow::retry_row(int row)
{
    // Copies the settings as they are now, not as they were at the failed attempt. The copy is
    // const, so later edits in the settings do not reach it.
    const auto settings = std::make_shared<const SettingsRecord>(SettingsManager::instance().get_settings());
    queue_row(row, settings);
}

QString MainWindow::row_file(int row) const
{
    // By the path the list's search gave this row's video: videos that share a title have paths
    // of their own, so no other video's file is taken for this one.
    return model->downloadedFile(row);
}

void MainWindow::open_row_file(int row)
{
    const QString file = row_file(row);
    if (!file.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void MainWindow::show_row_in_folder(int row)
{
    const QString file = row_file(row);
    // Opens the folder that holds the file: for /videos/a.mp4 that is /videos.
    if (!file.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
}

void MainWindow::copy_row_link(int row)
{
    QGuiApplication::clipboard()->setText(model->url(row));
}

void MainWindow::choose_row_format(int row)
{
    const QString url = model->url(row);
    const SettingsRecord settings = SettingsManager::instance().get_settings();
    const AccountCookies cookies(CookieSource::fromSettings(settings), login_state->snapshot());
    const auto current = format_choices.constFind(url);
    // A video without an entry in format_choices passes nullopt, which is distinct from any chosen
    // format.
    auto *dialog = new FormatDialog(url, model->title(row), cookies, settings,
        current == format_choices.cend() ? std::nullopt : std::optional<VideoFormat>(*current), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Captures the URL, since the row may belong to another video by the time a format is chosen.
    connect(dialog, &FormatDialog::chosen, this,
        [this, url](const std::optional<VideoFormat> &format) { set_row_format(url, format); });
    dialog->open();
}

// No format means the choice is withdrawn: the entry is removed and the row's note becomes empty.
void MainWindow::set_row_format(const QString &url, const std::optional<VideoFormat> &format)
{
    if (format)
        format_choices.insert(url, *format);
    else
        format_choices.remove(url);
    model->setFormatNote(url, format ? tr("Format chosen: %1").arg(format->summary()) : QString());
}

void MainWindow::cancel_selected_rows()
{
    // With nothing selected, the row that has the keyboard focus is taken instead, if there is
    // one.
    QModelIndexList rows = ui->treeView->selectionModel()->selectedRows();
    if (rows.isEmpty() && ui->treeView->currentIndex().isValid())
        rows.append(ui->treeView->currentIndex());
    for (const QModelIndex &index : std::as_const(rows))
        cancel_row(index.row());
}

void MainWindow::cancel_all_downloads()
{
    // Every cancelled row is shown in one repaint.
    const ListModel::StateBatch batch(*model);
    // The batch above has to exist before this call and lasts until the method returns, so it
    // spans every row change made here.
    download_queue->cancelAll();
}

void MainWindow::pause_all_downloads()
{
    const ListModel::StateBatch batch(*model);
    download_queue->pauseAll();
}

void MainWindow::resume_all_downloads()
{
    // The notice of a hold has been answered; any other stays.
    if (download_queue->isHeld()) {
        notice_bar->dismiss();
        // Comes before resumeAll, so that the queue has the account choice of the present settings
        // when jobs start again.
        download_queue->useAccountCookiesOf(SettingsManager::instance().get_settings());
    }
    const ListModel::StateBatch batch(*model);
    download_queue->resumeAll();
}
