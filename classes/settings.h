// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <optional>

class QCheckBox;
class QComboBox;
class SettingsManager;
class SettingsRecord;
namespace Ui {
class Settings;
}

// The settings window: edits every preference of the settings record but the login prompt flag.
// Save writes the edits at once and leaves the window open; Close drops what was not saved.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // What Save hands to the store, one member per key, in the order new keys are appended.
    struct Values
    {
        QString download_directory;
        QString preferred_video_format;
        QString preferred_audio_format;
        QString preferred_video_quality;
        QString preferred_audio_quality;
        QString proxy_server_type;
        QString proxy_server_addr;
        QString proxy_server_port;
        bool audio_only = false;
        // The account cookies: source label, browser label, browser profile, cookie file.
        QString account_cookies;
        QString account_cookies_browser;
        QString account_cookies_profile;
        QString account_cookies_file;
        // SpeedLimit's text: "500 KiB/s", "2 MiB/s"; empty: none.
        QString download_speed_limit;
        // What lands in the file besides the streams (FileContents).
        QString subtitles;
        bool subtitles_automatic = false;
        QString subtitles_placement;
        bool embed_thumbnail = true;
        bool embed_metadata = true;
        bool embed_chapters = true;
        QString sponsor_segments;
        QString sponsor_categories;
        // "Paste YouTube addresses from the clipboard"; stored once the user has turned it on.
        bool paste_clipboard_addresses = false;
        // DisplayLanguage's setting: a language code or "System"; stored once it is not "System".
        QString language = QStringLiteral("System");
    };

    // Over the process-wide store.
    explicit SettingsDialog(QWidget *parent = nullptr);
    // Over another store (tests).
    explicit SettingsDialog(SettingsManager &store, QWidget *parent = nullptr);
    ~SettingsDialog() override;

    void populate_ui_from_settings();
    // Puts the keyboard focus on the account cookie choice (the login item of a build without the
    // login window sends the user here).
    void show_account_cookies();
    // Makes the item whose stored value (its data) is exactly value current; keeps the current
    // item when none is. The lists show their items translated and store the English labels.
    static void set_dropdown_index(QComboBox *dropdown, const QString &value);

    // Returns whether the settings file was written.
    bool update_settings(const Values &values);

public slots:
    void toggle_proxy_fields();
    void toggle_video_fields();
    // Shows the browser fields for "From browser" and the file fields for "Cookie file".
    void toggle_cookie_fields();
    // The sponsor categories matter only when segments are marked or removed.
    void toggle_sponsor_fields();
    void browse_directory();
    // Chooses a cookie file; one that is not a Netscape cookie file is refused with a message.
    void browse_cookie_file();
    bool save_settings();

private:
    Values valuesOnScreen() const;
    void setup_item_values();
    void setup_language_choice();
    void setup_file_contents();
    void populate_file_contents(const SettingsRecord &record);
    QString sponsorCategoriesOnScreen() const;
    // Why the account cookie choice on screen cannot be saved; nullopt when it can.
    std::optional<QString> cookieChoiceProblem(const Values &values) const;

    SettingsManager *settings_manager = nullptr;
    Ui::Settings *ui = nullptr;
    QString default_directory;
    QComboBox *language_dropdown = nullptr;
    QList<QCheckBox *> sponsor_category_checks; // in the order of FileContents::categories()
};
