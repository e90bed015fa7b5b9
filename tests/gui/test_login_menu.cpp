// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue_test_support.h"
#include "core/account/login_cookie_source.h"
#include "login_prompt_dialog.h"
#include "login_test_support.h"
#include "mainwindow.h"
#include "settings_manager.h"
#include "ui_login_prompt.h"
#include "window_fixture.h"
#include "youtube_login_dialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <functional>
#include <memory>

namespace {

const QString PROMPT_FLAG = QStringLiteral("dont_show_login_prompt");
const QByteArray EMPTY_COOKIE_FILE = QByteArrayLiteral("# Netscape HTTP Cookie File\n");

// Looks for a modal dialog once the action that may open one runs (it must be armed before), and
// acts on it; a dialog the test does not expect is rejected, so that nothing hangs.
class ModalProbe
{
public:
    using Action = std::function<void(QDialog *)>;

    void arm(Action action = [](QDialog *dialog) { dialog->reject(); })
    {
        m_fired = false;
        m_seen.clear();
        QTimer::singleShot(0, [this, action] {
            m_fired = true;
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                m_seen = QString::fromLatin1(dialog->metaObject()->className());
                action(dialog);
            }
        });
    }
    // The class name of the modal dialog that was shown, empty when none was; "(not looked)" when
    // the probe never ran.
    QString seen()
    {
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
    const auto record = SettingsRecord::fromFileBytes(fileBytes(SettingsManager::instance().config_file_path));
    return record && record->flag(PROMPT_FLAG, false);
}

void setPromptFlag(bool value)
{
    SettingsManager &store = SettingsManager::instance();
    store.get_settings().setFlag(PROMPT_FLAG, value);
    QVERIFY(store.save_settings_to_file(store.get_settings()));
}

void setCookieSource(const CookieSource &source)
{
    SettingsManager &store = SettingsManager::instance();
    source.writeTo(store.get_settings());
    QVERIFY(store.save_settings_to_file(store.get_settings()));
}

CookieSource savedCookieSource()
{
    const auto record = SettingsRecord::fromFileBytes(fileBytes(SettingsManager::instance().config_file_path));
    return record ? CookieSource::fromSettings(*record) : CookieSource {CookieSource::Kind::None, {}, {}, {}};
}

// Whether a listing started now hands yt-dlp the account's cookies (as list and download jobs do
// with what they read of the login): a fetch of a video with the fake yt-dlp, whose runs are
// logged. nullopt when the listing did not end, or its runs disagree.
std::optional<bool> listingSendsCookies(const MainWindow &window)
{
    FakeYtDlp fake;
    addressField(window)->setText(QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk"));
    fetchButton(window)->click();
    if (!QTest::qWaitFor([&window] { return listJobs(window).isEmpty(); }, 60000))
        return std::nullopt;
    QSet<bool> sent;
    for (const QStringList &run : fake.runs())
        sent.insert(run.contains(QStringLiteral("--cookies")));
    return sent.size() == 1 ? std::optional<bool>(*sent.begin()) : std::nullopt;
}

void clickOk(QDialog *dialog)
{
    auto *prompt = qobject_cast<LoginPromptDialog *>(dialog);
    QVERIFY(prompt);
    QTest::mouseClick(prompt->ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void pressEscape(QDialog *dialog)
{
    QTest::keyClick(dialog, Qt::Key_Escape);
}

void tickShowAgain(QDialog *dialog)
{
    auto *prompt = qobject_cast<LoginPromptDialog *>(dialog);
    QVERIFY(prompt);
    QTest::mouseClick(prompt->ui->checkBox, Qt::LeftButton, {}, QPoint(5, prompt->ui->checkBox->height() / 2));
}

} // namespace

Q_DECLARE_METATYPE(CookieSource)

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

    void otherSourceNamedInMenu_data();
    void otherSourceNamedInMenu();
    void otherSourceOffersSwitchBack_data();
    void otherSourceOffersSwitchBack();
    void switchBackWhileSignedInKeepsTheLogin();
    void settingsSaveRenamesTheMenu();
    void loginWindowOpensOverMainWindow();

private:
    static std::unique_ptr<MainWindow> newMainWindow() { return std::make_unique<MainWindow>(); }
    static QString cookiePath() { return MainWindow::youtube_cookie_jar_path(); }
    static QAction *loginAction(const MainWindow &window)
    {
        return windowChild<QAction>(window, QStringLiteral("actionYoutube_login"));
    }
    static QString actionText(const MainWindow &window) { return loginAction(window)->text(); }

    ModalProbe m_probe;
};

void TestLoginMenu::init()
{
    useLocalLoginHosts();
    QFile::remove(cookiePath());
    setCookieSource(CookieSource());
    setPromptFlag(false);
    clearBrowserCookies();
}

void TestLoginMenu::menuTextAtStart_data()
{
    QTest::addColumn<QList<JarCookie>>("cookies"); // empty: no cookie file
    QTest::addColumn<bool>("loggedIn");

    QTest::newRow("no cookie file") << QList<JarCookie>() << false;
    QTest::newRow("login cookies") << loginCookies() << true;
    QTest::newRow("SID and HSID only") << loginCookies().mid(0, 2) << false;
}

void TestLoginMenu::menuTextAtStart()
{
    QFETCH(QList<JarCookie>, cookies);
    QFETCH(bool, loggedIn);
    if (!cookies.isEmpty())
        writeCookieFile(cookiePath(), cookies);

    auto window = newMainWindow();
    QCOMPARE(actionText(*window), loggedIn ? QStringLiteral("YouTube logout") : QStringLiteral("YouTube login"));
    QVERIFY(loginWindow());
    QVERIFY(!loginWindow()->isVisible());
    QCOMPARE(loginWindow()->logged_in(), loggedIn);
    QCOMPARE(loginWindow()->cookie_jar_path, cookiePath());
    // What jobs read of the login follows the login window.
    QCOMPARE(listingSendsCookies(*window), std::optional<bool>(loggedIn));
}

void TestLoginMenu::promptForm()
{
    MainWindow window;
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
    QPointer<YoutubeLoginDialog> login = loginWindow();
    QCOMPARE(listingSendsCookies(*window), std::optional<bool>(true));

    m_probe.arm();
    loginAction(*window)->trigger();
    QCOMPARE(m_probe.seen(), QString());
    QCOMPARE(actionText(*window), QStringLiteral("YouTube login"));
    QVERIFY(!loginWindow());
    QVERIFY(!login);
    QCOMPARE(listingSendsCookies(*window), std::optional<bool>(false));
    QCOMPARE(fileBytes(cookiePath()), EMPTY_COOKIE_FILE);
}

void TestLoginMenu::promptOkOpensLoginWindow()
{
    auto window = newMainWindow();
    m_probe.arm(clickOk);
    loginAction(*window)->trigger();
    QCOMPARE(m_probe.seen(), QStringLiteral("LoginPromptDialog"));
    QVERIFY(loginWindow());
    QVERIFY(loginWindow()->isVisible());
    QVERIFY(!loginWindow()->isModal());
    QCOMPARE(actionText(*window), QStringLiteral("YouTube login"));
    QVERIFY(!savedPromptFlag());
}

void TestLoginMenu::promptEscapeOpensNothing()
{
    auto window = newMainWindow();
    m_probe.arm(pressEscape);
    loginAction(*window)->trigger();
    QCOMPARE(m_probe.seen(), QStringLiteral("LoginPromptDialog"));
    QVERIFY(loginWindow());
    QVERIFY(!loginWindow()->isVisible());
}

void TestLoginMenu::dontShowAgainSkipsPrompt_data()
{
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
    loginAction(*window)->trigger();
    QCOMPARE(m_probe.seen(), QStringLiteral("LoginPromptDialog"));
    QVERIFY(savedPromptFlag());
    QVERIFY(SettingsManager::instance().get_settings().flag(PROMPT_FLAG, false));
    QVERIFY(loginWindow());
    QCOMPARE(loginWindow()->isVisible(), accept);

    loginWindow()->hide();
    m_probe.arm();
    loginAction(*window)->trigger();
    QCOMPARE(m_probe.seen(), QString());
    QVERIFY(loginWindow());
    QVERIFY(loginWindow()->isVisible());
}

void TestLoginMenu::tickAndUntickSavesFalse()
{
    auto window = newMainWindow();
    bool savedAfterTick = false;
    m_probe.arm([&savedAfterTick](QDialog *dialog) {
        tickShowAgain(dialog);
        savedAfterTick = savedPromptFlag();
        tickShowAgain(dialog);
        clickOk(dialog);
    });
    loginAction(*window)->trigger();
    QCOMPARE(m_probe.seen(), QStringLiteral("LoginPromptDialog"));
    QVERIFY(savedAfterTick);
    const auto saved = SettingsRecord::fromFileBytes(fileBytes(SettingsManager::instance().config_file_path));
    QVERIFY(saved && saved->contains(PROMPT_FLAG));
    QCOMPARE(saved->flag(PROMPT_FLAG, true), false);
    QVERIFY(loginWindow());
    QVERIFY(loginWindow()->isVisible());
}

void TestLoginMenu::newLoginWindowAfterLogout()
{
    writeCookieFile(cookiePath(), loginCookies());
    auto window = newMainWindow();
    m_probe.arm();
    loginAction(*window)->trigger();
    QCOMPARE(m_probe.seen(), QString());
    QVERIFY(!loginWindow());

    m_probe.arm(clickOk);
    loginAction(*window)->trigger();
    QCOMPARE(m_probe.seen(), QStringLiteral("LoginPromptDialog"));
    YoutubeLoginDialog *login = loginWindow();
    QVERIFY(login);
    QVERIFY(login->isVisible());
    QVERIFY(!login->logged_in());
    QVERIFY(login->cookie_jar.cookies().isEmpty());
    QCOMPARE(login->cookie_jar_path, cookiePath());
    QCOMPARE(actionText(*window), QStringLiteral("YouTube login"));
    QCOMPARE(listingSendsCookies(*window), std::optional<bool>(false));
}

void TestLoginMenu::loginNoticeUpdatesMenu()
{
    CookieServer server;
    QVERIFY(server.isRunning());
    setPromptFlag(true);
    auto window = newMainWindow();
    m_probe.arm();
    loginAction(*window)->trigger();
    QCOMPARE(m_probe.seen(), QString());
    YoutubeLoginDialog *login = loginWindow();
    QVERIFY(login->isVisible());
    // Shown for the first time, it has just begun loading the sign-in page.
    QCOMPARE(waitForStartPage(webView(login)), localLoginHosts().signInPage());

    // The user signs in: the account's pages set a login cookie.
    QVERIFY(loadAndWait(webView(login), server.setCookies({QStringLiteral("SSID=signed-in; Path=/; Max-Age=3600")})));
    QVERIFY(login->logged_in());
    QCOMPARE(actionText(*window), QStringLiteral("YouTube login"));
    QTRY_COMPARE_WITH_TIMEOUT(actionText(*window), QStringLiteral("YouTube logout"), 60000);
    QVERIFY(!login->isVisible());
    QCOMPARE(loginWindow(), login);
    // Jobs now get the login's cookies.
    QCOMPARE(listingSendsCookies(*window), std::optional<bool>(true));

    // The next trigger logs out at once.
    m_probe.arm();
    loginAction(*window)->trigger();
    QCOMPARE(m_probe.seen(), QString());
    QCOMPARE(actionText(*window), QStringLiteral("YouTube login"));
    QCOMPARE(listingSendsCookies(*window), std::optional<bool>(false));
}

void TestLoginMenu::otherSourceNamedInMenu_data()
{
    QTest::addColumn<CookieSource>("source");
    QTest::addColumn<QString>("text");
    QTest::newRow("browser") << CookieSource {CookieSource::Kind::Browser, "Firefox", "", ""}
                             << "YouTube account: cookies from Firefox";
    QTest::newRow("cookie file") << CookieSource {CookieSource::Kind::File, "", "", "/x/cookies.txt"}
                                 << "YouTube account: cookie file";
    QTest::newRow("none") << CookieSource {CookieSource::Kind::None, "", "", ""} << "YouTube account: none";
}

// With another source the item says which one is in use, whatever the login window's state.
void TestLoginMenu::otherSourceNamedInMenu()
{
    QFETCH(CookieSource, source);
    QFETCH(QString, text);
    writeCookieFile(cookiePath(), loginCookies());
    setCookieSource(source);
    auto window = newMainWindow();
    QCOMPARE(actionText(*window), text);
    QVERIFY(loginWindow()->logged_in());
}

void TestLoginMenu::otherSourceOffersSwitchBack_data()
{
    QTest::addColumn<bool>("switchBack");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

// The item offers to switch back to the login window; No changes nothing, Yes makes the login
// window the source again (saved) and goes on to open it.
void TestLoginMenu::otherSourceOffersSwitchBack()
{
    QFETCH(bool, switchBack);
    setPromptFlag(true);
    setCookieSource({CookieSource::Kind::Browser, "Chromium", "Profile 1", ""});
    auto window = newMainWindow();

    QString question;
    m_probe.arm([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        question = box->text();
        box->button(switchBack ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    loginAction(*window)->trigger();
    QCOMPARE(m_probe.seen(), QStringLiteral("QMessageBox"));
    QVERIFY2(question.contains("the browser Chromium (profile \"Profile 1\")"), qPrintable(question));
    QVERIFY2(question.contains("Switch back to the login window?"), qPrintable(question));

    if (!switchBack) {
        QCOMPARE(savedCookieSource().kind, CookieSource::Kind::Browser);
        QCOMPARE(actionText(*window), "YouTube account: cookies from Chromium");
        QVERIFY(!loginWindow()->isVisible());
        return;
    }
    const CookieSource saved = savedCookieSource();
    QCOMPARE(saved.kind, CookieSource::Kind::LoginWindow);
    QCOMPARE(saved.browser, "Chromium"); // the browser choice stays for a later switch
    QCOMPARE(
        CookieSource::fromSettings(SettingsManager::instance().get_settings()).kind, CookieSource::Kind::LoginWindow);
    QCOMPARE(actionText(*window), "YouTube login");
    QVERIFY(loginWindow()->isVisible());
}

// Switching back while the login window holds a login shows that login; it does not log out.
void TestLoginMenu::switchBackWhileSignedInKeepsTheLogin()
{
    writeCookieFile(cookiePath(), loginCookies());
    const QByteArray cookies = fileBytes(cookiePath());
    setCookieSource({CookieSource::Kind::None, "", "", ""});
    auto window = newMainWindow();
    m_probe.arm([](QDialog *dialog) { qobject_cast<QMessageBox *>(dialog)->button(QMessageBox::Yes)->click(); });
    loginAction(*window)->trigger();
    QCOMPARE(m_probe.seen(), QStringLiteral("QMessageBox"));
    QCOMPARE(actionText(*window), "YouTube logout");
    QVERIFY(loginWindow() && loginWindow()->logged_in());
    QCOMPARE(fileBytes(cookiePath()), cookies);
}

// A choice saved in the settings window renames the item when the window closes.
void TestLoginMenu::settingsSaveRenamesTheMenu()
{
    auto window = newMainWindow();
    QCOMPARE(actionText(*window), "YouTube login");
    m_probe.arm([](QDialog *dialog) {
        dialog->findChild<QComboBox *>("account_cookies_source")->setCurrentText("None");
        QVERIFY(QMetaObject::invokeMethod(dialog, "save_settings"));
        dialog->close();
    });
    windowChild<QAction>(*window, QStringLiteral("actionSettings"))->trigger();
    QCOMPARE(m_probe.seen(), QStringLiteral("SettingsDialog"));
    QCOMPARE(actionText(*window), "YouTube account: none");
}

// The login window has a title and a size a sign-in page needs, and opens over the main window.
void TestLoginMenu::loginWindowOpensOverMainWindow()
{
    setPromptFlag(true);
    auto window = newMainWindow();
    window->resize(600, 400);
    window->move(60, 50);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    m_probe.arm();
    loginAction(*window)->trigger();
    YoutubeLoginDialog *login = loginWindow();
    QVERIFY(login && login->isVisible());
    QCOMPARE(login->windowTitle(), "Sign in to YouTube");
    const QRect available = window->screen()->availableGeometry();
    QCOMPARE(login->size(), QSize(1000, 720).boundedTo(available.size()));
    // Over the main window: centred on it as far as the screen allows.
    QVERIFY(window->frameGeometry().contains(login->frameGeometry().center()));
    const QPoint offset = login->frameGeometry().center() - window->frameGeometry().center();
    if (login->width() < available.width() - 2 * 60)
        QVERIFY2(qAbs(offset.x()) <= 2, qPrintable(QString::number(offset.x())));
}

QTEST_MAIN(TestLoginMenu)
#include "test_login_menu.moc"
