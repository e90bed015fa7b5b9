// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window under the offscreen platform, over real settings files in temporary folders.
#include "core/account/login_cookie_source.h"
#include "mainwindow.h"
#include "settings.h"
#include "settings_manager.h"
#include "ui_settings.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// A file that cannot be opened gives the same empty bytes as an empty file, so a missing settings
// file shows up in the caller's comparison and not as an error here.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Returns true only when the file opened and took every byte. An existing file is truncated first,
// and the folder must already exist, because opening a QFile creates no folders. The file is
// closed as the local QFile goes out of scope.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The default download directory as the settings file spells it: JSON-escaped.
QByteArray defaultDirectoryJson()
{
    QByteArray escaped = SettingsManager::set_default_directory().toUtf8();
    escaped.replace("\\", "\\\\");
    return escaped;
}

// Watches for a modal widget of type T to come up, hands it to inspect, then closes it with
// reject() unless inspect closed it. An inspect that returns false is not done with the widget yet
// (it waits for the widget to be ready) and is asked again at the next look. Set up before the call
// that runs exec(); it watches until it is destroyed, so a slow machine only makes it wait longer.
class ModalWatcher
{
public:
    // For an inspect that is done at the first look. It is wrapped in a function that returns true
    // and passed to the constructor below, so both kinds share one timer loop. Callers wrap their
    // lambda in std::function so that T can be deduced from its parameter; a bare lambda would not
    // match either template.
    template<typename T>
    explicit ModalWatcher(std::function<void(T *)> inspect)
        : ModalWatcher(std::function([inspect](T *modal) {
            inspect(modal);
            return true;
        }))
    { }

    // Here inspect decides for itself when it is done. The constructor only connects and starts
    // the timer. The looking happens later, from whatever event loop is running, which is normally
    // the nested one inside the modal's exec().
    template<typename T> explicit ModalWatcher(std::function<bool(T *)> inspect)
    {
        // The timer is both sender and context, and it is a member, so the connection ends with
        // the watcher and the captured this cannot outlive it.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, inspect] {
            // The cast gives null for a modal of another type, so two watchers for different types
            // can run side by side, as the cookie file test does with a chooser and a message box.
            T *modal = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!modal || !modal->isVisible() || !inspect(modal))
                return;
            // Counted only once inspect is done, so a widget looked at five times before it was
            // ready still counts as one.
            ++m_seen;
            // A widget that inspect accepted is hidden by now and must not be rejected as well, or
            // its result would turn into a cancel. One that is still visible is closed here, since
            // otherwise exec() would not return and the test would hang.
            if (modal->isVisible())
                modal->reject();
        });
        // Starting before the modal exists is harmless: the looks before it appears find nothing
        // and return.
        m_timer.start(10);
    }
    // How many have come up so far.
    int seen() const { return m_seen; }

private:
    QTimer m_timer;
    int m_seen = 0;
};

// Searches all levels below the window. A missing widget gives null, which the callers use without
// checking, so the warning is what names the missing class and object in the log before the test
// crashes.
template<typename T> T *child(QWidget *window, const char *name)
{
    T *widget = window->findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no %s named %s", T::staticMetaObject.className(), name);
    return widget;
}

QComboBox *combo(QWidget *window, const char *name)
{
    return child<QComboBox>(window, name);
}

// A settings store of its own over a temporary configuration directory, starting from the given file
// (or from the defaults when bytes is empty).
struct Store
{
    // Declared before the manager, so it is destroyed after it: the folder outlives the manager
    // that writes into it, and is then removed with everything inside.
    QTemporaryDir dir;
    std::unique_ptr<SettingsManager> manager;

    explicit Store(const QByteArray &bytes = {})
    {
        // The file has to be in place before the manager is made, since that is where the
        // manager's settings come from. With empty bytes nothing is written and the manager starts
        // from its defaults.
        if (!bytes.isEmpty())
            writeFile(filePath(), bytes);
        manager = std::make_unique<SettingsManager>(dir.path());
    }
    QString filePath() const { return dir.filePath(QStringLiteral("user_settings.json")); }
    // Reads from disk on every call, so a test sees what was really written and not what the
    // manager holds in memory.
    QByteArray file() const { return readFile(filePath()); }
};

// The account cookie keys as Save appends them after the known ones, for the default choice in a
// HOME without browser profiles.
const QByteArray ACCOUNT_COOKIE_KEYS = ", \"account_cookies\": \"Login window\", \"account_cookies_browser\": \"\", "
                                       "\"account_cookies_profile\": \"\", \"account_cookies_file\": \"\"";
// What lands in the file, as Save appends it after those, for the defaults.
const QByteArray FILE_CONTENTS_KEYS
    = ", \"subtitles\": \"\", \"subtitles_automatic\": false, \"subtitles_placement\": "
      "\"Embed in the file\", \"embed_thumbnail\": true, \"embed_metadata\": true, "
      "\"embed_chapters\": true, \"sponsor_segments\": \"Off\", \"sponsor_categories\": "
      "\"sponsor, selfpromo, interaction, intro, outro, preview, music_offtopic\"";

// A catalogue that translates every text, as that of any language would: its texts are the
// English ones in «».
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded no catalogue counts as empty, and installTranslator() returns
    // false for an empty one. This one translates without a catalogue, so it has to say that it is
    // not empty.
    bool isEmpty() const override { return false; }
    // Ignores context, disambiguation and plural count, so whatever the program passes for
    // translation comes back marked: "None" becomes "«None»". A text that stays unmarked was
    // therefore never passed through translation.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("«%1»").arg(QString::fromUtf8(source));
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, after initTestCase(), and calls a
// slot once for each row of the slot with the same name and the suffix _data. Most tests work on a
// Store of their own, but the first two use the program's shared settings in the sandbox, and
// those that need browser profiles make folders in the sandbox's HOME, so both the order and the
// cleaning up matter.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Has to stay the first test: it requires a sandbox without a settings file, and opening a
    // window on the shared settings creates one.
    void firstOpeningShowsTheDefaults();
    void settingsActionOpensAFreshWindowEachTime();

    void formRows_data();
    void formRows();
    void formComboItems_data();
    void formComboItems();
    void formFocusOrderIsCreationOrder();
    void windowSettings();

    void unmatchedValueKeepsFirstItemAndSaveStoresIt_data();
    void unmatchedValueKeepsFirstItemAndSaveStoresIt();
    void audioOnlyDisablesVideoChoicesAndSaveStillStoresThem();
    void noProxyDisablesFieldsAndKeepsTheirTexts();
    void speedLimitIsSavedAndShown();
    void saveWritesExpectedFile_data();
    void saveWritesExpectedFile();
    void saveStoresEditsAndLeavesWindowOpen();
    void failedWriteShowsOneMessageAndKeepsEdits();
    void browseDirectory_data();
    void browseDirectory();
    void closeDropsUnsavedEdits();
    void languageChoiceIsStoredAsItsCode();
    void translatedListsStoreTheEnglishLabels();

    void cookieRowStates_data();
    void cookieRowStates();
    void browsersListedForHome_data();
    void browsersListedForHome();
    void cookieChoiceShownFromRecord();
    void saveWritesCookieKeysAfterKnownOnes();
    void earlierSettingsFileReadUnchanged();
    void cookieFileCheckedWhenChosen_data();
    void cookieFileCheckedWhenChosen();
    void saveRefusesIncompleteCookieChoice_data();
    void saveRefusesIncompleteCookieChoice();

    void fileContentsShownAndSaved();
};

void TestSettingsDialog::initTestCase()
{
    // The toolkit's own directory chooser, which a test can find and drive, whatever platform theme is set.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestSettingsDialog::firstOpeningShowsTheDefaults()
{
    const QString settingsFile = QDir(SettingsManager::get_config_directory()).filePath("user_settings.json");
    QVERIFY2(!QFile::exists(settingsFile), "the sandbox must start without a settings file");

    SettingsDialog dialog;
    // Building the window is enough for the file to appear; nothing has clicked Save at this
    // point.
    QVERIFY(QFile::exists(settingsFile));
    QCOMPARE(child<QLineEdit>(&dialog, "save_downloads_edit")->text(),
        QDir::toNativeSeparators(QDir::homePath() + "/Downloads"));
    QCOMPARE(combo(&dialog, "pref_vid_format_dropdown")->currentText(), "Any");
    QCOMPARE(combo(&dialog, "pref_aud_format_dropdown")->currentText(), "mp3");
    QCOMPARE(combo(&dialog, "pref_vid_quality_dropdown")->currentText(), "1080p (Full HD)");
    QCOMPARE(combo(&dialog, "pref_aud_quality_dropdown")->currentText(), "Best available");
    QCOMPARE(combo(&dialog, "proxy_server_type")->currentText(), "None");
    // With the proxy type at "None" both fields are empty and also disabled.
    for (const char *name : {"proxy_server_addr", "proxy_server_port"}) {
        QVERIFY(child<QLineEdit>(&dialog, name)->text().isEmpty());
        QVERIFY(!child<QLineEdit>(&dialog, name)->isEnabled());
    }
    // The mode decides which pair of lists can be used: with audio only off, the video lists are
    // enabled and the audio lists are not, although the audio lists still show their stored
    // values.
    QVERIFY(!child<QCheckBox>(&dialog, "check_audio_only")->isChecked());
    QVERIFY(combo(&dialog, "pref_vid_format_dropdown")->isEnabled());
    QVERIFY(combo(&dialog, "pref_vid_quality_dropdown")->isEnabled());
    QVERIFY(!combo(&dialog, "pref_aud_format_dropdown")->isEnabled());
    QVERIFY(!combo(&dialog, "pref_aud_quality_dropdown")->isEnabled());
    QCOMPARE(combo(&dialog, "account_cookies_source")->currentText(), "Login window");
}

void TestSettingsDialog::settingsActionOpensAFreshWindowEachTime()
{
    MainWindow window;
    QAction *action = window.findChild<QAction *>("actionSettings");
    QVERIFY(action);

    // The first opening saves one edit and leaves another unsaved; the second shows the record again.
    QList<SettingsDialog *> opened;
    // The action runs the window modally, so trigger() returns only after it has closed, and all
    // the checks inside the window have to run from the watcher. A failed check in the lambda
    // returns from the lambda alone; the failure is still recorded, and the watcher then closes
    // the window so that the test can go on.
    ModalWatcher watcher(std::function([&opened](SettingsDialog *dialog) {
        // The pointers serve only to count the openings. They are not used after the window has
        // closed, when the dialog may no longer exist.
        opened << dialog;
        QVERIFY(!dialog->parentWidget());
        if (opened.size() == 1) {
            combo(dialog, "pref_vid_quality_dropdown")->setCurrentText("720p (HD)");
            child<QPushButton>(dialog, "save_button")->click();
            // Made after the click on Save, so this edit exists in the window alone. The second
            // opening must show "Any" again, while the saved quality "720p (HD)" stays.
            combo(dialog, "pref_vid_format_dropdown")->setCurrentText("webm");
        } else {
            QCOMPARE(combo(dialog, "pref_vid_quality_dropdown")->currentText(), "720p (HD)");
            QCOMPARE(combo(dialog, "pref_vid_format_dropdown")->currentText(), "Any");
        }
    }));
    action->trigger();
    QCOMPARE(opened.size(), 1);
    // The main window works on the shared settings, so the saved edit is looked up in the shared
    // instance and not in a Store.
    QCOMPARE(SettingsManager::instance().get_settings().text("preferred_video_quality"), "720p (HD)");
    action->trigger();
    QCOMPARE(opened.size(), 2);
}

void TestSettingsDialog::formRows_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QStringList>("widgets"); // class:name:text, left to right

    // Lists and line edits end in an empty text part. It is not compared, because formRows()
    // checks the texts of labels and buttons only.
    QTest::newRow("video quality") << "layoutWidget" << QRect(20, 180, 451, 51) << "vid_quality_hlayout" << false
                                   << QStringList {"QLabel:pref_vid_quality_label:Preferred video quality:",
                                          "QComboBox:pref_vid_quality_dropdown:"};
    QTest::newRow("video format") << "layoutWidget_2" << QRect(20, 110, 451, 51) << "pref_video_format_layout" << false
                                  << QStringList {"QLabel:pref_vid_format:Preferred video format:",
                                         "QComboBox:pref_vid_format_dropdown:"};
    QTest::newRow("audio quality") << "layoutWidget_3" << QRect(20, 320, 451, 51) << "audio_quality_hlayout" << false
                                   << QStringList {"QLabel:audio_quality_label:Preferred audio quality:",
                                          "QComboBox:pref_aud_quality_dropdown:"};
    QTest::newRow("audio format") << "layoutWidget_4" << QRect(20, 250, 451, 51) << "pref_audio_format_layout" << false
                                  << QStringList {"QLabel:pref_aud_format:Preferred audio format:",
                                         "QComboBox:pref_aud_format_dropdown:"};
    QTest::newRow("proxy") << "layoutWidget_5" << QRect(20, 390, 711, 72) << "proxy_server_layout" << false
                           << QStringList {"QLabel:proxy_label:SOCKS / proxy:", "QComboBox:proxy_server_type:",
                                  "QLabel:proxy_server_label:Server:", "QLineEdit:proxy_server_addr:",
                                  "QLabel:proxy_port_label:Port:", "QLineEdit:proxy_server_port:"};
    QTest::newRow("directory") << "layoutWidget_6" << QRect(20, 40, 601, 72) << "dl_dir_layout" << false
                               << QStringList {"QLabel:save_downloads_label:Save downloads to:",
                                      "QLineEdit:save_downloads_edit:", "QPushButton:browse_btn:Browse"};
    QTest::newRow("account cookies") << "layoutWidget_8" << QRect(20, 462, 914, 44) << "account_cookies_layout" << false
                                     << QStringList {"QLabel:account_cookies_label:Account cookies:",
                                            "QComboBox:account_cookies_source:", "QComboBox:account_cookies_browser:",
                                            "QLineEdit:account_cookies_profile:", "QLineEdit:account_cookies_file:",
                                            "QPushButton:account_cookies_browse:Browse"};
    QTest::newRow("speed limit") << "speed_limit_widget" << QRect(520, 320, 414, 51) << "speed_limit_layout" << false
                                 << QStringList {"QLabel:speed_limit_label:Limit download speed:",
                                        "QLineEdit:speed_limit_edit:", "QComboBox:speed_limit_unit:"};
    QTest::newRow("audio only") << "layoutWidget_7" << QRect(520, 120, 414, 125) << "verticalLayout" << true
                                << QStringList {"QCheckBox:check_audio_only:Only the associated audio tracks",
                                       "QLabel:label:(Entire videos may be downloaded, then",
                                       "QLabel:label_2:audio would be extracted and the videos",
                                       "QLabel:label_3:will be deleted.)"};
}

// Each row: a container at its geometry, a zero-margin box layout, its widgets left to right with
// their texts and fonts. Checked on the bare form, which the window's style sheet does not restyle.
void TestSettingsDialog::formRows()
{
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QFETCH(QString, layout);
    QFETCH(bool, vertical);
    QFETCH(QStringList, widgets);

    QDialog form;
    Ui_Settings ui;
    ui.setupUi(&form);
    QCOMPARE(form.objectName(), "Settings");
    QCOMPARE(form.windowTitle(), "Settings");
    QCOMPARE(form.size(), QSize(1424, 582));
    QCOMPARE(form.font().family(), "Arial");
    QCOMPARE(form.font().pointSize(), 12);

    // Looks among the form's direct children only, so the geometry compared next is relative to
    // the form itself and not to some container in between.
    auto *row = form.findChild<QWidget *>(container, Qt::FindDirectChildrenOnly);
    QVERIFY(row);
    QCOMPARE(row->geometry(), geometry);
    auto *box = qobject_cast<QBoxLayout *>(row->layout());
    QVERIFY(box);
    QCOMPARE(box->objectName(), layout);
    QCOMPARE(box->direction(), vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    QCOMPARE(box->contentsMargins(), QMargins());
    // Checked before the loop, so an extra widget fails the row and itemAt(i) below is valid for
    // every index.
    QCOMPARE(box->count(), widgets.size());

    for (int i = 0; i < widgets.size(); ++i) {
        const QStringList expected = widgets[i].split(':');
        // The text may itself contain colons, so everything after the second part is joined again.
        // "QLabel:proxy_port_label:Port:" splits into "QLabel", "proxy_port_label", "Port" and an
        // empty part, and joining the last two gives "Port:".
        const QString text = expected.mid(2).join(':');
        // A spacer or a nested layout has no widget and gives null here, so the row must consist
        // of widgets alone.
        QWidget *widget = box->itemAt(i)->widget();
        QVERIFY(widget);
        // Compares the exact class name. A subclass would pass a qobject_cast but fails here.
        QCOMPARE(widget->metaObject()->className(), expected[0]);
        QCOMPARE(widget->objectName(), expected[1]);
        if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->text(), text);
        // QAbstractButton covers both the push buttons and the check box.
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QCOMPARE(button->text(), text);

        // Lists, push buttons and the two proxy fields use Courier New; the rest, including the
        // other line edits and the check box, use Arial. The prefix "proxy_server_a" matches
        // proxy_server_addr but not the label proxy_server_label. Of all these widgets only the
        // push buttons are bold.
        const bool courier = qobject_cast<QComboBox *>(widget) || qobject_cast<QPushButton *>(widget)
            || expected[1].startsWith("proxy_server_a") || expected[1] == "proxy_server_port";
        QCOMPARE(widget->font().family(), courier ? "Courier New" : "Arial");
        QCOMPARE(widget->font().pointSize(), 12);
        QCOMPARE(widget->font().bold(), qobject_cast<QPushButton *>(widget) != nullptr);
    }

    // This container is the proxy row. Its port field is held to at most 70 pixels in width, while
    // QWIDGETSIZE_MAX means that the height has no limit of its own.
    if (container == "layoutWidget_5") {
        QCOMPARE(ui.proxy_server_port->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(ui.proxy_server_port->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(ui.proxy_server_port->maximumSize(), QSize(70, QWIDGETSIZE_MAX));
    }
}

void TestSettingsDialog::formComboItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    // The order of the items matters as well as their texts. The first item is what a window shows
    // for a stored value that matches none, and translatedListsStoreTheEnglishLabels() picks items
    // by index, for example 8 for "Best available" here.
    QTest::newRow("video quality") << "pref_vid_quality_dropdown"
                                   << QStringList {"144p", "240p", "360p", "480p", "720p (HD)", "1080p (Full HD)",
                                          "1440p (2K)", "2160p (4K)", "Best available"};
    QTest::newRow("video format") << "pref_vid_format_dropdown"
                                  << QStringList {"Any", "mp4", "webm", "avi", "mov", "mkv", "flv", "3gp"};
    QTest::newRow("audio quality") << "pref_aud_quality_dropdown"
                                   << QStringList {"32 kbps", "64 kbps", "128 kbps", "160 kbps", "192 kbps", "256 kbps",
                                          "320 kbps", "Best available"};
    QTest::newRow("audio format") << "pref_aud_format_dropdown"
                                  << QStringList {"Any", "mp3", "ogg / oga [Vorbis]", "m4a", "aac", "opus", "flac",
                                         "wav", "original (no conversion)"};
    QTest::newRow("proxy") << "proxy_server_type" << QStringList {"None", "HTTPS", "SOCKS4", "SOCKS5"};
    QTest::newRow("account cookies") << "account_cookies_source"
                                     << QStringList {"Login window", "From browser", "Cookie file", "None"};
    QTest::newRow("speed limit unit") << "speed_limit_unit" << QStringList {"KiB/s", "MiB/s"};
}

void TestSettingsDialog::formComboItems()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);

    QDialog form;
    Ui_Settings ui;
    ui.setupUi(&form);
    auto *dropdown = form.findChild<QComboBox *>(name);
    QVERIFY(dropdown);
    QStringList actual;
    for (int i = 0; i < dropdown->count(); ++i)
        actual << dropdown->itemText(i);
    QCOMPARE(actual, items);
    // The bare form selects the first item of each list. Any other selection in a window comes
    // from the settings record and not from the form.
    QCOMPARE(dropdown->currentIndex(), 0);
}

void TestSettingsDialog::formFocusOrderIsCreationOrder()
{
    QDialog form;
    Ui_Settings ui;
    ui.setupUi(&form);
    // Only the bare form is covered. The language list and the sponsor category boxes, which other
    // tests find in the finished window, are not part of this chain.
    const QList<QWidget *> expected {ui.save_button, ui.close_button, ui.pref_vid_quality_dropdown,
        ui.pref_vid_format_dropdown, ui.pref_aud_quality_dropdown, ui.pref_aud_format_dropdown, ui.proxy_server_type,
        ui.proxy_server_addr, ui.proxy_server_port, ui.save_downloads_edit, ui.browse_btn, ui.check_audio_only,
        ui.speed_limit_edit, ui.speed_limit_unit, ui.account_cookies_source, ui.account_cookies_browser,
        ui.account_cookies_profile, ui.account_cookies_file, ui.account_cookies_browse, ui.subtitles_edit,
        ui.subtitles_automatic_check, ui.subtitles_embed_radio, ui.subtitles_beside_radio, ui.embed_thumbnail_check,
        ui.embed_metadata_check, ui.embed_chapters_check, ui.sponsor_segments_dropdown, ui.check_paste_clipboard};
    QList<QWidget *> chain;
    // The focus chain is a ring through the widgets of the window, so the walk starts after the
    // form and ends on reaching it again. Labels and containers are in the ring too; the test of
    // the tab bit keeps only what the Tab key stops at.
    for (QWidget *w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w;
    }
    QCOMPARE(chain, expected);
}

void TestSettingsDialog::windowSettings()
{
    Store store;
    SettingsDialog dialog(*store.manager);
    // The style sheet selects the window with the rule "SettingsDialog {", so renaming the class
    // without changing the sheet would lose the window's background.
    QCOMPARE(dialog.metaObject()->className(), "SettingsDialog");
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog.windowType(), Qt::Window);
    // Qt::Window and nothing else: the toolkit adds the usual decoration of a plain top-level window.
    QCOMPARE(dialog.windowFlags(),
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
            | Qt::WindowCloseButtonHint | Qt::WindowFullscreenButtonHint);
    QCOMPARE(dialog.objectName(), "Settings");
    QCOMPARE(dialog.windowTitle(), "Settings");
    QVERIFY(!dialog.parentWidget());

    // simplified() turns each run of blanks and line breaks into one blank, so the rules can be
    // searched for as single lines, whatever the indentation of the sheet.
    const QString sheet = QString(dialog.styleSheet()).simplified();
    for (const char *rule : {"font-family: \"Arial\";", "font-size: 14pt;", "SettingsDialog {",
             "background-color: #f0f0f0;", "border-radius: 10px;", "box-shadow: 5px 5px 15px rgba(0, 0, 0, 0.2);",
             "border: 1px solid #d3d3d3;", "padding: 10px;", "margin-top: 10px;", "background-color: #0066ff;",
             "color: white;", "padding: 5px 10px;", "QPushButton:hover { background-color: #0000b3; }"})
        QVERIFY2(sheet.contains(QLatin1String(rule)), rule);

    // The sheet reaches the window through its class name.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A point close to the left edge, where the rows checked in formRows() do not reach, as they
    // start at x = 20 or further right. What is grabbed there is the window's own background,
    // #f0f0f0.
    QCOMPARE(dialog.grab().toImage().pixelColor(5, 300), QColor(0xf0, 0xf0, 0xf0));
    // The form sets 12 points, as formRows() checks, and the sheet's 14 points win over it in the
    // finished window.
    QCOMPARE(child<QLabel>(&dialog, "proxy_label")->font().pointSize(), 14);
}

void TestSettingsDialog::unmatchedValueKeepsFirstItemAndSaveStoresIt_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("dropdown");
    QTest::addColumn<QString>("firstItem");
    // Matching is exact: a difference in case, a short token in place of the full label, or a
    // trailing blank is enough to miss. Each row names the first item that is shown instead.
    QTest::newRow("video format in capitals") << "preferred_video_format"
                                              << "MP4"
                                              << "pref_vid_format_dropdown"
                                              << "Any";
    QTest::newRow("audio format token") << "preferred_audio_format"
                                        << "vorbis"
                                        << "pref_aud_format_dropdown"
                                        << "Any";
    // "720p" is not the item "720p (HD)", so the list stays at "144p". It does not fall back to
    // the default "1080p (Full HD)" either, since defaults do not stand in for values that are
    // present but unknown.
    QTest::newRow("video quality token") << "preferred_video_quality"
                                         << "720p"
                                         << "pref_vid_quality_dropdown"
                                         << "144p";
    QTest::newRow("audio quality other case") << "preferred_audio_quality"
                                              << "best available"
                                              << "pref_aud_quality_dropdown"
                                              << "32 kbps";
    QTest::newRow("proxy with a blank") << "proxy_server_type"
                                        << "HTTPS "
                                        << "proxy_server_type"
                                        << "None";
}

void TestSettingsDialog::unmatchedValueKeepsFirstItemAndSaveStoresIt()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, dropdown);
    QFETCH(QString, firstItem);

    Store store;
    // Changes only the record in memory. The window reads that record as it is built, so the value
    // has to be set first.
    store.manager->get_settings().setText(key, value);
    SettingsDialog dialog(*store.manager);
    QCOMPARE(dialog.findChild<QComboBox *>(dropdown)->currentText(), firstItem);

    child<QPushButton>(&dialog, "save_button")->click();
    // Parsed again from the bytes on disk, so the check covers the written file too. The result is
    // empty for bytes that cannot be read as a record, hence the check before it is used.
    const auto saved = SettingsRecord::fromFileBytes(store.file());
    QVERIFY(saved);
    // Save stores what the list shows, so the unmatched value is gone from the file even though
    // nobody touched the list.
    QCOMPARE(saved->text(key), firstItem);
}

void TestSettingsDialog::audioOnlyDisablesVideoChoicesAndSaveStillStoresThem()
{
    Store store;
    SettingsDialog dialog(*store.manager);
    combo(&dialog, "pref_vid_format_dropdown")->setCurrentText("mkv");
    combo(&dialog, "pref_vid_quality_dropdown")->setCurrentText("480p");

    auto *audioOnly = child<QCheckBox>(&dialog, "check_audio_only");
    // One click turns the mode on, and the lists must follow at once, before anything is saved.
    audioOnly->click();
    QVERIFY(audioOnly->isChecked());
    QVERIFY(!combo(&dialog, "pref_vid_format_dropdown")->isEnabled());
    QVERIFY(!combo(&dialog, "pref_vid_quality_dropdown")->isEnabled());
    QVERIFY(combo(&dialog, "pref_aud_format_dropdown")->isEnabled());
    QVERIFY(combo(&dialog, "pref_aud_quality_dropdown")->isEnabled());
    // Disabling a list must not reset its selection, since Save stores the video choices in
    // audio-only mode as well.
    QCOMPARE(combo(&dialog, "pref_vid_format_dropdown")->currentText(), "mkv");
    QCOMPARE(combo(&dialog, "pref_vid_quality_dropdown")->currentText(), "480p");

    child<QPushButton>(&dialog, "save_button")->click();
    const SettingsRecord &record = store.manager->get_settings();
    QCOMPARE(record.text("preferred_video_format"), "mkv");
    QCOMPARE(record.text("preferred_video_quality"), "480p");
    QCOMPARE(record.flag("audio_only", false), true);
    // The file, read back, must equal the whole record in memory, not only the three values
    // checked above.
    QCOMPARE(SettingsRecord::fromFileBytes(store.file()), record);

    audioOnly->click();
    QVERIFY(combo(&dialog, "pref_vid_format_dropdown")->isEnabled());
    QVERIFY(!combo(&dialog, "pref_aud_format_dropdown")->isEnabled());

    // A stored audio-only mode opens with the audio choices enabled.
    SettingsDialog reopened(*store.manager);
    // The second click was never saved, so the record still holds audio_only as true, and the new
    // window must show that and not the state of the first window.
    QVERIFY(child<QCheckBox>(&reopened, "check_audio_only")->isChecked());
    QVERIFY(!combo(&reopened, "pref_vid_quality_dropdown")->isEnabled());
    QVERIFY(combo(&reopened, "pref_aud_quality_dropdown")->isEnabled());
}

// One setting: the amount as typed and the unit; emptied, no limit, and a file that never had
// one keeps no key for it.
void TestSettingsDialog::speedLimitIsSavedAndShown()
{
    Store store;
    {
        SettingsDialog dialog(*store.manager);
        QCOMPARE(child<QLineEdit>(&dialog, "speed_limit_edit")->text(), "");
        // Saves with the amount left empty, which must not create the key. The same window then
        // saves a real limit, so both cases run against one record.
        child<QPushButton>(&dialog, "save_button")->click();
        QVERIFY(!store.manager->get_settings().contains("download_speed_limit"));
        child<QLineEdit>(&dialog, "speed_limit_edit")->setText("1.5");
        combo(&dialog, "speed_limit_unit")->setCurrentText("MiB/s");
        child<QPushButton>(&dialog, "save_button")->click();
    }
    // Amount and unit are joined with one blank, "1.5" and "MiB/s" giving "1.5 MiB/s", and the
    // window opened next has to split them again into the field and the list.
    QCOMPARE(store.manager->get_settings().text("download_speed_limit"), "1.5 MiB/s");
    QCOMPARE(SettingsRecord::fromFileBytes(store.file())->text("download_speed_limit"), "1.5 MiB/s");
    SettingsDialog reopened(*store.manager);
    QCOMPARE(child<QLineEdit>(&reopened, "speed_limit_edit")->text(), "1.5");
    QCOMPARE(combo(&reopened, "speed_limit_unit")->currentText(), "MiB/s");
    // Letters cannot be typed into the amount.
    QTest::keyClicks(child<QLineEdit>(&reopened, "speed_limit_edit"), "x");
    // The field still holds "1.5", so the typed letter was refused and not merely dropped at Save.
    QCOMPARE(child<QLineEdit>(&reopened, "speed_limit_edit")->text(), "1.5");
    child<QLineEdit>(&reopened, "speed_limit_edit")->clear();
    child<QPushButton>(&reopened, "save_button")->click();
    // A limit that has been stored and is then cleared reads as an empty text, which stands for no
    // limit.
    QCOMPARE(store.manager->get_settings().text("download_speed_limit"), "");
}

void TestSettingsDialog::noProxyDisablesFieldsAndKeepsTheirTexts()
{
    Store store;
    SettingsDialog dialog(*store.manager);
    auto *type = combo(&dialog, "proxy_server_type");
    auto *addr = child<QLineEdit>(&dialog, "proxy_server_addr");
    auto *port = child<QLineEdit>(&dialog, "proxy_server_port");

    for (const char *kind : {"HTTPS", "SOCKS4", "SOCKS5"}) {
        type->setCurrentText(kind);
        QVERIFY2(addr->isEnabled() && port->isEnabled(), kind);
    }
    addr->setText("proxy.example.net");
    // Not a number on purpose: the port is kept and stored as typed, without being checked or
    // shortened to its digits.
    port->setText("10x80");
    type->setCurrentText("None");
    QVERIFY(!addr->isEnabled());
    QVERIFY(!port->isEnabled());
    QCOMPARE(addr->text(), "proxy.example.net");

    child<QPushButton>(&dialog, "save_button")->click();
    const SettingsRecord &record = store.manager->get_settings();
    // Save stores the address and port even while the type is "None" and the fields are disabled,
    // so switching the proxy off and on again loses nothing.
    QCOMPARE(record.text("proxy_server_type"), "None");
    QCOMPARE(record.text("proxy_server_addr"), "proxy.example.net");
    QCOMPARE(record.text("proxy_server_port"), "10x80");

    // A stored proxy opens with its fields enabled.
    store.manager->get_settings().setText("proxy_server_type", "SOCKS5");
    SettingsDialog reopened(*store.manager);
    QVERIFY(child<QLineEdit>(&reopened, "proxy_server_addr")->isEnabled());
    QCOMPARE(child<QLineEdit>(&reopened, "proxy_server_port")->text(), "10x80");
}

void TestSettingsDialog::saveWritesExpectedFile_data()
{
    // The expected bytes hold the default directory of the account that runs the test, so they are
    // put together here and cannot be a fixed text.
    const QByteArray dir = defaultDirectoryJson();
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // Without a file the defaults apply, for example "mp3" and "1080p (Full HD)". Compare the next
    // rows, where a file exists but lacks those keys.
    QTest::newRow("first start") << QByteArray()
                                 << "{\"download_directory\": \"" + dir
            + "\", \"preferred_video_format\": \"Any\", \"preferred_audio_format\": "
              "\"mp3\", \"preferred_video_quality\": \"1080p (Full HD)\", "
              "\"preferred_audio_quality\": \"Best available\", \"proxy_server_type\": "
              "\"None\", \"proxy_server_addr\": \"\", \"proxy_server_port\": \"\", "
              "\"audio_only\": false, \"dont_show_login_prompt\": false"
            + ACCOUNT_COOKIE_KEYS + FILE_CONTENTS_KEYS + "}";
    // Keys already in the file keep their places, unknown ones such as "theme" included, and the
    // missing ones follow in the known order. A missing list value is saved as the first item and
    // not as the default: the audio quality becomes "32 kbps", where a first start would give
    // "Best available".
    QTest::newRow("login prompt flag, unknown keys, missing keys")
        << QByteArray("{\"theme\": \"dark\", \"preferred_video_quality\": \"720p (HD)\", \"dont_show_login_prompt\": "
                      "true, \"window\": {\"w\": 3, \"tags\": [\"a\", \"\\u00e9\"]}, \"audio_only\": true}")
        << "{\"theme\": \"dark\", \"preferred_video_quality\": \"720p (HD)\", \"dont_show_login_prompt\": true, "
           "\"window\": {\"w\": 3, \"tags\": [\"a\", \"\\u00e9\"]}, \"audio_only\": true, \"download_directory\": \""
            + dir
            + "\", \"preferred_video_format\": \"Any\", \"preferred_audio_format\": \"Any\", "
              "\"preferred_audio_quality\": \"32 kbps\", \"proxy_server_type\": \"None\", \"proxy_server_addr\": "
              "\"\", \"proxy_server_port\": \"\""
            + ACCOUNT_COOKIE_KEYS + FILE_CONTENTS_KEYS + "}";
    QTest::newRow("non-ASCII directory, proxy as typed")
        << QByteArray("{\"download_directory\": \"/srv/V\\u00eddeos \\ud83c\\udfac\", \"proxy_server_type\": "
                      "\"SOCKS5\", \"proxy_server_addr\": \" 10.0.0.1 \", \"proxy_server_port\": \"-1\"}")
        << QByteArray("{\"download_directory\": \"/srv/V\\u00eddeos \\ud83c\\udfac\", \"proxy_server_type\": "
                      "\"SOCKS5\", \"proxy_server_addr\": \" 10.0.0.1 \", \"proxy_server_port\": \"-1\", "
                      "\"preferred_video_format\": \"Any\", \"preferred_audio_format\": \"Any\", "
                      "\"preferred_video_quality\": \"144p\", \"preferred_audio_quality\": \"32 kbps\", "
                      "\"audio_only\": false"
               + ACCOUNT_COOKIE_KEYS + FILE_CONTENTS_KEYS + "}");
    // A value of the wrong type counts as unknown: the text "yes" gives false and the number 3
    // gives the first item, "Any". Both are corrected in their old places. An empty directory is a
    // valid text and stays empty; the default does not replace it.
    QTest::newRow("empty directory, wrong types")
        << QByteArray("{\"download_directory\": \"\", \"audio_only\": \"yes\", \"preferred_audio_format\": 3}")
        << QByteArray("{\"download_directory\": \"\", \"audio_only\": false, \"preferred_audio_format\": \"Any\", "
                      "\"preferred_video_format\": \"Any\", \"preferred_video_quality\": \"144p\", "
                      "\"preferred_audio_quality\": \"32 kbps\", \"proxy_server_type\": \"None\", "
                      "\"proxy_server_addr\": \"\", \"proxy_server_port\": \"\""
               + ACCOUNT_COOKIE_KEYS + FILE_CONTENTS_KEYS + "}");
}

// Save without edits, twice: every other key kept in place, missing keys appended in order, same bytes each time.
void TestSettingsDialog::saveWritesExpectedFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    Store store(before);
    SettingsDialog dialog(*store.manager);
    for (int i = 0; i < 2; ++i) {
        // The second pass shows that Save is stable: the keys appended by the first one are found
        // in place and not appended again.
        QVERIFY(dialog.save_settings());
        QCOMPARE(store.file(), after);
    }
    QCOMPARE(store.manager->get_settings().toFileBytes(), after);
}

void TestSettingsDialog::saveStoresEditsAndLeavesWindowOpen()
{
    Store store;
    // The window does not show this flag. It is set so that the expected bytes prove that Save
    // keeps it as it was and does not reset it to false.
    store.manager->get_settings().setFlag("dont_show_login_prompt", true);
    SettingsDialog dialog(*store.manager);
    dialog.show();
    child<QLineEdit>(&dialog, "save_downloads_edit")->setText("C:\\Users\\Zoë\\Vids");
    combo(&dialog, "pref_vid_format_dropdown")->setCurrentText("webm");
    combo(&dialog, "pref_aud_format_dropdown")->setCurrentText("ogg / oga [Vorbis]");
    combo(&dialog, "pref_vid_quality_dropdown")->setCurrentText("Best available");
    combo(&dialog, "pref_aud_quality_dropdown")->setCurrentText("320 kbps");
    combo(&dialog, "proxy_server_type")->setCurrentText("HTTPS");
    child<QLineEdit>(&dialog, "proxy_server_addr")->setText("127.0.0.1");
    child<QLineEdit>(&dialog, "proxy_server_port")->setText("3128");
    child<QCheckBox>(&dialog, "check_audio_only")->click();

    // Watches for a message that must not come. Should one appear, it is counted and closed, so
    // the test fails on the count below and does not hang in the message's event loop.
    ModalWatcher messages(std::function([](QMessageBox *) {}));
    child<QPushButton>(&dialog, "save_button")->click();
    QCOMPARE(messages.seen(), 0);
    QVERIFY(dialog.isVisible());

    const QByteArray expected = "{\"download_directory\": \"C:\\\\Users\\\\Zo\\u00eb\\\\Vids\", "
                                "\"preferred_video_format\": \"webm\", \"preferred_audio_format\": \"ogg / oga "
                                "[Vorbis]\", \"preferred_video_quality\": \"Best available\", "
                                "\"preferred_audio_quality\": \"320 kbps\", \"proxy_server_type\": \"HTTPS\", "
                                "\"proxy_server_addr\": \"127.0.0.1\", \"proxy_server_port\": \"3128\", "
                                "\"audio_only\": true, \"dont_show_login_prompt\": true"
        + ACCOUNT_COOKIE_KEYS + FILE_CONTENTS_KEYS + "}";
    QCOMPARE(store.file(), expected);
}

void TestSettingsDialog::failedWriteShowsOneMessageAndKeepsEdits()
{
    Store store;
    const QByteArray before = store.file();
    // A copy and not a reference, since the comparison further down has to show that the manager's
    // own record did not change.
    const SettingsRecord recordBefore = store.manager->get_settings();
    SettingsDialog dialog(*store.manager);
    dialog.show();
    combo(&dialog, "pref_vid_quality_dropdown")->setCurrentText("360p");
    child<QLineEdit>(&dialog, "save_downloads_edit")->setText("/media/usb");

    // The configuration directory turns into a regular file: no write can succeed, not even as root.
    QVERIFY(QDir(store.dir.path()).removeRecursively());
    QVERIFY(writeFile(store.dir.path(), "not a directory"));

    QString text;
    QWidget *parent = nullptr;
    // The box exists only while its exec() runs, so its text is copied here. The parent pointer is
    // kept for a comparison alone.
    ModalWatcher messages(std::function([&](QMessageBox *box) {
        text = box->text();
        parent = box->parentWidget();
    }));
    child<QPushButton>(&dialog, "save_button")->click();

    QCOMPARE(messages.seen(), 1);
    QCOMPARE(parent, &dialog);
    QVERIFY2(text.startsWith("The settings could not be saved to " + QDir::toNativeSeparators(store.filePath())),
        qPrintable(text));
    // Everything after the first line break has to hold some text: the reason of the failed write
    // follows the line that names the file.
    QVERIFY2(text.section('\n', 1).trimmed().size() > 0, "the reason is missing");
    QVERIFY(dialog.isVisible());
    QCOMPARE(combo(&dialog, "pref_vid_quality_dropdown")->currentText(), "360p");
    QCOMPARE(child<QLineEdit>(&dialog, "save_downloads_edit")->text(), "/media/usb");
    QCOMPARE(store.manager->get_settings(), recordBefore); // the store still agrees with the last file written

    // Once the directory is back, the same edits save.
    QVERIFY(QFile::remove(store.dir.path()));
    QVERIFY(QDir().mkpath(store.dir.path()));
    QVERIFY(dialog.save_settings());
    // Still one message, so the second attempt succeeded without a word.
    QCOMPARE(messages.seen(), 1);
    QVERIFY(store.file() != before);
    QCOMPARE(store.manager->get_settings().text("preferred_video_quality"), "360p");
    QCOMPARE(store.manager->get_settings().text("download_directory"), "/media/usb");
}

void TestSettingsDialog::browseDirectory_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancelled") << false;
    QTest::newRow("chosen") << true;
}

void TestSettingsDialog::browseDirectory()
{
    QFETCH(bool, accept);

    Store store;
    QTemporaryDir chosen;
    SettingsDialog dialog(*store.manager);
    auto *edit = child<QLineEdit>(&dialog, "save_downloads_edit");
    edit->setText("typed/but not saved");
    const QByteArray fileBefore = store.file();

    QString caption;
    QWidget *parent = nullptr;
    // Starts at a value other than the expected one, so the comparison below cannot pass unless
    // the watcher really saw the chooser.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    ModalWatcher choosers(std::function([&](QFileDialog *chooser) {
        caption = chooser->windowTitle();
        parent = chooser->parentWidget();
        mode = chooser->fileMode();
        // When the row is "cancelled" nothing is done here, and the watcher rejects the chooser,
        // which is the same as pressing Cancel.
        if (accept) {
            chooser->setDirectory(chosen.path());
            static_cast<QDialog *>(chooser)->accept(); // protected in QFileDialog, public in QDialog
        }
    }));
    child<QPushButton>(&dialog, "browse_btn")->click();

    QCOMPARE(choosers.seen(), 1);
    QCOMPARE(caption, "Select Directory");
    QCOMPARE(parent, &dialog);
    QCOMPARE(mode, QFileDialog::Directory);
    QCOMPARE(edit->text(), accept ? chosen.path() : QStringLiteral("typed/but not saved"));
    // Choosing a folder changes the field only. The file must have the same bytes as before until
    // Save.
    QCOMPARE(store.file(), fileBefore);
}

void TestSettingsDialog::closeDropsUnsavedEdits()
{
    Store store;
    SettingsDialog dialog(*store.manager);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    combo(&dialog, "pref_aud_format_dropdown")->setCurrentText("flac");
    child<QPushButton>(&dialog, "close_button")->click();
    QVERIFY(!dialog.isVisible());
    // The record still holds the default, so neither the edit nor the closing reached the store.
    // The window opened next confirms it from the user's side.
    QCOMPARE(store.manager->get_settings().text("preferred_audio_format"), "mp3");

    SettingsDialog reopened(*store.manager);
    QCOMPARE(combo(&reopened, "pref_aud_format_dropdown")->currentText(), "mp3");
}

void TestSettingsDialog::cookieRowStates_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("shown"); // the row's fields that are visible besides label and source
    QTest::newRow("login window") << "Login window" << QStringList();
    QTest::newRow("from browser") << "From browser"
                                  << QStringList {"account_cookies_browser", "account_cookies_profile"};
    QTest::newRow("cookie file") << "Cookie file" << QStringList {"account_cookies_file", "account_cookies_browse"};
    QTest::newRow("none") << "None" << QStringList();
}

// Each choice shows its own fields only; the others keep their values.
void TestSettingsDialog::cookieRowStates()
{
    QFETCH(QString, source);
    QFETCH(QStringList, shown);

    Store store;
    SettingsDialog dialog(*store.manager);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Filled in before the choice is made, so the check further down shows that a field keeps its
    // text when the choice hides it.
    child<QLineEdit>(&dialog, "account_cookies_profile")->setText("work");
    combo(&dialog, "account_cookies_source")->setCurrentText(source);
    QVERIFY(child<QLabel>(&dialog, "account_cookies_label")->isVisible());
    QVERIFY(combo(&dialog, "account_cookies_source")->isVisible());
    // Compares in both directions: a field listed in the row must be visible, and one that is not
    // listed must be hidden. Visibility can only be read this way because the window has been
    // shown.
    for (const char *name :
        {"account_cookies_browser", "account_cookies_profile", "account_cookies_file", "account_cookies_browse"})
        QVERIFY2(child<QWidget>(&dialog, name)->isVisible() == shown.contains(QLatin1String(name)), name);
    QCOMPARE(child<QLineEdit>(&dialog, "account_cookies_profile")->text(), "work");
    // The path cannot be typed. It comes from Browse, which checks the file before it fills the
    // field.
    QVERIFY(child<QLineEdit>(&dialog, "account_cookies_file")->isReadOnly());
}

void TestSettingsDialog::browsersListedForHome_data()
{
    QTest::addColumn<QStringList>("folders"); // made under HOME for the test
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("no profile folders") << QStringList() << QStringList();
    QTest::newRow("Firefox") << QStringList {".mozilla/firefox"} << QStringList {"Firefox"};
    // The folders are given with Brave first, but the list must read Firefox, Chromium, Brave: its
    // order is fixed and does not follow the disk.
    QTest::newRow("Chromium, Brave and Firefox") << QStringList {".config/BraveSoftware/Brave-Browser",
        ".config/chromium", ".mozilla/firefox"} << QStringList {"Firefox", "Chromium", "Brave"};
    QTest::newRow("every browser") << QStringList {".mozilla/firefox", ".config/google-chrome", ".config/chromium",
        ".config/BraveSoftware/Brave-Browser", ".config/microsoft-edge", ".config/opera",
        ".config/vivaldi"} << QStringList {"Firefox", "Chrome", "Chromium", "Brave", "Edge", "Opera", "Vivaldi"};
    // The ending "-file" is a sign for the test below: it creates a regular file named
    // .config/vivaldi, the path at which a profile folder would count. The plain .mozilla lacks
    // the firefox folder inside it, so it does not count either.
    QTest::newRow("a file is no profile folder, a parent folder neither")
        << QStringList {".config/vivaldi-file", ".mozilla"} << QStringList();
}

// The browser list holds the browsers whose profile folder exists in this HOME, in a fixed order.
void TestSettingsDialog::browsersListedForHome()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, listed);
    // The test deletes browser profile folders under HOME further down. Run against a real home
    // directory it would destroy a user's profiles, so it stops here unless HOME is the sandbox's.
    QVERIFY2(QDir::homePath().contains("velmora-test"), "the test makes folders in the sandbox's HOME only");

    const QDir home = QDir::home();
    QStringList made;
    for (const QString &folder : folders) {
        if (folder.endsWith("-file")) {
            // Writing a file makes no folders, so the parent .config has to be made first.
            // chopped(5) then takes off the five characters of "-file".
            QVERIFY(home.mkpath(QFileInfo(folder).path()));
            QVERIFY(writeFile(home.filePath(folder.chopped(5)), "not a folder"));
            made << folder.chopped(5);
        } else {
            QVERIFY(home.mkpath(folder));
            made << folder;
        }
    }
    Store store;
    SettingsDialog dialog(*store.manager);
    QComboBox *browsers = combo(&dialog, "account_cookies_browser");
    QStringList items;
    for (int i = 0; i < browsers->count(); ++i)
        items << browsers->itemText(i);
    // Cleans up before the comparisons, because a failed QCOMPARE leaves the function at once and
    // the folders would change the next rows and tests. The items were copied out above for this
    // reason.
    for (const QString &folder : made) {
        // An entry is either a regular file or a folder. remove() deals with the first and leaves
        // a folder alone; removeRecursively() deals with the second and has nothing to do when the
        // file is already gone.
        QFile::remove(home.filePath(folder));
        QDir(home.filePath(folder)).removeRecursively();
    }
    // Removing .mozilla/firefox leaves its parent behind, and the same holds for Brave's folder,
    // so the parents are removed too.
    QDir(home.filePath(".mozilla")).removeRecursively();
    QDir(home.filePath(".config/BraveSoftware")).removeRecursively();

    QCOMPARE(items, listed);
    // An empty list is disabled and explains itself through its placeholder text.
    QCOMPARE(browsers->isEnabled(), !listed.isEmpty());
    if (listed.isEmpty())
        QCOMPARE(browsers->placeholderText(), "No browser found");
}

// A record's choice shows as it was saved.
void TestSettingsDialog::cookieChoiceShownFromRecord()
{
    // Both folders are needed: Chromium has to be in the list to be selected, and Firefox comes
    // before it, so showing "Chromium" proves that the saved name was looked up and the first item
    // was not just kept.
    QVERIFY(QDir::home().mkpath(".config/chromium"));
    QVERIFY(QDir::home().mkpath(".mozilla/firefox"));
    Store store("{\"account_cookies\": \"From browser\", \"account_cookies_browser\": \"Chromium\", "
                "\"account_cookies_profile\": \"Profile 2\", \"account_cookies_file\": \"/srv/c.txt\"}");
    SettingsDialog dialog(*store.manager);
    QCOMPARE(combo(&dialog, "account_cookies_source")->currentText(), "From browser");
    QCOMPARE(combo(&dialog, "account_cookies_browser")->currentText(), "Chromium");
    QCOMPARE(child<QLineEdit>(&dialog, "account_cookies_profile")->text(), "Profile 2");
    // Fields that belong to another choice are filled from the record as well, and the path is
    // shown as stored although the test never creates such a file.
    QCOMPARE(child<QLineEdit>(&dialog, "account_cookies_file")->text(), "/srv/c.txt");
    QDir(QDir::home().filePath(".config/chromium")).removeRecursively();
    QDir(QDir::home().filePath(".mozilla")).removeRecursively();
}

// Save writes the four new keys after every known key, and the login prompt flag keeps its place.
void TestSettingsDialog::saveWritesCookieKeysAfterKnownOnes()
{
    QVERIFY(QDir::home().mkpath(".mozilla/firefox"));
    Store store;
    SettingsDialog dialog(*store.manager);
    combo(&dialog, "account_cookies_source")->setCurrentText("From browser");
    // The blanks around the profile name are cut off by Save, as the expected bytes show. The
    // proxy address, in contrast, is stored with its blanks.
    child<QLineEdit>(&dialog, "account_cookies_profile")->setText(" abc.default-release ");
    QVERIFY(dialog.save_settings());
    // Removed before the file is checked, since other tests expect a HOME without browser
    // profiles, ACCOUNT_COOKIE_KEYS among them.
    QDir(QDir::home().filePath(".mozilla")).removeRecursively();

    const QByteArray file = store.file();
    QVERIFY2(file.endsWith("\"audio_only\": false, \"dont_show_login_prompt\": false, \"account_cookies\": "
                           "\"From browser\", \"account_cookies_browser\": \"Firefox\", \"account_cookies_profile\": "
                           "\"abc.default-release\", \"account_cookies_file\": \"\""
                 + FILE_CONTENTS_KEYS + "}"),
        file.constData());
    // The defaults hold the ten keys from download_directory to dont_show_login_prompt and none
    // for cookies, so the first ten keys of the saved record must be exactly these, in this order.
    QCOMPARE(store.manager->get_settings().keys().mid(0, 10), SettingsManager::load_default_settings().keys());
    // Reads the choice back through the type that turns the settings into a cookie source, so the
    // labels that Save writes and those that it understands cannot drift apart unnoticed.
    const CookieSource source = CookieSource::fromSettings(store.manager->get_settings());
    QCOMPARE(source.kind, CookieSource::Kind::Browser);
    QCOMPARE(source.browser, "Firefox");
    QCOMPARE(source.profile, "abc.default-release");
}

// A settings file written before the cookie choice existed is read and kept as it is: nothing is
// added until Save, and the choice reads as the login window, as before.
void TestSettingsDialog::earlierSettingsFileReadUnchanged()
{
    const QByteArray earlier = "{\"download_directory\": \"/home/u/Downloads\", \"preferred_video_format\": \"mp4\", "
                               "\"preferred_audio_format\": \"mp3\", \"preferred_video_quality\": \"720p (HD)\", "
                               "\"preferred_audio_quality\": \"Best available\", \"proxy_server_type\": \"None\", "
                               "\"proxy_server_addr\": \"\", \"proxy_server_port\": \"\", \"audio_only\": false, "
                               "\"dont_show_login_prompt\": true, \"future_key\": [1, 2]}";
    Store store(earlier);
    QCOMPARE(store.manager->get_settings().toFileBytes(), earlier);
    // The file has no account_cookies key, and the missing choice reads as the login window.
    QCOMPARE(CookieSource::fromSettings(store.manager->get_settings()).kind, CookieSource::Kind::LoginWindow);
    {
        SettingsDialog dialog(*store.manager);
        QCOMPARE(combo(&dialog, "account_cookies_source")->currentText(), "Login window");
        QCOMPARE(combo(&dialog, "pref_vid_format_dropdown")->currentText(), "mp4");
    }
    // A window has been opened and destroyed by now. Neither that nor the reading may have changed
    // a single byte.
    QCOMPARE(store.file(), earlier);

    SettingsDialog dialog(*store.manager);
    QVERIFY(dialog.save_settings());
    // chopped(1) takes off the closing brace, so the new keys are expected right after
    // "future_key": [1, 2], followed by the brace again.
    QCOMPARE(store.file(), earlier.chopped(1) + ACCOUNT_COOKIE_KEYS + FILE_CONTENTS_KEYS + "}");
}

void TestSettingsDialog::cookieFileCheckedWhenChosen_data()
{
    QTest::addColumn<QByteArray>("contents"); // empty: the chooser is cancelled
    QTest::addColumn<QString>("message"); // a part of the message shown; empty: accepted without one
    QTest::newRow("Netscape cookie file")
        << QByteArray("# Netscape HTTP Cookie File\n.youtube.com\tTRUE\t/\tTRUE\t4102444800\tSID\tx\n") << QString();
    QTest::newRow("JSON export") << QByteArray("[{\"domain\": \".youtube.com\", \"name\": \"SID\"}]")
                                 << "holds cookies in JSON";
    QTest::newRow("text without header") << QByteArray("hello\n") << "is not a Netscape cookie file";
    QTest::newRow("cancelled") << QByteArray() << QString();
}

// The chosen file is checked at once: a file that is not a Netscape cookie file gets a message
// and the field keeps what it had.
void TestSettingsDialog::cookieFileCheckedWhenChosen()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);

    Store store;
    QTemporaryDir files;
    const QString chosen = files.filePath("cookies.txt");
    // For the cancelled row no file is made, and the empty contents later tell the watcher to
    // cancel.
    if (!contents.isEmpty())
        QVERIFY(writeFile(chosen, contents));
    SettingsDialog dialog(*store.manager);
    dialog.show();
    combo(&dialog, "account_cookies_source")->setCurrentText("Cookie file");
    auto *field = child<QLineEdit>(&dialog, "account_cookies_file");
    // Set from code, which a read-only field allows. This is the value that must survive a refused
    // file and a cancelled chooser.
    field->setText("/earlier/choice.txt");

    QString caption;
    ModalWatcher choosers(std::function([&](QFileDialog *chooser) {
        caption = chooser->windowTitle();
        // Returning true with the chooser still open makes the watcher reject it, which is the
        // cancel of this row.
        if (contents.isEmpty())
            return true;
        // As a user does: the whole path typed into the name field, then Open. This does not depend
        // on the chooser having read its folder, which it does in the background.
        auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        // Returning false leaves the chooser open and uncounted, and the watcher asks again about
        // 10 ms later.
        if (!name)
            return false;
        name->setText(chosen);
        static_cast<QDialog *>(chooser)->accept();
        // accept() can leave the chooser open. It then counts as not done, and the path is entered
        // again at the next look until the chooser has closed.
        return !chooser->isVisible();
    }));
    QString shown;
    // Runs beside the chooser's watcher. The message for a refused file comes up during the same
    // click(), so both have to be in place before it.
    ModalWatcher messages(std::function([&shown](QMessageBox *box) { shown = box->text(); }));
    child<QPushButton>(&dialog, "account_cookies_browse")->click();

    QCOMPARE(choosers.seen(), 1);
    QCOMPARE(caption, "Select Cookie File");
    // Only a file that was chosen and for which no message is expected may reach the field. The
    // JSON export, for example, was chosen but has a message, so the earlier path must remain.
    const bool accepted = !contents.isEmpty() && message.isEmpty();
    QCOMPARE(field->text(), accepted ? QDir::toNativeSeparators(chosen) : QStringLiteral("/earlier/choice.txt"));
    QCOMPARE(messages.seen(), message.isEmpty() ? 0 : 1);
    // The message must hold the expected part and name the chosen file. Without an expected
    // message, nothing may have been shown, so the path must not be found either.
    QVERIFY2(shown.contains(message) && shown.contains(QDir::toNativeSeparators(chosen)) == !message.isEmpty(),
        qPrintable(shown));
}

void TestSettingsDialog::saveRefusesIncompleteCookieChoice_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("message");
    QTest::newRow("cookie file not chosen") << "Cookie file"
                                            << ""
                                            << "Choose the cookie file with \"Browse\" first.";
    // Works only while HOME holds no browser profile folder, which is why the tests that make one
    // remove it again.
    QTest::newRow("no browser found") << "From browser"
                                      << ""
                                      << "No browser profile folder was found";
    // The "(Firefox)" is not part of the list item. It tells the test to make a Firefox profile
    // folder, so that the refusal comes from the profile name and not from an empty browser list.
    QTest::newRow("container in the profile") << "From browser (Firefox)"
                                              << "a::b"
                                              << "cannot contain \"::\"";
}

void TestSettingsDialog::saveRefusesIncompleteCookieChoice()
{
    QFETCH(QString, source);
    QFETCH(QString, profile);
    QFETCH(QString, message);

    const bool firefox = source.endsWith("(Firefox)");
    if (firefox)
        QVERIFY(QDir::home().mkpath(".mozilla/firefox"));
    Store store;
    const QByteArray before = store.file();
    SettingsDialog dialog(*store.manager);
    dialog.show();
    // Keeps the part before " (", so "From browser (Firefox)" selects "From browser" and the other
    // rows are used whole.
    combo(&dialog, "account_cookies_source")->setCurrentText(source.section(" (", 0, 0));
    child<QLineEdit>(&dialog, "account_cookies_profile")->setText(profile);
    QString shown;
    ModalWatcher messages(std::function([&shown](QMessageBox *box) { shown = box->text(); }));
    child<QPushButton>(&dialog, "save_button")->click();
    // Done before the checks, so a failing one cannot leave the folder behind for later tests.
    if (firefox)
        QDir(QDir::home().filePath(".mozilla")).removeRecursively();

    QCOMPARE(messages.seen(), 1);
    QVERIFY2(shown.contains(message), qPrintable(shown));
    // A refused Save writes nothing at all, not even the parts that were complete.
    QCOMPARE(store.file(), before);
    QVERIFY(dialog.isVisible());
}

// What lands in the file shows as the record reads (a category the server does not know is
// dropped), the categories count only while segments are marked or removed, and Save stores the
// group's keys while the hidden segment server address stays as it was.
void TestSettingsDialog::fileContentsShownAndSaved()
{
    // embed_metadata and embed_chapters are left out, to show that a missing key reads as on. The
    // categories are out of order and include an unknown one.
    Store store("{\"subtitles\": \"en, de\", \"subtitles_automatic\": true, \"subtitles_placement\": \"Save beside "
                "the file\", \"embed_thumbnail\": false, \"sponsor_segments\": \"Remove\", \"sponsor_categories\": "
                "\"outro, bogus, intro\", \"sponsor_segment_server\": \"http://127.0.0.1:9\"}");
    SettingsDialog dialog(*store.manager);
    QCOMPARE(child<QLineEdit>(&dialog, "subtitles_edit")->text(), "en, de");
    QVERIFY(child<QCheckBox>(&dialog, "subtitles_automatic_check")->isChecked());
    QVERIFY(child<QRadioButton>(&dialog, "subtitles_beside_radio")->isChecked());
    QVERIFY(!child<QCheckBox>(&dialog, "embed_thumbnail_check")->isChecked());
    QVERIFY(child<QCheckBox>(&dialog, "embed_metadata_check")->isChecked());
    QVERIFY(child<QCheckBox>(&dialog, "embed_chapters_check")->isChecked());
    QComboBox *sponsor = combo(&dialog, "sponsor_segments_dropdown");
    QCOMPARE(sponsor->currentText(), "Remove");
    QStringList checked;
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>(QRegularExpression(QStringLiteral("^sponsor_category_")))) {
        QVERIFY(box->isEnabled());
        if (box->isChecked())
            checked << box->objectName();
    }
    // The boxes come in the window's own order, so "outro, bogus, intro" gives intro before outro,
    // and no box exists for the unknown name.
    QCOMPARE(checked, QStringList({"sponsor_category_intro", "sponsor_category_outro"}));

    sponsor->setCurrentText("Off");
    // Switched off, the category boxes are disabled; the choice of "Mark as chapters" enables them
    // again with their checks intact, as the saved list further down shows.
    QVERIFY(!child<QCheckBox>(&dialog, "sponsor_category_intro")->isEnabled());
    sponsor->setCurrentText("Mark as chapters");
    QVERIFY(child<QCheckBox>(&dialog, "sponsor_category_intro")->isEnabled());
    child<QCheckBox>(&dialog, "sponsor_category_sponsor")->click();
    child<QLineEdit>(&dialog, "subtitles_edit")->setText(" all ");
    child<QRadioButton>(&dialog, "subtitles_embed_radio")->click();
    child<QCheckBox>(&dialog, "embed_chapters_check")->click();
    QVERIFY(dialog.save_settings());

    const SettingsRecord &saved = store.manager->get_settings();
    // Typed as " all " and stored without the blanks.
    QCOMPARE(saved.text("subtitles"), std::optional<QString>("all"));
    QCOMPARE(saved.text("subtitles_placement"), std::optional<QString>("Embed in the file"));
    // The second argument is the value for a missing key. As it is true, the false can only come
    // from a key that Save has stored.
    QCOMPARE(saved.flag("embed_chapters", true), false);
    QCOMPARE(saved.text("sponsor_segments"), std::optional<QString>("Mark as chapters"));
    // The box for sponsor was clicked last but is stored first: the list is written in the
    // window's order, not in the order of clicks or of the old file.
    QCOMPARE(saved.text("sponsor_categories"), std::optional<QString>("sponsor, intro, outro"));
    QCOMPARE(saved.text("sponsor_segment_server"), std::optional<QString>("http://127.0.0.1:9"));
    QVERIFY(store.file().contains("\"sponsor_categories\": \"sponsor, intro, outro\""));
}

// The language is stored as its code, and only once one has been chosen: an untouched file gets
// no key for it.
void TestSettingsDialog::languageChoiceIsStoredAsItsCode()
{
    Store store;
    {
        SettingsDialog dialog(*store.manager);
        QComboBox *language = combo(&dialog, "language_dropdown");
        QCOMPARE(language->currentText(), "System");
        // Each entry carries its stored code as item data beside the text shown. For this first
        // entry the two are alike in English only; a translation changes the text and leaves the
        // data.
        QCOMPARE(language->currentData().toString(), "System");
        QVERIFY(language->findText("English") >= 0);
        QVERIFY(dialog.save_settings());
        QVERIFY2(!store.file().contains("\"language\""), store.file().constData());
        // Looks the entry up by its code, since the text shown is the language's own name,
        // "Deutsch" for "de".
        language->setCurrentIndex(language->findData("de"));
        QCOMPARE(language->currentText(), "Deutsch");
        QVERIFY(dialog.save_settings());
    }
    QCOMPARE(store.manager->get_settings().text("language"), std::optional<QString>("de"));
    QVERIFY2(store.file().contains("\"language\": \"de\""), store.file().constData());

    SettingsDialog reopened(*store.manager);
    QComboBox *language = combo(&reopened, "language_dropdown");
    QCOMPARE(language->currentText(), "Deutsch");
    language->setCurrentIndex(language->findText("English"));
    QVERIFY(reopened.save_settings());
    QCOMPARE(SettingsRecord::fromFileBytes(store.file())->text("language"), std::optional<QString>("en"));
    // Back to the desktop's language: the key stays, naming it.
    language->setCurrentIndex(0);
    QVERIFY(reopened.save_settings());
    // Once the key exists, choosing the first entry writes its code "System". Only a file that
    // never had the key goes without it.
    QCOMPARE(SettingsRecord::fromFileBytes(store.file())->text("language"), std::optional<QString>("System"));
}

// With every text translated, the lists show translated items, decide by what they store, and
// Save writes the same file as in English.
void TestSettingsDialog::translatedListsStoreTheEnglishLabels()
{
    // Makes the same choices in either language. It selects by index because the item texts differ
    // once a translator is installed; the indices follow the lists in formComboItems_data().
    const auto choose = [](SettingsDialog &dialog) {
        combo(&dialog, "pref_vid_quality_dropdown")->setCurrentIndex(8); // "Best available"
        combo(&dialog, "pref_aud_format_dropdown")->setCurrentIndex(8); // "original (no conversion)"
        combo(&dialog, "speed_limit_unit")->setCurrentIndex(1); // "MiB/s"
        child<QLineEdit>(&dialog, "speed_limit_edit")->setText("2");
        combo(&dialog, "account_cookies_source")->setCurrentIndex(3); // "None"
        combo(&dialog, "proxy_server_type")->setCurrentIndex(0); // "None"
    };
    // The reference: the file that these choices give in English, saved before any translator is
    // installed.
    Store english;
    {
        SettingsDialog dialog(*english.manager);
        choose(dialog);
        QVERIFY(dialog.save_settings());
    }

    MarkingTranslator marking;
    // Installed before the window is built, so that the window's texts are already translated when
    // its lists are filled.
    QVERIFY(QCoreApplication::installTranslator(&marking));
    Store translated;
    {
        SettingsDialog dialog(*translated.manager);
        QCOMPARE(combo(&dialog, "proxy_server_type")->currentText(), "«None»");
        // Format names and the languages' own names stay unmarked, so they are not passed through
        // translation, while "None" and "System" are.
        QCOMPARE(combo(&dialog, "pref_vid_format_dropdown")->itemText(1), "mp4");
        QCOMPARE(combo(&dialog, "language_dropdown")->currentText(), "«System»");
        QCOMPARE(combo(&dialog, "language_dropdown")->itemText(1), "English");
        choose(dialog);
        QVERIFY(!child<QLineEdit>(&dialog, "proxy_server_addr")->isEnabled());
        // Enabling the fields must depend on the stored value. Comparing the shown text "«None»"
        // with "None" would leave them enabled for no proxy.
        combo(&dialog, "proxy_server_type")->setCurrentIndex(1);
        QVERIFY(child<QLineEdit>(&dialog, "proxy_server_addr")->isEnabled());
        combo(&dialog, "proxy_server_type")->setCurrentIndex(0);
        combo(&dialog, "account_cookies_source")->setCurrentIndex(2); // "Cookie file"
        // isHidden() tells whether the field itself was hidden. This window is never shown, so
        // isVisible() would be false for every widget and prove nothing.
        QVERIFY(!child<QLineEdit>(&dialog, "account_cookies_file")->isHidden());
        combo(&dialog, "account_cookies_source")->setCurrentIndex(3);
        QVERIFY(child<QLineEdit>(&dialog, "account_cookies_file")->isHidden());
        QVERIFY(dialog.save_settings());
    }
    // Taken out before the comparisons, so a failing one cannot leave the translator installed for
    // whatever runs after it.
    QCoreApplication::removeTranslator(&marking);
    // Both files name the same download folder (the default one).
    QCOMPARE(translated.file(), english.file());
    // Equal files alone would not show which labels were stored, so two of them are checked as the
    // plain English texts.
    QVERIFY2(english.file().contains("\"preferred_video_quality\": \"Best available\""), english.file().constData());
    QVERIFY2(english.file().contains("\"download_speed_limit\": \"2 MiB/s\""), english.file().constData());
}

// Provides main() with a QApplication, which the widgets need. The test class is declared in a
// source file and not in a header, so its generated meta-object code has to be included at the end
// of the same file.
QTEST_MAIN(TestSettingsDialog)
#include "test_settings_dialog.moc"
