// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

void MainWindow::show_vid_list() {}
void MainWindow::handle_video_list(const VideoList &) {}
void MainWindow::handle_single_video(const VideoList &) {}
void MainWindow::enable_get_vid_list_button() {}
void MainWindow::display_error_dialog(const QString &) {}
void MainWindow::stop_list_jobs() {}
