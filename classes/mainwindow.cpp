// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "core/account/cookie_copy.h"
#include "core/catalogue/format_probe_job.h"
#include "core/download/download_queue.h"
#include "core/download/speed_limit.h"
#include "core/engine/engine_status.h"
#include "core/engine/engine_update_controller.h"
#include "core/process/app_paths.h"
#include "core/process/network_proxy.h"
#include "core/process/program_runner.h"
#include "get_list_thread.h"
#include "gui/button_text_fit.h"
#include "settings.h"
#include "settings_manager.h"
#include "ui_about.h"
#include "ui_form.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

// The built-in images are registered as soon as this code is loaded, before any window exists.
static void registerBuiltInImages()
{
    Q_INIT_RESOURCE(resources);
}
namespace {
const bool builtInImagesRegistered = (registerBuiltInImages(), true);
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    init_styles();
    set_icon();
    setup_ui();
    // Once the form has given the window its size.
    center_on_screen();
    setup_about_dialog();
    setup_engine();
    init_download_structs();
    setup_download_history();
    connect_signals();
    initialize_settings();
    setup_clipboard_paste();
    setup_select_all_checkbox();
    initialize_youtube_login();
}

// Closing waits for every worker, and none keeps it long: each is asked to stop first, so that
// they all wind down together, and the programs they run are killed at once with their whole
// process groups (what a download has written stays, and is resumed later).
MainWindow::~MainWindow()
{
    const ProgramRun::ImmediateStops immediateStops;
    ask_workers_to_stop();
    stop_download_jobs();
    stop_list_jobs();
    stop_engine_check();
    // Format probes are their dialogs' and go with them, once they have ended.
    for (FormatProbeJob *probe : findChildren<FormatProbeJob *>())
        probe->wait();
    engine_updates->stop();
    // The login window's web page must go before the web engine profile, which ends with the application.
    destroy_youtube_login_dialog();
}

void MainWindow::ask_workers_to_stop()
{
    if (engine_probe)
        engine_probe->requestInterruption();
    for (GetListThread *job : std::as_const(list_jobs))
        job->requestInterruption();
    for (FormatProbeJob *probe : findChildren<FormatProbeJob *>())
        probe->stop();
}

// Backgrounds come from the desktop's palette together with their text colours, so that the
// window reads as well on a dark theme as on a light one; only the buttons keep a fixed colour
// pair of their own.
void MainWindow::init_styles()
{
    setStyleSheet(QStringLiteral(
        "* { font-family: \"Arial\"; font-size: 12pt; }\n"
        "MainWindow { background-color: palette(window); color: palette(window-text); border-radius: 10px;"
        " font-family: Arial; font-size: 14pt; }\n"
        "QLabel { font-family: Arial; font-size: 14pt; }\n"
        "QLineEdit, QComboBox { border: 1px solid #A0A0A0; padding: 4px; border-radius: 4px; }\n"
        "QGroupBox { border: 1px solid #d3d3d3; padding: 10px; margin-top: 10px; border-radius: 5px; }\n"
        "QPushButton { background-color: #0066ff; color: white; border-radius: 4px; padding: 6px 12px; }\n"
        "QPushButton:hover { background-color: #0000b3; }\n"
        "QTreeView { border: 1px solid #A0A0A0; padding: 4px; background-color: palette(base);"
        " color: palette(text); }\n"
        "QTreeView::item { padding: 5px; }\n"
        "QTreeView::item:selected { background-color: palette(highlight); color: palette(highlighted-text); }\n"));
}

void MainWindow::set_icon()
{
    // Given once the window is on screen (finish_start): the icon is a large picture, decoded and
    // handed to the window system whole, and the first paint need not wait for it.
    window_icon_path = QDir(applicationDirectory()).filePath(QStringLiteral("icon.png"));
}

void MainWindow::set_action_icons()
{
    // The first look-up in the desktop's icon theme reads the theme's index, which costs more than
    // building the rest of the window; the menus are closed until the user opens one, and the
    // address field's clear button (the theme's "edit-clear") shows only once there is text.
    ui->chanUrlEdit->setClearButtonEnabled(true);
    // Decoding even the built-in picture costs a tenth of the window's start.
    ui->actionYoutube_login->setIcon(QIcon(QStringLiteral(":/images/youtube-icon.png")));
    const std::pair<QAction *, const char *> themed[] = {{ui->actionSettings, "preferences-desktop-personal"},
        {ui->actionExit, "system-log-out"}, {ui->actionAbout, "user-available"}, {ui->actionDonate, "face-smile"}};
    for (const auto &[action, name] : themed)
        action->setIcon(QIcon::fromTheme(QString::fromLatin1(name)));
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (start_finished || !windowHandle())
        return;
    windowHandle()->installEventFilter(this);
    // A window shown minimised is exposed only when restored; its icons come all the same.
    QTimer::singleShot(FINISH_START_LATEST_MS, this, &MainWindow::finish_start);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The window is painted while its first exposure is handled; the rest comes on the next turn.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()
        && !start_finished) {
        windowHandle()->removeEventFilter(this);
        QTimer::singleShot(0, this, &MainWindow::finish_start);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::finish_start()
{
    if (start_finished)
        return;
    start_finished = true;
    if (windowHandle())
        windowHandle()->removeEventFilter(this);
    if (QFile::exists(window_icon_path))
        setWindowIcon(QIcon(window_icon_path));
    set_action_icons();
    start_login_browser();
    emit start_finished_signal();
}

void MainWindow::center_on_screen()
{
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The free area may start right of or below a panel: the position is offset by its origin, and
    // a window larger than the area keeps its top left corner (title bar, menus) on screen.
    const QSize outer = frameGeometry().size();
    move(available.x() + std::max(0, (available.width() - outer.width()) / 2),
        available.y() + std::max(0, (available.height() - outer.height()) / 2));
}

void MainWindow::setup_ui()
{
    ui = std::make_unique<Ui_MainWindow>();
    ui->setupUi(this);
    model->setObjectName(QStringLiteral("listModel"));
    setup_buttons();
    setup_tree_view_delegate();
    connect(ui->actionDonate, &QAction::triggered, this, &MainWindow::open_donate_url);
}

void MainWindow::setup_buttons()
{
    setup_button(ui->downloadSelectedVidsButton, &MainWindow::dl_vids);
    setup_button(ui->getVidListButton, &MainWindow::show_vid_list);
    setup_listing_cancel_button();
}

void MainWindow::setup_button(QPushButton *button, void (MainWindow::*handler)())
{
    connect(button, &QPushButton::clicked, this, handler);
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    button->setFont(font);
    ButtonTextFit::attach(button);
}

void MainWindow::init_download_structs()
{
    yt_chan_vids_titles_links.clear();
    vid_dl_indexes.clear();
    setup_download_queue();
    download_queue->setObjectName(QStringLiteral("downloadQueue"));
    setup_row_actions();
}

void MainWindow::connect_signals()
{
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::show_about_dialog);
    connect(ui->actionSettings, &QAction::triggered, this, &MainWindow::showSettingsDialog);
    connect(ui->actionExit, &QAction::triggered, this, &MainWindow::exit);
    // Only the check marks change the rule's answer; the model counts them as they change.
    connect(model, &ListModel::checksChanged, this, &MainWindow::update_download_button_state);
    connect(model, &ListModel::scanFinished, this, &MainWindow::fit_list_to_rows);
    update_download_button_state();
}

void MainWindow::initialize_settings()
{
    settings_manager = &SettingsManager::instance();
    // Every network access from here on (yt-dlp runs, the channel page, the login browser) goes
    // through the user's proxy, if one is set.
    NetworkProxy::apply(settings_manager->get_settings());
    // Account cookies copied for yt-dlp runs of a process that crashed or was killed.
    CookieCopy::removeLeftovers();
}

void MainWindow::showSettingsDialog()
{
    SettingsDialog dialog;
    dialog.exec();
    // The account source may have changed, and the login item names it.
    update_youtube_login_menu();
    download_queue->setSpeedLimit(SpeedLimit::fromSettings(settings_manager->get_settings()));
}

void MainWindow::show_account_cookie_settings()
{
    SettingsDialog dialog;
    dialog.show_account_cookies();
    dialog.exec();
    update_youtube_login_menu();
    download_queue->setSpeedLimit(SpeedLimit::fromSettings(settings_manager->get_settings()));
}

void MainWindow::exit()
{
    QApplication::quit();
}
