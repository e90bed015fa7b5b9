// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/video_entry.h"
#include "mainwindow.h"

#include <QString>
#include <memory>

// A main window as start-up leaves it (list reset, shown), whose list rebuilds look for complete
// downloads in downloadDirectory.
std::unique_ptr<MainWindow> openMainWindow(const QString &downloadDirectory);

// The rows of the window's list as (title, link) pairs.
VideoList listedRows(const MainWindow &window);

// Waits until the rows show their completion (the search runs on a worker thread after a rebuild).
void waitForListScan(const MainWindow &window);

// The text a cell of the window's list shows.
QString cellText(const MainWindow &window, int row, int column);
