// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/account/cookie_jar.h"
#include "core/account/login_hosts.h"

#include <QHash>
#include <QMainWindow>
#include <QTimer>
#include <QUrl>
#include <memory>

class LoginBrowser;
class QNetworkCookie;

// Pages of the login window, on the configured hosts.
extern const QUrl URL_LOGIN; // the account provider's sign-in page for the service
extern const QUrl URL_YOUTUBE; // the service's home page

// The login window: an embedded browser on the default web engine profile whose cookies are
// captured into the cookie jar and its file, which downloads hand to yt-dlp. It is a top-level
// window, hidden when built; the main window owns it, shows it and destroys it after a logout.
// Everything here runs on the GUI thread.
//
// The browser stays on the service's and the sign-in provider's hosts (LoginHosts::current() when
// the window is built), and only the cookies of their domains reach the jar and count as a login:
// a page elsewhere could otherwise plant cookies that yt-dlp is given, or fake a login.
//
// The browser (web view, profile, page load) costs a web engine with its helper processes and a
// request to the sign-in page, which most users never need: it is built when the window is first
// shown, or, when the cookie file logs the user in, by the main window once it has been shown
// (create_browser). Until then the login state, the expiry check and logout work on the jar, and
// the web engine's libraries are not even loaded (gui/login_browser.h).
class YoutubeLoginDialog : public QMainWindow
{
    Q_OBJECT

public:
    explicit YoutubeLoginDialog(const QString &cookieJarPath, QWidget *parent = nullptr);
    ~YoutubeLoginDialog() override;

    bool logged_in() const { return m_logged_in; }
    // Clears the cookies of the jar, its file and the browser, and leaves the account.
    void logout();

    void load_cookies();
    void process_cookie(const QNetworkCookie &cookie);
    void clear_cookies();
    void check_cookie_expiry();
    void emit_logged_in_signal();
    // Builds the browser, gives it the jar's cookies and loads the start page; does nothing when
    // it was built (or tried) already. When the browser library cannot be loaded, the window says
    // so in its place and the account comes from elsewhere.
    void create_browser();
    void setVisible(bool visible) override;
    // The browser's web view; none until create_browser.
    QWidget *browser_view() const;

    std::unique_ptr<LoginBrowser> browser; // none until create_browser
    const QString cookie_jar_path;
    CookieJar cookie_jar;
    bool cookies_loaded = false;
    QHash<QString, qint64> cookie_expirations; // name -> expiry (seconds since the epoch)
    QTimer expiry_timer; // single shot, restarted by each expiry check

    const LoginHosts &hosts() const { return m_hosts; }

signals:
    // A login has been noticed (2 s after a login cookie arrived); the window has closed itself.
    void logged_in_signal();
    // logged_in() changed; emitted at once, unlike logged_in_signal.
    void login_state_changed(bool logged_in);
    // create_browser has built the browser.
    void browser_created();
    // The cookie file could not be written (a full disk, ...); message names it and the reason.
    void cookie_file_not_saved(const QString &message);

private:
    // Shows, in the browser's place, why there is none.
    void show_browser_missing(const QString &reason);
    void set_logged_in(bool loggedIn);
    // Rewrites the cookie file from the jar; tells of a failure (cookie_file_not_saved).
    bool save_cookie_file();
    void record_expiry(const JarCookie &cookie);
    void give_to_browser(const JarCookie &cookie);

    const LoginHosts m_hosts;
    bool m_logged_in = false;
    bool m_browser_tried = false;
};
