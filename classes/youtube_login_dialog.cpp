// SPDX-License-Identifier: GPL-3.0-or-later
#include "youtube_login_dialog.h"

#include "constants.h"
#include "core/process/diagnostics.h"
#include "gui/login_browser.h"
#include "gui/login_window_setup.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QNetworkCookie>
#include <QSet>

const QUrl URL_LOGIN = LoginHosts::configured().signInPage();
const QUrl URL_YOUTUBE = LoginHosts::configured().serviceHomePage();

namespace {
constexpr int EXPIRY_CHECK_INTERVAL_MS = 60000;
constexpr int LOGIN_NOTICE_DELAY_MS = 2000;
} // namespace

YoutubeLoginDialog::YoutubeLoginDialog(const QString &cookieJarPath, QWidget *parent)
    : QMainWindow(parent)
    , cookie_jar_path(cookieJarPath)
    , cookie_jar(cookieJarPath)
    , m_hosts(LoginHosts::current())
{
    // Size and title are the window's own from the start; the browser waits for create_browser().
    applyLoginWindowLook(this);
    load_cookies();
    if (cookies_loaded)
        set_logged_in(true);

    expiry_timer.setSingleShot(true);
    expiry_timer.setInterval(EXPIRY_CHECK_INTERVAL_MS);
    connect(&expiry_timer, &QTimer::timeout, this, &YoutubeLoginDialog::check_cookie_expiry);
    expiry_timer.start();
}

YoutubeLoginDialog::~YoutubeLoginDialog() = default;

void YoutubeLoginDialog::create_browser()
{
    if (m_browser_tried)
        return;
    m_browser_tried = true;
    LoginBrowser::Setup setup;
    setup.signInHost = m_hosts.signInHosts.value(0);
    setup.navigation = [hosts = m_hosts](const QUrl &url, bool mainFrame, bool linkClicked) {
        return hosts.navigation(url, mainFrame, linkClicked);
    };
    setup.cookieAdded = [this](const QNetworkCookie &cookie) { process_cookie(cookie); };
    setup.signInRefused = [this] { showSignInRefusedHint(this); };
    QString error;
    browser.reset(createLoginBrowser(setup, this, &error));
    if (!browser) {
        show_browser_missing(error);
        return;
    }
    setCentralWidget(browser->view());
    for (const JarCookie &cookie : cookie_jar.cookies())
        give_to_browser(cookie);
    browser->load(cookies_loaded ? m_hosts.serviceHomePage() : m_hosts.signInPage());
    emit browser_created();
}

QWidget *YoutubeLoginDialog::browser_view() const
{
    return browser ? browser->view() : nullptr;
}

void YoutubeLoginDialog::show_browser_missing(const QString &reason)
{
    printDiagnostic(QStringLiteral("The login window's browser could not be loaded: ") + reason);
    //: %1: why the browser library could not be loaded
    auto *label = new QLabel(tr("The login window's browser could not be loaded (%1).\n\nSign in to "
                                "YouTube in your own browser instead, then choose it under File > "
                                "Settings > Account cookies.")
                                 .arg(reason),
        this);
    label->setObjectName(QStringLiteral("loginBrowserMissing"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setCentralWidget(label);
}

void YoutubeLoginDialog::setVisible(bool visible)
{
    if (visible)
        create_browser();
    QMainWindow::setVisible(visible);
}

void YoutubeLoginDialog::load_cookies()
{
    const qint64 now = CookieJar::currentTime();
    // Expired cookies leave the jar, so an expired login cookie ends the login.
    cookie_jar.removeExpired(now);
    if (!cookie_jar.load(now))
        return;
    // Cookies of other sites (in a file written before the jar kept only ours) never reach yt-dlp.
    const qsizetype foreign
        = cookie_jar.removeIf([this](const JarCookie &cookie) { return !m_hosts.keepsCookieOf(cookie.domain); });
    if (foreign > 0) {
        printDiagnostic(QStringLiteral("Removed %1 cookies of other sites from the cookie file %2")
                            .arg(foreign)
                            .arg(cookie_jar_path));
        save_cookie_file();
    }
    QSet<QString> loginNames;
    for (const JarCookie &cookie : cookie_jar.cookies()) {
        record_expiry(cookie);
        // Without a browser yet, create_browser hands it over later.
        if (browser)
            give_to_browser(cookie);
        if (m_hosts.isLoginCookie(cookie.name, cookie.domain))
            loginNames.insert(cookie.name);
    }
    cookies_loaded = loginNames.size() == 3;
    set_logged_in(cookies_loaded);
}

void YoutubeLoginDialog::process_cookie(const QNetworkCookie &browserCookie)
{
    const std::optional<JarCookie> cookie = CookieJar::fromNetworkCookie(browserCookie);
    // The browser also reports the cookies that load_cookies gave it: they are no news. Cookies of
    // other sites (set by the pages' third-party content) are not the account's.
    if (!cookie || cookie_jar.holds(*cookie) || !m_hosts.keepsCookieOf(cookie->domain))
        return;
    cookie_jar.put(*cookie);
    save_cookie_file();
    record_expiry(*cookie);
    if (m_hosts.isLoginCookie(cookie->name, cookie->domain)) {
        set_logged_in(true);
        QTimer::singleShot(LOGIN_NOTICE_DELAY_MS, this, &YoutubeLoginDialog::emit_logged_in_signal);
    }
}

void YoutubeLoginDialog::emit_logged_in_signal()
{
    if (!m_logged_in)
        return;
    emit logged_in_signal();
    close();
}

void YoutubeLoginDialog::check_cookie_expiry()
{
    const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    const QHash<QString, qint64> snapshot = cookie_expirations;
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it) {
        if (it.value() * 1000 < nowMs) {
            load_cookies();
            break;
        }
    }
    expiry_timer.start();
}

void YoutubeLoginDialog::clear_cookies()
{
    cookie_jar.clear();
    // A file that cannot be rewritten (a full disk) goes, so that the account does not come back
    // at the next start; removing needs no space.
    QString reason;
    if (!cookie_jar.save(CookieJar::currentTime(), &reason) && !QFile::remove(cookie_jar_path))
        //: %1: the cookie file, %2: why it could not be written
        emit cookie_file_not_saved(tr("The cookie file %1 could not be emptied at the logout (%2): the account's "
                                      "cookies are still in it.")
                                       .arg(QDir::toNativeSeparators(cookie_jar_path), reason));
    cookies_loaded = false;
    // A browser that was never built holds no cookies of ours.
    if (browser)
        browser->deleteAllCookies();
}

void YoutubeLoginDialog::logout()
{
    clear_cookies();
    if (browser)
        browser->clearHttpCache();
    set_logged_in(false);
}

void YoutubeLoginDialog::set_logged_in(bool loggedIn)
{
    if (m_logged_in == loggedIn)
        return;
    m_logged_in = loggedIn;
    emit login_state_changed(loggedIn);
}

bool YoutubeLoginDialog::save_cookie_file()
{
    QString reason;
    if (cookie_jar.save(CookieJar::currentTime(), &reason))
        return true;
    //: %1: the cookie file, %2: why it could not be written
    emit cookie_file_not_saved(tr("The YouTube login could not be saved to %1: %2. Downloads use the "
                                  "cookies saved before.")
                                   .arg(QDir::toNativeSeparators(cookie_jar_path), reason));
    return false;
}

void YoutubeLoginDialog::record_expiry(const JarCookie &cookie)
{
    if (cookie.expiry)
        cookie_expirations.insert(cookie.name, *cookie.expiry);
}

void YoutubeLoginDialog::give_to_browser(const JarCookie &cookie)
{
    const BrowserCookie browserCookie = CookieJar::toBrowserCookie(cookie);
    browser->setCookie(browserCookie.cookie, browserCookie.origin);
}
