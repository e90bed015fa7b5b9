// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/account/login_hosts.h"

#include <QString>
#include <QUrl>
#include <functional>

class QNetworkCookie;
class QWidget;

// The login window's embedded browser, seen through a plain interface. Its implementation on Qt
// WebEngine is a library of its own (plugins/velmora_login_browser beside the program), loaded when the
// browser is first needed: the web engine's libraries cost every start tens of MiB and many
// thousands of relocations, and most users never sign in here.
class LoginBrowser
{
public:
    using Navigator = std::function<LoginHosts::Navigation(const QUrl &url, bool mainFrame, bool linkClicked)>;

    struct Setup
    {
        QString signInHost; // sees a desktop Firefox; its refusal of embedded browsers is watched for
        Navigator navigation; // where the page may go (LoginHosts::navigation)
        std::function<void(const QNetworkCookie &)> cookieAdded; // every cookie the browser stores
        std::function<void()> signInRefused; // the sign-in host refused the embedded browser
    };

    virtual ~LoginBrowser() = default;

    // The web view, a child of the parent the browser was made for.
    virtual QWidget *view() const = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void setCookie(const QNetworkCookie &cookie, const QUrl &origin) = 0;
    virtual void deleteAllCookies() = 0;
    virtual void clearHttpCache() = 0;
};

// Loads the browser library beside the program (once; it stays loaded) and makes a browser in
// parent. On failure: nullptr, and the reason in *error.
LoginBrowser *createLoginBrowser(const LoginBrowser::Setup &setup, QWidget *parent, QString *error);

// The name of the factory function the browser library exports, and its type.
inline constexpr char LOGIN_BROWSER_FACTORY[] = "velmora_create_login_browser";
using LoginBrowserFactory = LoginBrowser *(*)(const LoginBrowser::Setup &setup, QWidget *parent);
