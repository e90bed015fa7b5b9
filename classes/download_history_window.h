// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/history_entry.h"

#include <QDialog>
#include <QTimer>
#include <memory>

class DownloadHistory;
class HistoryModel;
class Ui_DownloadHistoryWindow;

// Help › "Download history": the videos downloaded so far, newest first, with a search; opens a
// file or its folder, copies links, removes entries or all of them, and imports and exports
// yt-dlp's download archive format. Not modal: the main window stays usable beside it.
class DownloadHistoryWindow : public QDialog
{
    Q_OBJECT

public:
    explicit DownloadHistoryWindow(DownloadHistory *history, QWidget *parent = nullptr);
    ~DownloadHistoryWindow() override;

private:
    HistoryEntries selectedEntries() const;
    void updateButtons();
    void showCount();
    void showMessage(const QString &text);
    void openFile();
    void showInFolder();
    void copyLinks();
    void removeSelected();
    void clearHistory();
    void importArchive();
    void exportArchive();

    DownloadHistory *m_history;
    std::unique_ptr<Ui_DownloadHistoryWindow> ui;
    HistoryModel *m_model = nullptr;
    // The search follows typing once it pauses, so 100,000 entries are not searched per key.
    QTimer m_searchDelay;
};
