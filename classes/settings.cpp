// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"
#include "core/process/network_proxy.h"

#include "core/account/login_browser_profiles.h"
#include "core/account/login_cookie_source.h"
#include "core/download/speed_limit.h"
#include "core/settings/file_contents.h"
#include "core/text/display_language.h"
#include "gui/button_text_fit.h"
#include "gui/clipboard_address_paste.h"
#include "gui/fixed_placement.h"
#include "gui/settings_save.h"
#include "settings_manager.h"
#include "ui_settings.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Shows the settings in a form and writes them back to a SettingsManager. The constructor gives
// each list entry an untranslated value, adds the language choice, fills the fields from the
// record and then sets which fields are usable. Saving goes the other way: the screen is read into
// a Values, the cookie choice is checked, and a copy of the record is changed and saved. Lists are
// compared and stored by their item values, not their visible texts, so those values must be in
// place before the fields are filled.
const QString STYLE_SHEET = QStringLiteral(R"(
* {
    font-family: "Arial";
    font-size: 14pt;
}
SettingsDialog {
    background-color: #f0f0f0;
    border-radius: 10px;
    box-shadow: 5px 5px 15px rgba(0, 0, 0, 0.2);
}
QGroupBox {
    border: 1px solid #d3d3d3;
    padding: 10px;
    margin-top: 10px;
    border-radius: 5px;
}
QPushButton {
    background-color: #0066ff;
    color: white;
    border-radius: 5px;
    padding: 5px 10px;
}
QPushButton:hover {
    background-color: #0000b3;
}
)");

// Both the stored value and the one toggle_proxy_fields compares with, so the two cannot drift
// apart.
const QString NO_PROXY = QStringLiteral("None");

// Where the language choice sits: right of the download folder, above the audio-only choice.
const QRect LANGUAGE_GEOMETRY {640, 30, 294, 88};

// The value each item of the form's lists stores, in the order of the form: the English label,
// whatever language the item shows (the form translates its items).
void setItemValues(QComboBox *dropdown, const QStringList &values)
{
    // Values are matched to items by position alone, so an item added to the form needs its value
    // at the same place. In release builds the assertion is gone, and the second bound in the loop
    // keeps values.at(i) in range.
    Q_ASSERT(dropdown->count() == values.size());
    for (int i = 0; i < dropdown->count() && i < values.size(); ++i)
        dropdown->setItemData(i, values.at(i));
}

// With no current item the data is an invalid QVariant, which gives an empty string.
// cookieChoiceProblem relies on this to notice that no browser is selected.
QString currentValue(const QComboBox *dropdown)
{
    return dropdown->currentData().toString();
}

} // namespace

// Uses the application's shared settings; the other constructor works on whichever store it is
// given.
SettingsDialog::SettingsDialog(QWidget *parent)
    : SettingsDialog(SettingsManager::instance(), parent)
{ }

SettingsDialog::SettingsDialog(SettingsManager &store, QWidget *parent)
    : QDialog(parent)
{
    // Blocks the other windows also when the dialog is opened with show() instead of exec().
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Window);
    setStyleSheet(STYLE_SHEET);

    // Only the address is kept, so the store has to outlive the dialog.
    settings_manager = &store;
    ui = new Ui::Settings;
    ui->setupUi(this);

    // The toggles are connected before the fields are filled, so a stored value that changes a
    // list or check box already runs them.
    connect(ui->browse_btn, &QPushButton::clicked, this, &SettingsDialog::browse_directory);
    connect(ui->close_button, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->proxy_server_type, &QComboBox::currentIndexChanged, this, &SettingsDialog::toggle_proxy_fields);
    connect(ui->save_button, &QPushButton::clicked, this, &SettingsDialog::save_settings);
    connect(ui->check_audio_only, &QCheckBox::stateChanged, this, &SettingsDialog::toggle_video_fields);
    connect(ui->account_cookies_source, &QComboBox::currentIndexChanged, this, &SettingsDialog::toggle_cookie_fields);
    connect(ui->account_cookies_browse, &QPushButton::clicked, this, &SettingsDialog::browse_cookie_file);
    // Only the browsers this user has: yt-dlp would find no cookies of the others.
    for (const QString &browser : BrowserProfiles::installed())
        ui->account_cookies_browser->addItem(browser, browser);
    // Visible only while the list has no current item, as when no browser was found.
    ui->account_cookies_browser->setPlaceholderText(tr("No browser found"));
    // Up to seven digits, then optionally a point and up to three decimals: "2.5" and "1500" can
    // be typed, while "12345678" and "1.2345" cannot. An empty field is accepted and stands for no
    // limit.
    ui->speed_limit_edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,7}(\\.[0-9]{0,3})?")), this));

    // Has to run before populate_ui_from_settings, which finds entries by these values.
    setup_item_values();
    // Creates language_dropdown, which populate_ui_from_settings uses without a test.
    setup_language_choice();
    setup_file_contents();
    // Translated texts may be longer than the form's fixed button widths allow.
    for (QPushButton *button : {ui->save_button, ui->close_button, ui->browse_btn, ui->account_cookies_browse})
        ButtonTextFit::attach(button);
    mirrorFixedPlacement(this);
    // Set before the fields are filled, because it is shown when the record has no download
    // folder.
    default_directory = SettingsManager::set_default_directory();
    populate_ui_from_settings();
    // Populating may not change an index or the check box, so the toggles may not have run yet.
    toggle_proxy_fields();
    toggle_video_fields();
    toggle_cookie_fields();
    toggle_sponsor_fields();
}

SettingsDialog::~SettingsDialog()
{
    // Ui::Settings is a plain structure outside Qt's ownership, so it is deleted by hand. The
    // widgets it points to are children of the dialog and go with it.
    delete ui;
}

void SettingsDialog::populate_ui_from_settings()
{
    const SettingsRecord &record = settings_manager->get_settings();
    ui->save_downloads_edit->setText(record.text(QStringLiteral("download_directory"), default_directory));
    // A missing key gives an empty text. When no entry carries the stored value,
    // set_dropdown_index leaves the list on its present entry, here and for the lists below.
    set_dropdown_index(ui->pref_vid_format_dropdown, record.text(QStringLiteral("preferred_video_format"), {}));
    set_dropdown_index(ui->pref_aud_format_dropdown, record.text(QStringLiteral("preferred_audio_format"), {}));
    set_dropdown_index(ui->pref_vid_quality_dropdown, record.text(QStringLiteral("preferred_video_quality"), {}));
    set_dropdown_index(ui->pref_aud_quality_dropdown, record.text(QStringLiteral("preferred_audio_quality"), {}));
    set_dropdown_index(ui->proxy_server_type, record.text(QStringLiteral("proxy_server_type"), {}));
    ui->proxy_server_addr->setText(record.text(QStringLiteral("proxy_server_addr"), {}));
    ui->proxy_server_port->setText(record.text(QStringLiteral("proxy_server_port"), {}));
    ui->check_audio_only->setChecked(record.flag(QStringLiteral("audio_only"), false));
    set_dropdown_index(ui->account_cookies_source, record.text(CookieSource::KEY_SOURCE, {}));
    set_dropdown_index(ui->account_cookies_browser, record.text(CookieSource::KEY_BROWSER, {}));
    ui->account_cookies_profile->setText(record.text(CookieSource::KEY_PROFILE, {}));
    ui->account_cookies_file->setText(record.text(CookieSource::KEY_FILE, {}));
    // "2 MiB/s": the amount in the field, the unit in the list; anything else shows no limit.
    const QString limit = record.text(SpeedLimit::KEY, {});
    // Checked before the text is cut, since section() would split any text: "very fast" would put
    // "very" in the amount field.
    const bool known = SpeedLimit::parse(limit).has_value();
    ui->speed_limit_edit->setText(known ? limit.section(QLatin1Char(' '), 0, 0) : QString());
    // Takes all that follows the first space, so "2 MiB/s" selects the entry with the value
    // "MiB/s". This needs the stored unit to be spelled exactly like the item's value.
    set_dropdown_index(ui->speed_limit_unit, known ? limit.section(QLatin1Char(' '), 1) : SpeedLimit::KIB);
    ui->check_paste_clipboard->setChecked(record.flag(ClipboardAddressPaste::SETTING_KEY, false));
    // Goes back to System first, so a stored code that has no entry here shows System and not an
    // earlier selection.
    language_dropdown->setCurrentIndex(0);
    set_dropdown_index(language_dropdown, record.text(DisplayLanguage::SETTING_KEY, DisplayLanguage::SYSTEM));
    populate_file_contents(record);
}

// These texts go into the settings file. A changed spelling would no longer match files saved
// before, and their choice would then not be selected. The order must be that of the form's items.
void SettingsDialog::setup_item_values()
{
    const QString best = QStringLiteral("Best available");
    const QString any = QStringLiteral("Any");
    // The fifth item, for example, stores "720p (HD)" in whatever language its label appears.
    setItemValues(ui->pref_vid_quality_dropdown,
        {QStringLiteral("144p"), QStringLiteral("240p"), QStringLiteral("360p"), QStringLiteral("480p"),
            QStringLiteral("720p (HD)"), QStringLiteral("1080p (Full HD)"), QStringLiteral("1440p (2K)"),
            QStringLiteral("2160p (4K)"), best});
    setItemValues(ui->pref_vid_format_dropdown,
        {any, QStringLiteral("mp4"), QStringLiteral("webm"), QStringLiteral("avi"), QStringLiteral("mov"),
            QStringLiteral("mkv"), QStringLiteral("flv"), QStringLiteral("3gp")});
    setItemValues(ui->pref_aud_quality_dropdown,
        {QStringLiteral("32 kbps"), QStringLiteral("64 kbps"), QStringLiteral("128 kbps"), QStringLiteral("160 kbps"),
            QStringLiteral("192 kbps"), QStringLiteral("256 kbps"), QStringLiteral("320 kbps"), best});
    setItemValues(ui->pref_aud_format_dropdown,
        {any, QStringLiteral("mp3"), QStringLiteral("ogg / oga [Vorbis]"), QStringLiteral("m4a"), QStringLiteral("aac"),
            QStringLiteral("opus"), QStringLiteral("flac"), QStringLiteral("wav"),
            QStringLiteral("original (no conversion)")});
    setItemValues(
        ui->proxy_server_type, {NO_PROXY, QStringLiteral("HTTPS"), QStringLiteral("SOCKS4"), QStringLiteral("SOCKS5")});
    // Taken from CookieSource, because toggle_cookie_fields and cookieChoiceProblem compare the
    // selected value with the same labels.
    setItemValues(ui->account_cookies_source,
        {CookieSource::labelOf(CookieSource::Kind::LoginWindow), CookieSource::labelOf(CookieSource::Kind::Browser),
            CookieSource::labelOf(CookieSource::Kind::File), CookieSource::labelOf(CookieSource::Kind::None)});
    // The same constants serve as the fallback unit when the stored limit cannot be read.
    setItemValues(ui->speed_limit_unit, {SpeedLimit::KIB, SpeedLimit::MIB});
}

void SettingsDialog::setup_language_choice()
{
    // Built in code and put at a fixed place. The layout inside it arranges label, list and note
    // within those 294 by 88 pixels.
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("language_widget"));
    box->setGeometry(LANGUAGE_GEOMETRY);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    // Has no parent yet; addLayout() below hands it to the column, which then owns it.
    auto *row = new QHBoxLayout;
    auto *label = new QLabel(tr("Language:"), box);
    language_dropdown = new QComboBox(box);
    language_dropdown->setObjectName(QStringLiteral("language_dropdown"));
    label->setBuddy(language_dropdown);
    //: the display language that follows the desktop's
    language_dropdown->addItem(tr("System"), DisplayLanguage::SYSTEM);
    // Each language by its own name, never translated.
    language_dropdown->addItem(QStringLiteral("English"), QStringLiteral("en"));
    // The code is the stored value and the name only the visible text, so
    // populate_ui_from_settings looks up the code.
    for (const DisplayLanguage::Choice &choice : DisplayLanguage::shipped())
        language_dropdown->addItem(choice.name, choice.code);
    const QString note = tr("Velmora shows the new language when it is next started.");
    language_dropdown->setToolTip(note);
    row->addWidget(label);
    row->addWidget(language_dropdown, 1);
    column->addLayout(row);
    auto *hint = new QLabel(note, box);
    hint->setObjectName(QStringLiteral("language_note"));
    hint->setWordWrap(true);
    column->addWidget(hint);
    // Takes up the spare height, so that the list and its note stay together at the top.
    column->addStretch();
    // After the last field of the form in the tab order.
    setTabOrder(ui->check_paste_clipboard, language_dropdown);
}

// Searches the stored values, not the labels, and minds upper and lower case: "mp4" selects the
// second video format, while "MP4" finds nothing. Without a match the selection stays as it was,
// so a caller that needs a known fallback selects it beforehand.
void SettingsDialog::set_dropdown_index(QComboBox *dropdown, const QString &value)
{
    const int index = dropdown->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        dropdown->setCurrentIndex(index);
}

void SettingsDialog::toggle_proxy_fields()
{
    // Compares the stored value, so the test holds in every display language. The address and port
    // keep their text while disabled and are still saved.
    const bool useProxy = currentValue(ui->proxy_server_type) != NO_PROXY;
    ui->proxy_server_addr->setEnabled(useProxy);
    ui->proxy_server_port->setEnabled(useProxy);
}

// The video lists and the audio lists are never usable together: the audio ones count only when no
// video is wanted. Disabled lists keep their selection, and valuesOnScreen reads it all the same.
void SettingsDialog::toggle_video_fields()
{
    const bool audioOnly = ui->check_audio_only->isChecked();
    ui->pref_vid_format_dropdown->setEnabled(!audioOnly);
    ui->pref_vid_quality_dropdown->setEnabled(!audioOnly);
    ui->pref_aud_format_dropdown->setEnabled(audioOnly);
    ui->pref_aud_quality_dropdown->setEnabled(audioOnly);
}

// May be called before the dialog is shown, as the main window does ahead of exec(); the focus
// then takes effect when the window appears.
void SettingsDialog::show_account_cookies()
{
    ui->account_cookies_source->setFocus(Qt::OtherFocusReason);
}

void SettingsDialog::toggle_cookie_fields()
{
    const QString source = currentValue(ui->account_cookies_source);
    const bool browser = source == CookieSource::labelOf(CookieSource::Kind::Browser);
    const bool file = source == CookieSource::labelOf(CookieSource::Kind::File);
    // Visibility follows the source and enabling follows the number of browsers. With none
    // installed the list is shown greyed out with its placeholder, instead of vanishing without a
    // reason. For the login window and for no cookies, all four fields are hidden.
    ui->account_cookies_browser->setVisible(browser);
    ui->account_cookies_browser->setEnabled(ui->account_cookies_browser->count() > 0);
    ui->account_cookies_profile->setVisible(browser);
    ui->account_cookies_file->setVisible(file);
    ui->account_cookies_browse->setVisible(file);
}

void SettingsDialog::browse_cookie_file()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Select Cookie File"), QString(), tr("Cookie files (*.txt);;All files (*)"));
    // An empty path means the user cancelled, and the field keeps its former file.
    if (path.isEmpty())
        return;
    // The file is checked before it reaches the field, so a refused one leaves the earlier choice
    // in place.
    if (const std::optional<QString> problem = cookieFileProblem(path)) {
        QMessageBox::warning(this, tr("Cookie file"), *problem);
        return;
    }
    ui->account_cookies_file->setText(QDir::toNativeSeparators(path));
}

void SettingsDialog::browse_directory()
{
    // The empty options replace Qt's default, ShowDirsOnly, so dialogs that honour it list files
    // beside the folders.
    const QString directory
        = QFileDialog::getExistingDirectory(this, tr("Select Directory"), QString(), QFileDialog::Options());
    if (!directory.isEmpty())
        ui->save_downloads_edit->setText(directory);
}

// Returns true only once the settings are saved. The dialog stays open in either case, so the user
// can correct a refused choice.
bool SettingsDialog::save_settings()
{
    // Read once, so that the values checked are the very ones saved.
    const Values values = valuesOnScreen();
    if (const std::optional<QString> problem = cookieChoiceProblem(values)) {
        QMessageBox::warning(this, tr("Account cookies"), *problem);
        return false;
    }
    return update_settings(values);
}

// Returns the text to show the user, or nullopt when the choice can be saved. Only the chosen
// source is checked: an empty cookie file does not matter while a browser is selected.
std::optional<QString> SettingsDialog::cookieChoiceProblem(const Values &values) const
{
    if (values.account_cookies == CookieSource::labelOf(CookieSource::Kind::Browser)) {
        if (values.account_cookies_browser.isEmpty())
            return tr("No browser profile folder was found for this user, so no browser can give its cookies. "
                      "Choose \"Cookie file\" or \"None\" instead.");
        // The profile is looked at only when there is a browser, since without one the message
        // above is the more useful.
        return browserProfileProblem(values.account_cookies_profile);
    }
    if (values.account_cookies == CookieSource::labelOf(CookieSource::Kind::File)
        && values.account_cookies_file.isEmpty())
        return tr("Choose the cookie file with \"Browse\" first.");
    // The login window and no cookies need no further entry.
    return std::nullopt;
}

// Only reads the widgets and checks nothing. Disabled and hidden fields are included, so a choice
// that does not apply at the moment is not lost on saving.
SettingsDialog::Values SettingsDialog::valuesOnScreen() const
{
    Values values;
    values.download_directory = ui->save_downloads_edit->text();
    values.preferred_video_format = currentValue(ui->pref_vid_format_dropdown);
    values.preferred_audio_format = currentValue(ui->pref_aud_format_dropdown);
    values.preferred_video_quality = currentValue(ui->pref_vid_quality_dropdown);
    values.preferred_audio_quality = currentValue(ui->pref_aud_quality_dropdown);
    values.proxy_server_type = currentValue(ui->proxy_server_type);
    values.proxy_server_addr = ui->proxy_server_addr->text();
    values.proxy_server_port = ui->proxy_server_port->text();
    values.audio_only = ui->check_audio_only->isChecked();
    values.account_cookies = currentValue(ui->account_cookies_source);
    values.account_cookies_browser = currentValue(ui->account_cookies_browser);
    // Spaces around a pasted profile name would otherwise become part of it.
    values.account_cookies_profile = ui->account_cookies_profile->text().trimmed();
    values.account_cookies_file = ui->account_cookies_file->text();
    // Joins amount and unit into the one text that populate_ui_from_settings takes apart again.
    // update_settings treats an empty result as no limit.
    values.download_speed_limit = SpeedLimit::text(ui->speed_limit_edit->text(), currentValue(ui->speed_limit_unit));
    values.subtitles = ui->subtitles_edit->text().trimmed();
    values.subtitles_automatic = ui->subtitles_automatic_check->isChecked();
    // One radio button decides: if "beside" is not checked, the subtitles are embedded.
    values.subtitles_placement
        = ui->subtitles_beside_radio->isChecked() ? FileContents::SAVE_SUBTITLES_BESIDE : FileContents::EMBED_SUBTITLES;
    values.embed_thumbnail = ui->embed_thumbnail_check->isChecked();
    values.embed_metadata = ui->embed_metadata_check->isChecked();
    values.embed_chapters = ui->embed_chapters_check->isChecked();
    values.sponsor_segments = currentValue(ui->sponsor_segments_dropdown);
    values.sponsor_categories = sponsorCategoriesOnScreen();
    values.paste_clipboard_addresses = ui->check_paste_clipboard->isChecked();
    values.language = currentValue(language_dropdown);
    return values;
}

// Starting from the present record keeps keys that this dialog does not show. The speed limit, the
// clipboard choice and the language are written only when they differ from their default or the
// key already exists. So clearing a limit of "2 MiB/s" overwrites it with the empty text, while a
// file without the key does not gain one.
bool SettingsDialog::update_settings(const Values &values)
{
    // Edit a copy and adopt it only once it is on disk, so the store and the file never disagree.
    SettingsRecord record = settings_manager->get_settings();
    record.setText(QStringLiteral("download_directory"), values.download_directory);
    record.setText(QStringLiteral("preferred_video_format"), values.preferred_video_format);
    record.setText(QStringLiteral("preferred_audio_format"), values.preferred_audio_format);
    record.setText(QStringLiteral("preferred_video_quality"), values.preferred_video_quality);
    record.setText(QStringLiteral("preferred_audio_quality"), values.preferred_audio_quality);
    record.setText(QStringLiteral("proxy_server_type"), values.proxy_server_type);
    record.setText(QStringLiteral("proxy_server_addr"), values.proxy_server_addr);
    record.setText(QStringLiteral("proxy_server_port"), values.proxy_server_port);
    record.setFlag(QStringLiteral("audio_only"), values.audio_only);
    // Source, browser, profile and file are all written whichever source is chosen, so going back
    // to an earlier source finds its details again.
    record.setText(CookieSource::KEY_SOURCE, values.account_cookies);
    record.setText(CookieSource::KEY_BROWSER, values.account_cookies_browser);
    record.setText(CookieSource::KEY_PROFILE, values.account_cookies_profile);
    record.setText(CookieSource::KEY_FILE, values.account_cookies_file);
    // A file that never had a limit stays as it was while none is set.
    if (!values.download_speed_limit.isEmpty() || record.contains(SpeedLimit::KEY))
        record.setText(SpeedLimit::KEY, values.download_speed_limit);
    record.setText(FileContents::KEY_SUBTITLES, values.subtitles);
    record.setFlag(FileContents::KEY_AUTOMATIC_SUBTITLES, values.subtitles_automatic);
    record.setText(FileContents::KEY_SUBTITLE_PLACEMENT, values.subtitles_placement);
    record.setFlag(FileContents::KEY_EMBED_THUMBNAIL, values.embed_thumbnail);
    record.setFlag(FileContents::KEY_EMBED_METADATA, values.embed_metadata);
    record.setFlag(FileContents::KEY_EMBED_CHAPTERS, values.embed_chapters);
    record.setText(FileContents::KEY_SPONSOR_SEGMENTS, values.sponsor_segments);
    record.setText(FileContents::KEY_SPONSOR_CATEGORIES, values.sponsor_categories);
    // Off by default: a file of a user who never turned it on keeps its keys as they were.
    if (values.paste_clipboard_addresses || record.contains(ClipboardAddressPaste::SETTING_KEY))
        record.setFlag(ClipboardAddressPaste::SETTING_KEY, values.paste_clipboard_addresses);
    // Likewise the language while it follows the desktop.
    if (values.language != DisplayLanguage::SYSTEM || record.contains(DisplayLanguage::SETTING_KEY))
        record.setText(DisplayLanguage::SETTING_KEY, values.language);

    // On failure the proxy below is left alone, so the running program does not use a proxy that
    // was never saved.
    if (!saveSettingsOrWarn(this, *settings_manager, record, tr("Settings")))
        return false;
    // Passes on the record just saved, so the change is not left until the next start.
    NetworkProxy::apply(record);
    return true;
}
