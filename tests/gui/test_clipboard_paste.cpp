// SPDX-License-Identifier: GPL-3.0-or-later
// "Paste YouTube addresses from the clipboard": which texts count as the service's addresses, and
// when the window's address field takes one (the setting on, the window in front, the user not
// typing in the field), through the settings window's check box and the application's clipboard.
#include "gui/clipboard_address_paste.h"
#include "settings.h"
#include "settings_manager.h"
#include "validators.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestClipboardPaste : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void serviceAddresses_data();
    void serviceAddresses();
    void settingIsOffByDefaultAndSaved();
    void fieldTakesCopiedAddressesOnlyWhenAllowed();
    void addressCopiedElsewhereIsTakenWhenTheWindowComesToTheFront();
    void clipboardIsNotReadWhileTheSettingIsOff();

private:
    void setEnabled(bool enabled);
    void copy(const QString &text) { QGuiApplication::clipboard()->setText(text); }
    QLineEdit *field() const { return addressField(*m_window); }
    void activate(QWidget *window);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void TestClipboardPaste::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    setEnabled(false);
    QGuiApplication::clipboard()->clear();
}

void TestClipboardPaste::cleanup()
{
    m_window.reset();
}

void TestClipboardPaste::setEnabled(bool enabled)
{
    SettingsManager::instance().get_settings().setFlag(ClipboardAddressPaste::SETTING_KEY, enabled);
}

void TestClipboardPaste::activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestClipboardPaste::serviceAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("address");
    QTest::newRow("watch") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ" << true;
    QTest::newRow("watch in a playlist") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL0123456789" << true;
    QTest::newRow("no scheme") << "youtube.com/watch?v=dQw4w9WgXcQ" << true;
    QTest::newRow("shorts") << "https://youtube.com/shorts/dQw4w9WgXcQ" << true;
    QTest::newRow("playlist") << "https://www.youtube.com/playlist?list=PL0123456789" << true;
    QTest::newRow("channel") << "https://www.youtube.com/channel/UC0123456789abcdefghijkl" << true;
    QTest::newRow("handle") << "https://m.youtube.com/@SomeChannel/videos" << true;
    QTest::newRow("surrounding space") << "  https://www.youtube.com/@SomeChannel\n" << true;
    QTest::newRow("bare id") << "dQw4w9WgXcQ" << false;
    QTest::newRow("playlist without list") << "https://www.youtube.com/playlist" << false;
    QTest::newRow("front page") << "https://www.youtube.com/" << false;
    QTest::newRow("other site") << "https://example.org/watch?v=dQw4w9WgXcQ" << false;
    QTest::newRow("look-alike host") << "https://www.youtube.com.example.org/@SomeChannel" << false;
    QTest::newRow("other scheme") << "ftp://www.youtube.com/@SomeChannel" << false;
    QTest::newRow("sentence") << "see https://www.youtube.com/@SomeChannel please" << false;
    QTest::newRow("empty") << "" << false;
}

void TestClipboardPaste::serviceAddresses()
{
    QFETCH(QString, text);
    QFETCH(bool, address);
    QCOMPARE(YouTubeURLValidator::is_service_address(text), address);
}

void TestClipboardPaste::settingIsOffByDefaultAndSaved()
{
    QTemporaryDir config;
    SettingsManager store(config.path());
    QVERIFY(!store.get_settings().flag(ClipboardAddressPaste::SETTING_KEY, false));
    SettingsDialog dialog(store);
    auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("check_paste_clipboard"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Paste YouTube addresses from the clipboard"));
    QVERIFY(!box->isChecked());
    // Saved while off: the file does not get the key.
    QVERIFY(dialog.save_settings());
    QVERIFY(!store.get_settings().contains(ClipboardAddressPaste::SETTING_KEY));
    box->click();
    QVERIFY(dialog.save_settings());
    QVERIFY(SettingsManager(config.path()).get_settings().flag(ClipboardAddressPaste::SETTING_KEY, false));
    SettingsDialog reopened(store);
    QVERIFY(reopened.findChild<QCheckBox *>(QStringLiteral("check_paste_clipboard"))->isChecked());
}

void TestClipboardPaste::fieldTakesCopiedAddressesOnlyWhenAllowed()
{
    m_window = openMainWindow(m_dir->path());
    activate(m_window.get());
    const QString first = QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ");
    const QString second = QStringLiteral("https://www.youtube.com/@SomeChannel");

    copy(first); // the setting is off
    QCOMPARE(field()->text(), QString());
    setEnabled(true);
    copy(second);
    QCOMPARE(field()->text(), second);
    copy(QStringLiteral("just some words"));
    QCOMPARE(field()->text(), second);

    // While the user types in the field, it keeps what they type.
    field()->clear();
    field()->setFocus();
    QTest::keyClicks(field(), QStringLiteral("https://www.you"));
    copy(first);
    QCOMPARE(field()->text(), QStringLiteral("https://www.you"));
    // Done typing (the focus elsewhere): the next copy is taken.
    fetchButton(*m_window)->setFocus();
    copy(second);
    QCOMPARE(field()->text(), second);
}

void TestClipboardPaste::addressCopiedElsewhereIsTakenWhenTheWindowComesToTheFront()
{
    setEnabled(true);
    m_window = openMainWindow(m_dir->path());
    activate(m_window.get());
    QWidget elsewhere;
    elsewhere.resize(200, 100);
    activate(&elsewhere);
    const QString address = QStringLiteral("https://www.youtube.com/playlist?list=PL0123456789");
    copy(address);
    QCOMPARE(field()->text(), QString());
    activate(m_window.get());
    QTRY_COMPARE_WITH_TIMEOUT(field()->text(), address, 60000);

    // Taken once: cleared by the user, it does not come back when the window is in front again.
    field()->clear();
    activate(&elsewhere);
    activate(m_window.get());
    QTest::qWait(0);
    QCOMPARE(field()->text(), QString());
}

// Off, the clipboard is left alone: nothing copied meanwhile counts as seen, so an address copied
// before the setting is turned on is taken when the window next comes to the front.
void TestClipboardPaste::clipboardIsNotReadWhileTheSettingIsOff()
{
    m_window = openMainWindow(m_dir->path());
    activate(m_window.get());
    const QString address = QStringLiteral("https://www.youtube.com/watch?v=dQw4w9WgXcQ");
    copy(address);
    QWidget elsewhere;
    elsewhere.resize(200, 100);
    activate(&elsewhere);
    activate(m_window.get());
    QTest::qWait(0);
    QCOMPARE(field()->text(), QString());

    setEnabled(true);
    activate(&elsewhere);
    activate(m_window.get());
    QTRY_COMPARE_WITH_TIMEOUT(field()->text(), address, 60000);
}

QTEST_MAIN(TestClipboardPaste)
#include "test_clipboard_paste.moc"
