// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "constants.h"
#include "gui/login_browser.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>

class QWebEngineProfile;

// The pieces of the login browser that speak Qt WebEngine: the page that keeps to the sign-in and
// service hosts, the desktop Firefox the sign-in host sees, and the watch for its refusal of
// embedded browsers. They are part of the browser library, never of the program itself.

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

// The login window's page: it goes only where signing in needs (the navigator it is given: LoginHosts::navigation). A
// link to another site that the user clicks, also one meant for a new window, opens in the user's own browser, and the
// page stays.
class LoginPage : public QWebEnginePage
{
    Q_OBJECT

public:
    LoginPage(LoginBrowser::Navigator navigation, QWebEngineProfile *profile, QObject *parent = nullptr);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;

private:
    LoginBrowser::Navigator m_navigation;
};
