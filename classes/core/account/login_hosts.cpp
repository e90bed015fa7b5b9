// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/account/login_hosts.h"

#include "constants.h"

#include <QMutex>

namespace {

// Decides which pages the login window may show and which cookies count as the account's, by
// comparing hosts with the fields of a LoginHosts value. current() supplies that value: the
// override if one is set, the constants otherwise. The mutex guards the override, which the whole
// process shares. The checks read only the value they are called on and take no lock.
QMutex overrideMutex;
std::optional<LoginHosts> overridden;

QString withoutLeadingDot(const QString &name)
{
    return name.startsWith(QLatin1Char('.')) ? name.mid(1) : name;
}

bool isWebScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

bool hostInDomain(const QString &host, const QString &domain)
{
    const QString h = withoutLeadingDot(host).toLower();
    const QString d = withoutLeadingDot(domain).toLower();
    // Two empty names would otherwise be equal and count as a match.
    if (h.isEmpty() || d.isEmpty())
        return false;
    // The character before the suffix must be a dot. For "m.youtube.com" (13 characters) and
    // "youtube.com" (11) it is at index 1 and is one; in "evil-youtube.com" (16) index 4 holds a
    // hyphen. The size test keeps the index from going below zero.
    return h == d || (h.size() > d.size() && h.endsWith(d) && h.at(h.size() - d.size() - 1) == QLatin1Char('.'));
}

bool isLoginCookieName(const QString &name)
{
    return name == QLatin1String("SID") || name == QLatin1String("HSID") || name == QLatin1String("SSID");
}

LoginHosts LoginHosts::configured()
{
    // The sign-in host must stay first in the list, because signInPage() takes element 0.
    return {SERVICE_DOMAIN, SERVICE_WEB_HOST, SIGN_IN_DOMAIN, {SIGN_IN_HOST, SIGN_IN_CONSENT_HOST}};
}

LoginHosts LoginHosts::current()
{
    QMutexLocker lock(&overrideMutex);
    // Returns a copy, so the caller's hosts stay the same when the override changes later.
    return overridden.value_or(configured());
}

void LoginHosts::setOverride(const std::optional<LoginHosts> &hosts)
{
    QMutexLocker lock(&overrideMutex);
    overridden = hosts;
}

QUrl LoginHosts::signInPage() const
{
    return QUrl(QStringLiteral("https://") + signInHosts.value(0) + QStringLiteral("/ServiceLogin?service=youtube"));
}

QUrl LoginHosts::serviceHomePage() const
{
    return QUrl(QStringLiteral("https://") + serviceWebHost + QStringLiteral("/"));
}

LoginHosts::Navigation LoginHosts::navigation(const QUrl &url, bool mainFrame, bool linkClicked) const
{
    const QString scheme = url.scheme().toLower();
    if (!isWebScheme(scheme)) {
        // Blank and inline frames carry no site of their own; a mail link is the user's to follow.
        if (scheme == QLatin1String("about")
            || (!mainFrame && (scheme == QLatin1String("data") || scheme == QLatin1String("blob"))))
            return Navigation::Allow;
        return mainFrame && linkClicked && scheme == QLatin1String("mailto") ? Navigation::OpenOutside
                                                                             : Navigation::Refuse;
    }
    const QString host = url.host();
    bool allowed = hostInDomain(host, serviceDomain);
    // Sign-in hosts are compared whole, so their subdomains do not pass. A clicked link to another
    // provider host opens outside, while a frame on that same host is allowed.
    if (mainFrame) {
        for (const QString &signInHost : signInHosts)
            allowed = allowed || host.compare(signInHost, Qt::CaseInsensitive) == 0;
    } else {
        allowed = allowed || hostInDomain(host, providerDomain);
    }
    if (allowed)
        return Navigation::Allow;
    return mainFrame && linkClicked ? Navigation::OpenOutside : Navigation::Refuse;
}

bool LoginHosts::keepsCookieOf(const QString &cookieDomain) const
{
    return hostInDomain(cookieDomain, serviceDomain) || hostInDomain(cookieDomain, providerDomain);
}

bool LoginHosts::isLoginCookie(const QString &name, const QString &cookieDomain) const
{
    return isLoginCookieName(name) && keepsCookieOf(cookieDomain);
}
