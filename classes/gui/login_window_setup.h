// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "constants.h"
#include "core/account/login_hosts.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>

class QMainWindow;
class QWebEngineProfile;
class QWidget;

// What the login window needs to get a sign-in page done: a size and title of its own, a place
// over the main window, a desktop Firefox user agent for the sign-in host, and a hint when the
// account provider refuses embedded browsers anyway. Each piece is a small function, so that it
// can be applied whenever the window's browser is created.

inline constexpr QSize LOGIN_WINDOW_SIZE {1000, 720};
extern const QString LOGIN_WINDOW_TITLE; // "Sign in to YouTube"
// The one-line hint shown when the sign-in is refused.
extern const QString SIGN_IN_REFUSED_HINT;

// Title and size.
void applyLoginWindowLook(QWidget *window);
// Centres window over anchor, kept inside the screen anchor is on.
void placeLoginWindowOver(QWidget *window, const QWidget *anchor);

// A current desktop Firefox user agent for this system.
QString firefoxUserAgent();
// Makes the profile present firefoxUserAgent() to signInHost, and only there: in the request
// header and to the page's scripts. Applying it again changes nothing.
void presentFirefoxToSignInHost(QWebEngineProfile *profile, const QString &signInHost = SIGN_IN_HOST);

// Watches a page for the account provider's refusal of embedded browsers on signInHost and
// emits refused() once per page that shows it.
class SignInRefusalWatch : public QObject
{
    Q_OBJECT

public:
    SignInRefusalWatch(QWebEnginePage *page, const QString &signInHost = SIGN_IN_HOST);

    // Whether an address on the sign-in host is the refusal page.
    static bool isRefusalAddress(const QUrl &url, const QString &signInHost);
    // Whether a page's text holds the refusal.
    static bool isRefusalText(const QString &text);

signals:
    void refused();

private:
    void check(bool loaded);

    QWebEnginePage *m_page;
    QString m_host;
};

// The login window's page: it goes only where signing in needs (LoginHosts::navigation). A link
// to another site that the user clicks, also one meant for a new window, opens in the user's own
// browser, and the page stays.
class LoginPage : public QWebEnginePage
{
    Q_OBJECT

public:
    LoginPage(const LoginHosts &hosts, QWebEngineProfile *profile, QObject *parent = nullptr);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;

private:
    LoginHosts m_hosts;
};

// Shows SIGN_IN_REFUSED_HINT in the window's status bar.
void showSignInRefusedHint(QMainWindow *window);
