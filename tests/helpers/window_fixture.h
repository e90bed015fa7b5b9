// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue/video_entry.h"
#include "mainwindow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class DownloadQueue;
class GetListThread;
class NoticeBar;
class QCheckBox;
class QDialog;
class QLineEdit;
class QMenu;
class QPushButton;
class VideoListView;
class YoutubeLoginDialog;

// A main window as start-up leaves it (list reset, shown), whose list rebuilds look for complete
// downloads in downloadDirectory.
std::unique_ptr<MainWindow> openMainWindow(const QString &downloadDirectory);

// The window's child of type T with this object name (a widget of the form, an action, a layout);
// the test program stops when there is none, as every test that asks needs it.
template<class T> T *windowChild(const MainWindow &window, const QString &name)
{
    T *child = window.findChild<T *>(name);
    if (!child)
        qFatal("the main window has no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return child;
}

// The form's address field, "Fetch" and "Download".
QLineEdit *addressField(const MainWindow &window);
QPushButton *fetchButton(const MainWindow &window);
QPushButton *downloadButton(const MainWindow &window);
// The window's video list, its view and its "Select All" check box.
ListModel *listModel(const MainWindow &window);
VideoListView *listView(const MainWindow &window);
QCheckBox *selectAllCheckBox(const MainWindow &window);
// The queue of the window's download jobs.
DownloadQueue *downloadQueue(const MainWindow &window);
// The line of news above the list.
NoticeBar *noticeBar(const MainWindow &window);
// The window's list jobs whose threads have not ended yet (or just ended), oldest first.
QList<GetListThread *> listJobs(const MainWindow &window);

// The login window of the application (a top-level window), or nullptr when there is none.
YoutubeLoginDialog *loginWindow();
// The About dialog of the application (a top-level window, built once with the main window).
QDialog *aboutDialog();

// Opens the context menu of a row of the list as a right click on it does; nullptr when no menu
// opened. The menu stays open (and is deleted once closed).
QMenu *openRowMenu(const MainWindow &window, int row);
// The texts of the actions a row's context menu offers.
QStringList rowMenuTexts(const MainWindow &window, int row);
// Chooses the action with this text from a row's context menu; false when it offers none.
bool chooseFromRowMenu(const MainWindow &window, int row, const QString &text);

// The rows of the window's list as (title, link) pairs.
VideoList listedRows(const MainWindow &window);

// Waits until the rows show their completion (the search runs on a worker thread after a rebuild).
void waitForListScan(const MainWindow &window);

// The text a cell of the window's list shows.
QString cellText(const MainWindow &window, int row, int column);
