// SPDX-License-Identifier: GPL-3.0-or-later
#include "login_prompt_dialog.h"
#include "login_test_support.h"
#include "mainwindow.h"
#include "settings_manager.h"
#include "ui_form.h"
#include "ui_login_prompt.h"
#include "youtube_login_dialog.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {

// Drives the login entry of the main window's menu through real clicks and key presses. One
// trigger logs out when the user is logged in, and otherwise shows the prompt or, if the saved
// flag says so, goes straight to the login window. The cookie file and the flag set the starting
// point, so tests write them before they create the MainWindow. Each trigger follows the same
// order: arm the probe, trigger the action, then ask the probe which modal dialog appeared.
const QString PROMPT_FLAG = QStringLiteral("dont_show_login_prompt");
// What a logout leaves behind: the file still exists, with its header line and no cookies.
const QByteArray EMPTY_COOKIE_FILE = QByteArrayLiteral("# Netscape HTTP Cookie File\n");

// Looks for a modal dialog once the action that may open one runs (it must be armed before), and
// acts on it; a dialog the test does not expect is rejected, so that nothing hangs.
class ModalProbe
{
public:
    using Action = std::function<void(QDialog *)>;

    // The zero timer fires as soon as an event loop runs. If the triggered action opens a modal
    // dialog, that is the dialog's own loop, while the dialog is active; if not, it is the wait in
    // seen().
    void arm(Action action = [](QDialog *dialog) { dialog->reject(); })
    {
        // Cleared on each call, so one probe can serve several triggers in a test without
        // reporting an earlier dialog.
        m_fired = false;
        m_seen.clear();
        QTimer::singleShot(0, [this, action] {
            m_fired = true;
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                // Noted before the action runs, since the action may close the dialog.
                m_seen = QString::fromLatin1(dialog->metaObject()->className());
                action(dialog);
            }
        });
    }
    // The class name of the modal dialog that was shown, empty when none was; "(not looked)" when
    // the probe never ran.
    QString seen()
    {
        // Waits up to 5 seconds in steps of 10 ms. After a modal dialog the timer has already
        // fired, and the loop is skipped.
        for (int waited = 0; waited < 5000 && !m_fired; waited += 10)
            QTest::qWait(10);
        return m_fired ? m_seen : QStringLiteral("(not looked)");
    }

private:
    bool m_fired = false;
    QString m_seen;
};

bool savedPromptFlag()
{
    // Reads the file and not the settings in memory, so it proves that the flag was saved. An
    // unreadable record or a missing flag also gives false; a test that must tell these apart has
    // to look at the record itself.
    const auto record = SettingsRecord::fromFileBytes(fileBytes(SettingsManager::instance().config_file_path));
    return record && record->flag(PROMPT_FLAG, false);
}

void setPromptFlag(bool value)
{
    SettingsManager &store = SettingsManager::instance();
    // Changes the settings in memory and then writes them out, so a window created afterwards and
    // a later read of the file agree.
    store.get_settings().setFlag(PROMPT_FLAG, value);
    QVERIFY(store.save_settings_to_file(store.get_settings()));
}

void clickOk(QDialog *dialog)
{
    auto *prompt = qobject_cast<LoginPromptDialog *>(dialog);
    QVERIFY(prompt);
    QTest::mouseClick(prompt->ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void pressEscape(QDialog *dialog)
{
    // QDialog answers Escape with reject(), the way to leave the prompt without OK.
    QTest::keyClick(dialog, Qt::Key_Escape);
}

void tickShowAgain(QDialog *dialog)
{
    auto *prompt = qobject_cast<LoginPromptDialog *>(dialog);
    QVERIFY(prompt);
    // A check box reacts only to clicks on its indicator or text, so the centre of a wide box
    // could miss. The point lies 5 pixels from the left at half height, for example (5, 10) for a
    // height of 20.
    QTest::mouseClick(prompt->ui->checkBox, Qt::LeftButton, {}, QPoint(5, prompt->ui->checkBox->height() / 2));
}

} // namespace

class TestLoginMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void menuTextAtStart_data();
    void menuTextAtStart();
    void promptForm();
    void logoutFromMenuWithoutPrompt();
    void promptOkOpensLoginWindow();
    void promptEscapeOpensNothing();
    void dontShowAgainSkipsPrompt_data();
    void dontShowAgainSkipsPrompt();
    void tickAndUntickSavesFalse();
    void newLoginWindowAfterLogout();
    void loginNoticeUpdatesMenu();

private:
    static std::unique_ptr<MainWindow> newMainWindow() { return std::make_unique<MainWindow>(); }
    static QString cookiePath() { return MainWindow::youtube_cookie_jar_path(); }
    static QString actionText(MainWindow &window) { return window.ui->actionYoutube_login->text(); }

    // A member and not a local, because the armed timer holds a pointer to the probe and may still
    // be pending when a test function returns early.
    ModalProbe m_probe;
};

void TestLoginMenu::init()
{
    // Runs before each test. The cookie file, the saved flag and the browser's cookies can all
    // outlast a window, so each is reset to keep a login from reaching the next test.
    QFile::remove(cookiePath());
    setPromptFlag(false);
    clearBrowserCookies();
}

void TestLoginMenu::menuTextAtStart_data()
{
    QTest::addColumn<QList<JarCookie>>("cookies"); // empty: no cookie file
    QTest::addColumn<bool>("loggedIn");

    QTest::newRow("no cookie file") << QList<JarCookie>() << false;
    QTest::newRow("login cookies") << loginCookies() << true;
    // Cookies alone do not make a login: with only the first two of the set, the menu must still
    // offer to log in.
    QTest::newRow("SID and HSID only") << loginCookies().mid(0, 2) << false;
}

void TestLoginMenu::menuTextAtStart()
{
    QFETCH(QList<JarCookie>, cookies);
    QFETCH(bool, loggedIn);
    if (!cookies.isEmpty())
        writeCookieFile(cookiePath(), cookies);

    // Created after the cookie file is in place, because the menu text is compared right after
    // construction.
    auto window = newMainWindow();
    QCOMPARE(actionText(*window), loggedIn ? QStringLiteral("YouTube logout") : QStringLiteral("YouTube login"));
    QVERIFY(window->youtube_login_dialog);
    // The login window object exists from the start but stays hidden, so later tests look at its
    // visibility and not just at the pointer.
    QVERIFY(!window->youtube_login_dialog->isVisible());
    const LoginState::Snapshot state = window->login_state.snapshot();
    QCOMPARE(state.logged_in, loggedIn);
    // The path is reported whether or not the user is logged in.
    QCOMPARE(state.cookie_jar_path, cookiePath());
}

void TestLoginMenu::promptForm()
{
    MainWindow window;
    // Declared after its parent, the prompt is destroyed first and detaches itself. Still attached
    // when the window goes, it would be deleted as a child although it lives on the stack.
    LoginPromptDialog prompt(&window);
    QCOMPARE(prompt.objectName(), QStringLiteral("LoginPromptDialog"));
    QCOMPARE(prompt.windowTitle(), QStringLiteral("Login Prompt"));
    QCOMPARE(prompt.size(), QSize(435, 270));
    QCOMPARE(prompt.font().family(), QStringLiteral("Arial"));
    QCOMPARE(prompt.ui->label->text(),
        QStringLiteral("This login process will allow you to download private, age-restricted or premium "
                       "content using your YouTube account. When you log in, this app will download media on "
                       "behalf of your account. You can log out with a single click from the same menu."));
    QVERIFY(prompt.ui->label->wordWrap());
    QCOMPARE(prompt.ui->checkBox->text(), QStringLiteral("Do not show this message again"));
    QVERIFY(!prompt.ui->checkBox->isChecked());
    QCOMPARE(prompt.ui->buttonBox->standardButtons(), QDialogButtonBox::Ok);
    QCOMPARE(prompt.parentWidget(), &window);
}

void TestLoginMenu::logoutFromMenuWithoutPrompt()
{
    writeCookieFile(cookiePath(), loginCookies());
    auto window = newMainWindow();
    // A QPointer turns null when its object is destroyed. Together with the emptied member below,
    // it shows that logout deletes the login window and does not merely let go of it.
    QPointer<YoutubeLoginDialog> loginWindow = window->youtube_login_dialog;
    QVERIFY(window->login_state.snapshot().logged_in);

    m_probe.arm();
    window->ui->actionYoutube_login->trigger();
    // Empty means that the probe looked and found no dialog; had it never run, the text would be
    // "(not looked)".
    QCOMPARE(m_probe.seen(), QString());
    QCOMPARE(actionText(*window), QStringLiteral("YouTube login"));
    QVERIFY(!window->youtube_login_dialog);
    QVERIFY(!loginWindow);
    QCOMPARE(window->login_state.snapshot().logged_in, false);
    QCOMPARE(fileBytes(cookiePath()), EMPTY_COOKIE_FILE);
}

void TestLoginMenu::promptOkOpensLoginWindow()
{
    auto window = newMainWindow();
    m_probe.arm(clickOk);
    window->ui->actionYoutube_login->trigger();
    QCOMPARE(m_probe.seen(), QStringLiteral("LoginPromptDialog"));
    QVERIFY(window->youtube_login_dialog);
    QVERIFY(window->youtube_login_dialog->isVisible());
    // The login window must not block the main window, unlike the prompt before it.
    QVERIFY(!window->youtube_login_dialog->isModal());
    QCOMPARE(actionText(*window), QStringLiteral("YouTube login"));
    QVERIFY(!savedPromptFlag());
}

void TestLoginMenu::promptEscapeOpensNothing()
{
    auto window = newMainWindow();
    m_probe.arm(pressEscape);
    window->ui->actionYoutube_login->trigger();
    QCOMPARE(m_probe.seen(), QStringLiteral("LoginPromptDialog"));
    QVERIFY(window->youtube_login_dialog);
    // The hidden login window made at start-up is kept, ready for the next attempt.
    QVERIFY(!window->youtube_login_dialog->isVisible());
}

void TestLoginMenu::dontShowAgainSkipsPrompt_data()
{
    // The box is ticked in both rows. The choice is saved either way, but only OK goes on to the
    // login window.
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK") << true;
    QTest::newRow("Escape") << false;
}

void TestLoginMenu::dontShowAgainSkipsPrompt()
{
    QFETCH(bool, accept);
    auto window = newMainWindow();
    m_probe.arm([accept](QDialog *dialog) {
        tickShowAgain(dialog);
        accept ? clickOk(dialog) : pressEscape(dialog);
    });
    window->ui->actionYoutube_login->trigger();
    QCOMPARE(m_probe.seen(), QStringLiteral("LoginPromptDialog"));
    QVERIFY(savedPromptFlag());
    QVERIFY(SettingsManager::instance().get_settings().flag(PROMPT_FLAG, false));
    QVERIFY(window->youtube_login_dialog);
    QCOMPARE(window->youtube_login_dialog->isVisible(), accept);

    // In the OK row the window is already open. Hiding it first makes sure that the visibility
    // checked below comes from the second trigger.
    window->youtube_login_dialog->hide();
    m_probe.arm();
    window->ui->actionYoutube_login->trigger();
    QCOMPARE(m_probe.seen(), QString());
    QVERIFY(window->youtube_login_dialog);
    QVERIFY(window->youtube_login_dialog->isVisible());
}

void TestLoginMenu::tickAndUntickSavesFalse()
{
    auto window = newMainWindow();
    bool savedAfterTick = false;
    m_probe.arm([&savedAfterTick](QDialog *dialog) {
        tickShowAgain(dialog);
        // Read while the prompt is still open, which shows that the tick itself saves the flag and
        // not the closing of the dialog.
        savedAfterTick = savedPromptFlag();
        tickShowAgain(dialog);
        clickOk(dialog);
    });
    window->ui->actionYoutube_login->trigger();
    QCOMPARE(m_probe.seen(), QStringLiteral("LoginPromptDialog"));
    QVERIFY(savedAfterTick);
    const auto saved = SettingsRecord::fromFileBytes(fileBytes(SettingsManager::instance().config_file_path));
    QVERIFY(saved && saved->contains(PROMPT_FLAG));
    // The default is true, so a false result can only come from a stored value.
    QCOMPARE(saved->flag(PROMPT_FLAG, true), false);
    QVERIFY(window->youtube_login_dialog);
    QVERIFY(window->youtube_login_dialog->isVisible());
}

void TestLoginMenu::newLoginWindowAfterLogout()
{
    writeCookieFile(cookiePath(), loginCookies());
    auto window = newMainWindow();
    m_probe.arm();
    window->ui->actionYoutube_login->trigger();
    QCOMPARE(m_probe.seen(), QString());
    // Logout removed the login window, so the next trigger has to build a new one.
    QVERIFY(!window->youtube_login_dialog);

    m_probe.arm(clickOk);
    window->ui->actionYoutube_login->trigger();
    QCOMPARE(m_probe.seen(), QStringLiteral("LoginPromptDialog"));
    YoutubeLoginDialog *loginWindow = window->youtube_login_dialog;
    QVERIFY(loginWindow);
    QVERIFY(loginWindow->isVisible());
    QVERIFY(!loginWindow->logged_in());
    // The new window starts from the emptied cookie file and must not bring back the old cookies.
    QVERIFY(loginWindow->cookie_jar.cookies().isEmpty());
    QCOMPARE(window->login_state.snapshot().logged_in, false);
    QCOMPARE(window->login_state.snapshot().cookie_jar_path, cookiePath());
    QCOMPARE(actionText(*window), QStringLiteral("YouTube login"));
}

void TestLoginMenu::loginNoticeUpdatesMenu()
{
    CookieServer server;
    QVERIFY(server.isRunning());
    // With the prompt switched off, the trigger leads straight to the login window.
    setPromptFlag(true);
    auto window = newMainWindow();
    m_probe.arm();
    window->ui->actionYoutube_login->trigger();
    QCOMPARE(m_probe.seen(), QString());
    YoutubeLoginDialog *loginWindow = window->youtube_login_dialog;
    QVERIFY(loginWindow->isVisible());
    // Shown for the first time, it has just begun loading the sign-in page.
    QCOMPARE(waitForStartPage(loginWindow->browser), URL_LOGIN);

    // The user signs in: the account's pages set a login cookie.
    QVERIFY(
        loadAndWait(loginWindow->browser, server.setCookies({QStringLiteral("SSID=signed-in; Path=/; Max-Age=3600")})));
    // The login state changes as soon as the cookie arrives, while the menu follows a little
    // later. The old text is therefore compared first, before the wait of up to 10 seconds lets
    // the change through.
    QVERIFY(window->login_state.snapshot().logged_in);
    QCOMPARE(window->login_state.snapshot().cookie_jar_path, cookiePath());
    QCOMPARE(actionText(*window), QStringLiteral("YouTube login"));
    QTRY_COMPARE_WITH_TIMEOUT(actionText(*window), QStringLiteral("YouTube logout"), 10000);
    QVERIFY(!loginWindow->isVisible());
    // Logging in only hides the window and keeps the same object; logging out is what replaces it.
    QCOMPARE(window->youtube_login_dialog, loginWindow);

    // The next trigger logs out at once.
    m_probe.arm();
    window->ui->actionYoutube_login->trigger();
    QCOMPARE(m_probe.seen(), QString());
    QCOMPARE(actionText(*window), QStringLiteral("YouTube login"));
    QVERIFY(!window->login_state.snapshot().logged_in);
}

QTEST_MAIN(TestLoginMenu)
#include "test_login_menu.moc"
