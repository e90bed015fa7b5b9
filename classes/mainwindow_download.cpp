// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

void MainWindow::dl_vids() {}
void MainWindow::update_progress(const ProgressPayload &) {}
void MainWindow::handle_download_error(const ProgressPayload &) {}
void MainWindow::show_download_error(int) {}
void MainWindow::show_network_error(int) {}
void MainWindow::show_unexpected_error(int) {}
void MainWindow::show_download_complete(int) {}
void MainWindow::stop_download_jobs() {}
