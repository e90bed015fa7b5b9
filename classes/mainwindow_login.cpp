// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

void MainWindow::initialize_youtube_login() {}
void MainWindow::check_youtube_login_status() {}
void MainWindow::handle_youtube_login() {}
void MainWindow::show_youtube_login_dialog() {}
void MainWindow::update_youtube_login_menu() {}
