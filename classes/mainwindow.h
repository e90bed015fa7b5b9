// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/account/login_state.h"
#include "core/catalogue/video_entry.h"
#include "core/download/download_request.h"
#include "core/download/progress_payload.h"
#include "core/download/video_format.h"
#include "core/settings/settings_record.h"
#include "gui/list_model.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <memory>
#include <optional>

class QCheckBox;
class QDialog;
class QPushButton;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QMimeData;
class Ui_MainWindow;
class Ui_aboutDialog;
class CheckBoxDelegate;
class DownloadQueue;
class DownloadHistory;
class DownloadHistoryWindow;
class GetListThread;
class SettingsManager;
class YoutubeLoginDialog;
class NoticeBar;
class EngineUpdateController;
class EngineProbeJob;
class QProgressDialog;
struct EngineState;
struct EngineUpdateRequest;
struct EngineUpdateResult;
struct ListResult;

// The main window: owns the video list, the jobs, the About dialog and the login window, and
// hosts the fetch, list and download flows. Everything here runs on the GUI thread. What it holds
// is its own: others reach its parts as a user does, through its widgets and objects by name.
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
    // The status bar's text while a listing runs: how many videos it has found (or read) so far.
    static QString listing_status(int found = 0, int read = -1);
    // A link dropped on the window (a URL, or text holding one), when the data carries one.
    static std::optional<QString> dropped_address(const QMimeData *data);

    // --- downloads (mainwindow_download.cpp)
    void dl_vids();

    // --- login (mainwindow_login.cpp)
    void initialize_youtube_login();
    void check_youtube_login_status();
    void handle_youtube_login();
    void show_youtube_login_dialog();
    void update_youtube_login_menu();
    // The cookie file: the configuration directory joined with "youtube_cookies.txt".
    static QString youtube_cookie_jar_path();

    // --- About and Donate (mainwindow_about.cpp)
    void setup_about_dialog();
    void show_about_dialog();
    void open_donate_url();

    // --- yt-dlp and its JavaScript runtime (mainwindow_engine.cpp)
    // Asks, off the GUI thread, which yt-dlp runs and how current it is; shows a notice when it
    // is missing or too old, or has no JavaScript runtime. main() calls it once at start-up.
    void start_engine_check();

    // --- list jobs: the window starts, stops and cancels them through these alone
    // Connects a new list job to the window, keeps it until its thread ends, and starts it.
    void start_list_job(GetListThread *job);
    // Stops the listing under way (Escape, or "Cancel" in the place of "Fetch"); the rows
    // already shown stay.
    void cancel_listing();
    // Asks running list jobs to stop their yt-dlp runs, waits for each thread to end and deletes
    // the jobs (window teardown).
    void stop_list_jobs();

signals:
    // The window is on screen, and what waited for that (its icons, a logged-in user's login
    // browser) has been done.
    void start_finished_signal();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A link dropped on the window fills the address field and is fetched.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setup_button(QPushButton *button, void (MainWindow::*handler)());

    // --- members, in the order in which they come into being
    std::unique_ptr<Ui_MainWindow> ui;
    // The video list; it keeps each video's download state across rebuilds.
    ListModel *model = new ListModel(this);
    std::unique_ptr<QDialog> about_dialog;
    std::unique_ptr<Ui_aboutDialog> about_ui;
    VideoList yt_chan_vids_titles_links;
    QList<int> vid_dl_indexes;
    // Every download job, waiting or running; the one place that starts, cancels and stops them.
    DownloadQueue *download_queue = nullptr;
    // Address -> a remark for the row of a completed download (a container that could not be had).
    QHash<QString, QString> download_notes;
    // Address -> the format chosen for its downloads with "Choose format…" (none: as in settings).
    QHash<QString, VideoFormat> format_choices;
    SettingsManager *settings_manager = nullptr;
    QCheckBox *select_all_checkbox = nullptr;
    YoutubeLoginDialog *youtube_login_dialog = nullptr;
    QPointer<GetListThread> get_list_thread;

    // What download jobs read of the login: kept in step with youtube_login_dialog. The jobs have
    // all ended before it goes (stop_download_jobs).
    std::unique_ptr<LoginState> login_state = std::make_unique<LoginState>();

    // Teardown: asks every worker (list jobs, the engine check, format probes) to stop, so that
    // they all wind down together before each is waited for.
    void ask_workers_to_stop();

    // --- video list members
    // Reads the download directory from the current settings ("./" when absent).
    QString list_download_directory() const;
    // The one delegate of column 0, reinstalled at every rebuild.
    CheckBoxDelegate *check_box_delegate = nullptr;
    // Column widths, the indicator style and the window width once the rows are known (again
    // when their completion is known).
    void fit_list_to_rows();

    // --- fetch flow members
    // Shows how a list job ended: its rows and failures, an unresolved channel, or a cancel.
    void finish_listing(const GetListThread *job, const ListResult &result);
    // Every list job whose thread has not ended yet; each is deleted once its thread ends.
    QList<GetListThread *> list_jobs;
    // "Cancel" in the place of "Fetch" while a listing runs.
    void setup_listing_cancel_button();
    QPushButton *cancel_listing_button = nullptr;
    // Shows "Fetch" (enabled), or "Cancel" in its place while a listing runs.
    void set_fetch_available(bool available);
    // Listings stopped by the user: their rows stay as they are.
    QSet<const GetListThread *> cancelled_list_jobs;

    // --- download members
    // Stops every running download job (its yt-dlp and ffmpeg) and waits for their threads.
    void stop_download_jobs();
    // The delegate that draws the "Progress" column as a bar while a row shows a percentage.
    // Installed once, by setup_progress_delegate (dl_vids calls it; calling it again does nothing).
    void setup_progress_delegate();
    class ProgressDelegate *progress_delegate = nullptr;
    // Creates the download queue and shows what its jobs report in their videos' rows.
    void setup_download_queue();
    // A job's report, shown in the rows of its video (wherever they are in the list now).
    void on_download_progress(const QString &url, const ProgressPayload &payload);
    void on_download_complete(const QString &url, int index);
    // What a failed video's row shows: the error kind, with yt-dlp's message as the tool tip.
    RowState row_error_state(const ProgressPayload &payload) const;
    // Queues the download of the video in row, with the preferences of this moment shared by a
    // press. False when a job for its address or file is already waiting or running.
    bool queue_row(int row, const std::shared_ptr<const SettingsRecord> &settings);
    // carriedFormat: the format an unfinished download was started with (the row's own choice wins).
    bool queue_row(int row, const std::shared_ptr<const SettingsRecord> &settings, const QString &fileName,
        const std::optional<FormatChoice> &carriedFormat = std::nullopt);
    // Each row's file name (FileNaming::fileNames of the rows as shown).
    QStringList row_file_names() const;
    // The counts of the queue in the status bar.
    void update_download_status();
    QTimer download_status_timer;
    // "Cancel all downloads", "Pause all downloads" and "Resume all downloads", as the queue allows.
    void update_download_actions();
    // A paused row reads "Paused" with the percentage it had reached.
    void show_row_paused(const QString &url, const QString &toolTip = QString());
    // The queue stopped because the service refused this client: the notice says so and offers
    // the account's cookies and "Resume".
    void offer_resume_after_refusal(const QString &message);
    // At start-up: offers to go on with the downloads the last run left unfinished, or to discard
    // their partial files.
    void offer_unfinished_downloads();
    // Shows their rows and queues them again under the names and preferences they had.
    void resume_unfinished_downloads();
    NoticeBar *download_notice_bar = nullptr;
    // The settings window, with the focus on the account cookie choice.
    void show_account_cookie_settings();
    // The desktop's notification at the end of a batch, only while the window is not active.
    void notify_batch_end(int completed, int failed);

    // --- row actions (mainwindow_rows.cpp)
    // The context menu of a row: what its state allows.
    QMenu *row_context_menu(int row);
    void setup_row_actions();
    void cancel_row(int row);
    void pause_row(int row);
    void resume_row(int row);
    void retry_row(int row);
    void open_row_file(int row);
    void show_row_in_folder(int row);
    void copy_row_link(int row);
    // "Choose format…": the formats of the row's video, read off the window's thread.
    void choose_row_format(int row);
    void set_row_format(const QString &url, const std::optional<VideoFormat> &format);
    // Cancels the downloads of the selected rows (the Delete key).
    void cancel_selected_rows();
    void cancel_all_downloads();
    void pause_all_downloads();
    void resume_all_downloads();
    // The finished file of a complete row, when there is one.
    QString row_file(int row) const;
    QAction *cancel_all_action = nullptr;
    QAction *pause_all_action = nullptr;
    QAction *resume_all_action = nullptr;

    // --- login members
    // Creates the login window from the cookie file; login_state follows it from then on.
    void create_youtube_login_dialog();
    // Logs out, destroys the login window and sets the action's text to "YouTube login".
    void logout_youtube_login();
    // Destroys the login window (cookies untouched) and clears login_state.
    void destroy_youtube_login_dialog();
    // Copies the login window's state into login_state.
    void sync_login_state();
    // A logged-in user's login window gets its browser once this window is on screen, so that
    // start-up does not wait for the web engine.
    void start_login_browser();

    // --- what waits until the window is on screen (its first expose, or a second after showing):
    // the window icon, the menus' theme icons and a logged-in user's login browser.
    void finish_start();
    void set_action_icons();
    QString window_icon_path;
    bool start_finished = false;
    static constexpr int FINISH_START_LATEST_MS = 1000;

    // --- download history (mainwindow_history.cpp)
    // Records every completed download, shows earlier ones in the list and adds Help › "Download history".
    void setup_download_history();
    void show_download_history();
    DownloadHistory *download_history = nullptr;
    QPointer<DownloadHistoryWindow> history_window;

    // --- clipboard (mainwindow_clipboard.cpp)
    // With the setting on, the address field takes the service's addresses copied while this
    // window is in front.
    void setup_clipboard_paste();

    // --- yt-dlp and its JavaScript runtime (mainwindow_engine.cpp)
    // The notice bar above the list, the Help menu's engine actions and the update controller.
    void setup_engine();
    // Stops a running check, waits for its thread to end and deletes it (window teardown).
    void stop_engine_check();
    void show_engine_state(const EngineState &state);
    // Help › "Update yt-dlp…", "Install JavaScript runtime", "Use previous yt-dlp".
    void update_engine();
    void install_js_runtime();
    void use_previous_engine();
    void start_engine_update(const EngineUpdateRequest &request, const QString &title);
    void finish_engine_update(const EngineUpdateResult &result);
    // Whether a download or a listing runs: updates wait until none does.
    bool engine_jobs_running() const;
    // Shows what to do about a failure message, once per batch (one Download press, one Fetch).
    void offer_failure_guidance(const QString &message);
    // The row tool tip for a failure: yt-dlp's message and, when known, what to do about it.
    QString failure_tool_tip(const QString &message) const;
    // Whether runs send an account's cookies (the chosen source, or the embedded login).
    bool account_source_in_use() const;

    NoticeBar *notice_bar = nullptr;
    EngineUpdateController *engine_updates = nullptr;
    QProgressDialog *engine_progress = nullptr;
    EngineProbeJob *engine_probe = nullptr;
    // A check was asked for while one ran (which may have started before what changed): it runs
    // once that one has ended.
    bool engine_check_again = false;
    // The About dialog's lines about yt-dlp and its runtime, from a check's answer.
    static QString about_engine_text(const std::optional<EngineState> &engine);
    QAction *action_update_engine = nullptr;
    QAction *action_install_js_runtime = nullptr;
    QAction *action_use_previous_engine = nullptr;
    // Shown before the next engine notice (the result of an update that just ended).
    QString engine_message;
    // Set once the current batch of downloads has shown its failure guidance.
    bool failure_guidance_shown = false;

    // With another account source chosen: says which, and offers to switch back to the login
    // window. Returns whether the login flow goes on.
    bool use_login_window_source();
};
