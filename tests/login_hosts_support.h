// SPDX-License-Identifier: GPL-3.0-or-later
// The login tests' hosts and the server whose pages set cookies; nothing here needs the web engine.
#pragma once

#include "core/account/login_hosts.h"
#include "fixture_server.h"

#include <QStringList>
#include <QUrl>

// tests/fixtures/cookie_server.py: /set?c=<Set-Cookie value>&c=... answers with those cookies.
class CookieServer
{
public:
    CookieServer()
        : m_server(QStringLiteral("python3"),
            {fixturePath(QStringLiteral("cookie_server.py")), QStringLiteral("--idle"), QStringLiteral("300")})
    { }
    bool isRunning() const { return m_server.port() > 0; }

    // A page that sets each of the given Set-Cookie values.
    QUrl setCookies(const QStringList &setCookieValues) const
    {
        QStringList query;
        for (const QString &value : setCookieValues)
            query << QStringLiteral("c=") + QString::fromLatin1(QUrl::toPercentEncoding(value));
        return QUrl(
            QStringLiteral("http://127.0.0.1:%1/set?%2").arg(m_server.port()).arg(query.join(QLatin1Char('&'))));
    }

private:
    FixtureProcess m_server;
};

// The login hosts of the tests: the service on 127.0.0.1, where the test servers answer, and the
// provider on names under "provider.localhost", which the browser takes to this machine too (the
// sign-in page there finds no server and fails at once, as the real one does offline). Other
// names under "localhost" are other sites.
inline LoginHosts localLoginHosts()
{
    return {QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1"), QStringLiteral("provider.localhost"),
        {QStringLiteral("accounts.provider.localhost"), QStringLiteral("consent.provider.localhost")}};
}

// Makes the login windows built from now on use localLoginHosts().
inline void useLocalLoginHosts()
{
    LoginHosts::setOverride(localLoginHosts());
}
