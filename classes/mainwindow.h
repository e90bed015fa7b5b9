// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "login_state.h"
#include "progress_payload.h"
#include "video_entry.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSemaphore>
#include <memory>

class QCheckBox;
class QDialog;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class Ui_MainWindow;
class Ui_aboutDialog;
class CheckBoxDelegate;
class DownloadThread;
class GetListThread;
class SettingsManager;
class YoutubeLoginDialog;

// The main window: owns the video list, the jobs, the About dialog and the login window, and
// hosts the fetch, list and download flows. Everything here runs on the GUI thread.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // --- start-up and window (mainwindow.cpp)
    void init_styles();
    void set_icon();
    void center_on_screen();
    void setup_ui();
    void setup_buttons();
    void setup_button(QPushButton *button, void (MainWindow::*handler)());
    void init_download_structs();
    void connect_signals();
    void initialize_settings();
    void showSettingsDialog();
    void exit();

    // --- video list (mainwindow_list.cpp)
    void reinit_model();
    void populate_window_list();
    void setup_tree_view_delegate();
    void setup_select_all_checkbox();
    void onSelectAllStateChanged(int state);
    void update_download_button_state();
    void autoAdjustWindowWidth();

    // --- fetch flow (mainwindow_fetch.cpp)
    void show_vid_list();
    void handle_video_list(const VideoList &list);
    void handle_single_video(const VideoList &list);
    void enable_get_vid_list_button();
    void display_error_dialog(const QString &message);
    // Asks running list jobs to stop their yt-dlp runs and waits for them (window teardown).
    void stop_list_jobs();

    // --- downloads (mainwindow_download.cpp)
    void dl_vids();
    void update_progress(const ProgressPayload &payload);
    void handle_download_error(const ProgressPayload &payload);
    void show_download_error(int index);
    void show_network_error(int index);
    void show_unexpected_error(int index);
    void show_download_complete(int index);
    // Stops every running download job (its yt-dlp and ffmpeg) and waits for the threads.
    void stop_download_jobs();

    // --- login (mainwindow_login.cpp)
    void initialize_youtube_login();
    void check_youtube_login_status();
    void handle_youtube_login();
    void show_youtube_login_dialog();
    void update_youtube_login_menu();

    // --- About and Donate (mainwindow_about.cpp)
    void setup_about_dialog();
    void show_about_dialog();
    void open_donate_url();

    // --- members, in the order in which they come into being
    QSemaphore download_semaphore {4};
    std::unique_ptr<Ui_MainWindow> ui;
    QStandardItemModel *model = nullptr;
    std::unique_ptr<QDialog> about_dialog;
    std::unique_ptr<Ui_aboutDialog> about_ui;
    VideoList yt_chan_vids_titles_links;
    QList<int> vid_dl_indexes;
    QList<DownloadThread *> dl_threads;
    QHash<QString, QString> dl_path_correspondences;
    // Each listed video's address -> its path without extension (two videos may share a title).
    QHash<QString, QString> dl_url_paths;
    // Address -> a note for the row of a completed download (a container that could not be had).
    QHash<QString, QString> download_notes;
    SettingsManager *settings_manager = nullptr;
    QCheckBox *select_all_checkbox = nullptr;
    YoutubeLoginDialog *youtube_login_dialog = nullptr;
    QStandardItem *root_item = nullptr;
    QPointer<GetListThread> get_list_thread;

    // What download jobs read of the login: kept in step with youtube_login_dialog.
    LoginState login_state;

    // --- video list members
    // Reads the download directory from the current settings ("./" when absent).
    QString list_download_directory() const;
    // The one delegate of column 0, reinstalled at every rebuild.
    CheckBoxDelegate *check_box_delegate = nullptr;
    // Set while "Select All" writes many rows: the "Download" rule then runs once at the end.
    bool select_all_running = false;

    // --- fetch flow members
    // Connects a new list job to its list handler, keeps it until its thread ends, and starts it.
    void start_list_job(GetListThread *job, void (MainWindow::*handler)(const VideoList &));
    // Every list job whose thread has not ended yet; each is deleted once its thread ends.
    QList<GetListThread *> list_jobs;

    // --- download members
    // The delegate that draws the "Progress" column as a bar while a row shows a percentage.
    // Installed once, by setup_progress_delegate (dl_vids calls it; calling it again does nothing).
    void setup_progress_delegate();
    class ProgressDelegate *progress_delegate = nullptr;
    // A job's report, applied only while the row at its index still holds the job's video.
    void on_download_progress(const QString &url, const ProgressPayload &payload);
    void on_download_complete(const QString &url, int index);
    bool row_holds_video(int index, const QString &url) const;
    // Shows a failed job's error kind in its row, with yt-dlp's message as the tool tip.
    void show_row_error(const ProgressPayload &payload);
    // Whether a job for this address or this file is waiting or running.
    bool download_in_progress(const QString &url, const QString &target) const;

    // --- login members
    // The cookie file: the configuration directory joined with "youtube_cookies.txt".
    static QString youtube_cookie_jar_path();
    // Creates the login window from the cookie file; login_state follows it from then on.
    void create_youtube_login_dialog();
    // Logs out, destroys the login window and sets the action's text to "YouTube login".
    void logout_youtube_login();
    // Destroys the login window (cookies untouched) and clears login_state.
    void destroy_youtube_login_dialog();
    // Copies the login window's state into login_state.
    void sync_login_state();
};
