// SPDX-License-Identifier: GPL-3.0-or-later
#include "download_thread.h"

#include "mainwindow.h"
#include "settings_manager.h"

DownloadThread::DownloadThread(const QString &url, int index, const QString &title, MainWindow *mainWindow,
                               QObject *parent)
    : QThread(parent)
    , url(url)
    , index(index)
    , title(title)
    , main_window(mainWindow)
    , user_settings(SettingsManager::instance().get_settings())
{
}

void DownloadThread::run() {}
