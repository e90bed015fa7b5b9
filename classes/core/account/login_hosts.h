// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// Whether host lies in domain: equal to it or one of its subdomains, ignoring case and a leading
// dot on either ("evil-youtube.com" is not in "youtube.com", "m.youtube.com" is).
bool hostInDomain(const QString &host, const QString &domain);

// Whether a cookie name is one of the account's login cookies ("SID", "HSID", "SSID").
bool isLoginCookieName(const QString &name);

// Where the login window's browser may go and whose cookies it keeps: the video service's domain
// (every host in it), and the account provider's domain, of which only the sign-in hosts are shown
// as pages. Everything else is another site: its pages open in the user's own browser, and its
// cookies are neither saved nor taken for a login.
struct LoginHosts
{
    QString serviceDomain; // "youtube.com"
    QString serviceWebHost; // "www.youtube.com", whose home page the window shows once logged in
    QString providerDomain; // "google.com"
    QStringList signInHosts; // the provider's hosts of the sign-in flow; the first serves the sign-in page

    // The hosts of the configuration.
    static LoginHosts configured();
    // The hosts in force: the configured ones, unless replaced with setOverride (tests, which
    // serve their pages from 127.0.0.1).
    static LoginHosts current();
    static void setOverride(const std::optional<LoginHosts> &hosts);

    QUrl signInPage() const; // https://<sign-in host>/ServiceLogin?service=youtube
    QUrl serviceHomePage() const; // https://<service web host>/

    // What the browser does with a navigation.
    enum class Navigation {
        Allow,
        Refuse, // the frame stays as it is
        OpenOutside, // refused here and handed to the user's own browser
    };
    // A page (the main frame) may be on the service's domain or on a sign-in host; a frame inside
    // a page anywhere in the service's or the provider's domain. A link to elsewhere that the user
    // clicked opens in the user's own browser.
    Navigation navigation(const QUrl &url, bool mainFrame, bool linkClicked) const;

    // Whether a cookie of this domain (as the browser reports it: a leading dot for a domain
    // cookie) belongs to the service or the provider.
    bool keepsCookieOf(const QString &cookieDomain) const;
    // Whether a cookie is a login cookie: a login cookie name on the service's or provider's domain.
    bool isLoginCookie(const QString &name, const QString &cookieDomain) const;
};
