// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the login tests: the server whose pages set cookies, page loads that wait, and the
// browser's cookies cleared between tests.
#pragma once

#include "core/account/cookie_jar.h"
#include "fixture_server.h"
#include "login_hosts_support.h"
#include "youtube_login_dialog.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QWebEngineCookieStore>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtTest>
#include <functional>
#include <optional>

// The login window's web view; none before its browser has been built.
inline QWebEngineView *webView(const YoutubeLoginDialog *window)
{
    return qobject_cast<QWebEngineView *>(window->browser_view());
}

// Runs action and waits up to timeoutMs until the page's load of url has ended. Returns whether
// it succeeded.
inline bool runAndWaitForLoad(
    QWebEnginePage *page, const QUrl &url, const std::function<void()> &action, int timeoutMs = 20000)
{
    std::optional<bool> succeeded;
    const QMetaObject::Connection connection
        = QObject::connect(page, &QWebEnginePage::loadingChanged, [&](const QWebEngineLoadingInfo &info) {
              // Compared fully encoded: the browser and QUrl may differ in what they decode.
              if (info.url().toString(QUrl::FullyEncoded) == url.toString(QUrl::FullyEncoded)
                  && info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
                  succeeded = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
          });
    action();
    for (int waited = 0; waited < timeoutMs && !succeeded; waited += 50)
        QTest::qWait(50);
    QObject::disconnect(connection);
    return succeeded.value_or(false);
}

// Loads url into view and waits until it has loaded. Qt WebEngine 6.4 may drop a load that
// starts while another is under way, and leaves a load hanging that starts while the HTTP cache
// is being cleared (a logout clears it): a few attempts get past both.
inline bool loadAndWait(QWebEngineView *view, const QUrl &url)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (runAndWaitForLoad(
                view->page(), url, [&] { view->load(url); }, 8000))
            return true;
    }
    return false;
}

// The address of the start page of a view created just now, once it has ended loading (the start
// pages cannot be reached here, so they fail quickly), or after 5 s at most.
inline QUrl waitForStartPage(QWebEngineView *view)
{
    QUrl started;
    bool ended = false;
    const QMetaObject::Connection connection
        = QObject::connect(view->page(), &QWebEnginePage::loadingChanged, [&](const QWebEngineLoadingInfo &info) {
              if (started.isEmpty())
                  started = info.url();
              if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
                  ended = true;
          });
    for (int waited = 0; waited < 5000 && !ended; waited += 50)
        QTest::qWait(50);
    QObject::disconnect(connection);
    return started;
}

// The Cookie header of the last request the fixture server received for path; a null array when
// the request came without one.
inline QByteArray cookieHeaderOf(const FixtureServer &server, const QString &path)
{
    QByteArray header;
    for (const QJsonObject &request : server.requests()) {
        if (request.value(QStringLiteral("path")).toString() != path)
            continue;
        const QJsonObject headers = request.value(QStringLiteral("headers")).toObject();
        header = QByteArray();
        for (auto it = headers.begin(); it != headers.end(); ++it) {
            if (it.key().compare(QLatin1String("Cookie"), Qt::CaseInsensitive) == 0)
                header = it.value().toString().toUtf8();
        }
    }
    return header;
}

// Writes a cookie file holding cookies (expired ones included, to test the reader).
inline void writeCookieFile(const QString &path, const QList<JarCookie> &cookies)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(CookieFile::serialize(cookies, 0));
}

inline JarCookie jarCookie(
    const QString &domain, const QString &name, const QString &value, std::optional<qint64> expiry = std::nullopt)
{
    JarCookie cookie;
    cookie.domain = domain;
    cookie.path = QStringLiteral("/");
    cookie.name = name;
    cookie.value = value;
    cookie.expiry = expiry;
    return cookie;
}

// All three login cookies for 127.0.0.1, valid for an hour.
inline QList<JarCookie> loginCookies()
{
    const qint64 later = CookieJar::currentTime() + 3600;
    return {jarCookie(QStringLiteral("127.0.0.1"), QStringLiteral("SID"), QStringLiteral("sid-value"), later),
        jarCookie(QStringLiteral("127.0.0.1"), QStringLiteral("HSID"), QStringLiteral("hsid-value"), later),
        jarCookie(QStringLiteral("127.0.0.1"), QStringLiteral("SSID"), QStringLiteral("ssid-value"), later)};
}

// The default profile keeps its cookies for the whole process: every test starts without any.
// Loads a blank page on the default profile: cookie operations that the browser holds back until
// a page load (cookies given by an earlier window) are carried out by then.
inline void flushBrowserCookieOperations()
{
    QWebEnginePage page(QWebEngineProfile::defaultProfile());
    QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
    page.load(QUrl(QStringLiteral("about:blank")));
    loaded.wait(5000);
    QTest::qWait(50);
}

// Empties the default profile's cookie store, also of cookies an earlier test's window gave it
// and the browser had not applied yet, so that no late cookie reaches the next test's window.
inline void clearBrowserCookies()
{
    flushBrowserCookieOperations();
    QWebEngineProfile::defaultProfile()->cookieStore()->deleteAllCookies();
    flushBrowserCookieOperations();
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
