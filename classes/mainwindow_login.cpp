// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "core/account/login_cookie_source.h"
#include "login_prompt_dialog.h"
#include "settings.h"
#include "gui/settings_save.h"
#include "settings_manager.h"
#include "ui_form.h"
#if VELMORA_LOGIN_WINDOW
#include "gui/login_window_setup.h"
#include "gui/notice_bar.h"
#include "youtube_login_dialog.h"
#endif

#include <QDir>
#include <QMessageBox>

// Ties the account menu item to the YouTube login window and keeps login_state, which download
// jobs read, in step with that window. Initialisation clears the state, creates the window and
// picks the menu text; a click then logs out, or asks first and shows the window. The pointer has
// to be null before a window is created, and login_state is cleared before one is deleted. A build
// without VELMORA_LOGIN_WINDOW has the same methods, but there they clear login_state and lead to
// the settings instead.
void MainWindow::initialize_youtube_login()
{
    youtube_login_dialog = nullptr;
    login_state->clear();
    connect(ui->actionYoutube_login, &QAction::triggered, this, &MainWindow::handle_youtube_login);
    check_youtube_login_status();
}

void MainWindow::check_youtube_login_status()
{
    create_youtube_login_dialog();
    update_youtube_login_menu();
}

void MainWindow::update_youtube_login_menu()
{
    // The settings are read again at each call, so the text follows a change of cookie source. For
    // a source other than the login window the item names that source, and being logged in there
    // plays no part.
    const CookieSource source = CookieSource::fromSettings(settings_manager->get_settings());
    if (source.kind != CookieSource::Kind::LoginWindow) {
        ui->actionYoutube_login->setText(source.menuText());
        return;
    }
#if VELMORA_LOGIN_WINDOW
    const bool loggedIn = youtube_login_dialog && youtube_login_dialog->logged_in();
#else
    const bool loggedIn = false;
#endif
    ui->actionYoutube_login->setText(loggedIn ? tr("YouTube logout") : tr("YouTube login"));
}

QString MainWindow::youtube_cookie_jar_path()
{
    return QDir(SettingsManager::get_config_directory()).filePath(QStringLiteral("youtube_cookies.txt"));
}

#if VELMORA_LOGIN_WINDOW
void MainWindow::handle_youtube_login()
{
    if (!use_login_window_source())
        return;
    // A logout deletes the window and leaves the pointer null, so the next click has to build a
    // new one here.
    if (!youtube_login_dialog)
        create_youtube_login_dialog();
    // This runs at each click. Without UniqueConnection every click would add a connection, and
    // one login would update the menu several times.
    connect(youtube_login_dialog, &YoutubeLoginDialog::logged_in_signal, this, &MainWindow::update_youtube_login_menu,
        Qt::UniqueConnection);

    if (youtube_login_dialog->logged_in()) {
        logout_youtube_login();
        return;
    }
    if (settings_manager->get_settings().flag(QStringLiteral("dont_show_login_prompt"), false)) {
        show_youtube_login_dialog();
        return;
    }
    LoginPromptDialog prompt(this);
    if (prompt.exec() == QDialog::Accepted)
        show_youtube_login_dialog();
}

void MainWindow::show_youtube_login_dialog()
{
    // The login may have been completed while the prompt was open.
    if (youtube_login_dialog && youtube_login_dialog->logged_in()) {
        logout_youtube_login();
        return;
    }
    if (!youtube_login_dialog) {
        create_youtube_login_dialog();
        connect(youtube_login_dialog, &YoutubeLoginDialog::logged_in_signal, this,
            &MainWindow::update_youtube_login_menu, Qt::UniqueConnection);
    }
    placeLoginWindowOver(youtube_login_dialog, this);
    youtube_login_dialog->show();
    youtube_login_dialog->raise();
    youtube_login_dialog->activateWindow();
}

void MainWindow::create_youtube_login_dialog()
{
    // Overwrites the pointer without deleting what it held, so it must be null on entry. No parent
    // is passed; destroy_youtube_login_dialog deletes the window.
    youtube_login_dialog = new YoutubeLoginDialog(youtube_cookie_jar_path());
    connect(youtube_login_dialog, &YoutubeLoginDialog::login_state_changed, this, &MainWindow::sync_login_state);
    connect(youtube_login_dialog, &YoutubeLoginDialog::cookie_file_not_saved, this,
        [this](const QString &message) { notice_bar->showNotice(message); });
    // A login restored while the window was being constructed came before the connections above,
    // so the state is fetched once by hand.
    sync_login_state();
}

// Needs an existing window: both callers reach this only after logged_in() was true.
void MainWindow::logout_youtube_login()
{
    youtube_login_dialog->logout();
    // Set directly, because update_youtube_login_menu would still ask the window that is deleted
    // in the next step.
    ui->actionYoutube_login->setText(tr("YouTube login"));
    destroy_youtube_login_dialog();
}

void MainWindow::destroy_youtube_login_dialog()
{
    // Jobs read login_state, never the window, so clearing it first is all they need.
    login_state->clear();
    delete youtube_login_dialog;
    // The other methods test this pointer to learn whether a window exists, so it must not keep
    // the deleted address.
    youtube_login_dialog = nullptr;
}

void MainWindow::sync_login_state()
{
    if (youtube_login_dialog)
        login_state->set(youtube_login_dialog->logged_in(), youtube_login_dialog->cookie_jar_path);
    else
        login_state->clear();
}

#else
// This build has no embedded browser: the item explains where the account comes from and opens the
// settings there.
void MainWindow::handle_youtube_login()
{
    const CookieSource source = CookieSource::fromSettings(settings_manager->get_settings());
    if (source.kind == CookieSource::Kind::LoginWindow) {
        QMessageBox::information(this, tr("YouTube account"),
            tr("This build of Velmora has no login window of its own: it signs in to YouTube with "
               "the cookies of your web browser or of a cookie file.\n\nSign in to YouTube in your "
               "browser, then choose it under Account cookies in the settings."));
    }
    // Opened whatever the source is; only the explanation above depends on it. exec() returns once
    // the dialog is closed, so the menu text is then built from the saved choice.
    SettingsDialog dialog;
    dialog.show_account_cookies();
    dialog.exec();
    update_youtube_login_menu();
}

void MainWindow::show_youtube_login_dialog()
{
    handle_youtube_login();
}

void MainWindow::create_youtube_login_dialog()
{
    login_state->clear();
}

void MainWindow::logout_youtube_login()
{
    login_state->clear();
    update_youtube_login_menu();
}

void MainWindow::destroy_youtube_login_dialog()
{
    login_state->clear();
}

void MainWindow::sync_login_state()
{
    login_state->clear();
}
#endif

void MainWindow::start_login_browser()
{
#if VELMORA_LOGIN_WINDOW
    // Does nothing while logged out or without a window, so callers need not check first.
    if (youtube_login_dialog && youtube_login_dialog->logged_in())
        youtube_login_dialog->create_browser();
#endif
}

#if VELMORA_LOGIN_WINDOW
bool MainWindow::use_login_window_source()
{
    CookieSource source = CookieSource::fromSettings(settings_manager->get_settings());
    if (source.kind == CookieSource::Kind::LoginWindow)
        return true;
    //: %1: where the account's cookies come from, "the cookies of Firefox"
    QMessageBox question(QMessageBox::Question, tr("YouTube account"),
        tr("Downloads and listings use %1 for your YouTube account (chosen in File > Settings > "
           "Account cookies).\n\nSwitch back to the login window?")
            .arg(source.description()),
        QMessageBox::Yes | QMessageBox::No, this);
    // Pressing Enter keeps the cookie source the user chose in the settings.
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes)
        return false;

    // The switch is made on a copy. If saving fails, the caller gets false and the login stops
    // there.
    SettingsRecord record = settings_manager->get_settings();
    source.kind = CookieSource::Kind::LoginWindow;
    source.writeTo(record);
    if (!saveSettingsOrWarn(this, *settings_manager, record, tr("YouTube account")))
        return false;
    update_youtube_login_menu();
    // Already signed in there: the item now offers the logout, which the user did not ask for yet.
    return !(youtube_login_dialog && youtube_login_dialog->logged_in());
}
#endif
