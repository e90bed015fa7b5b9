// SPDX-License-Identifier: GPL-3.0-or-later
// The login browser on Qt WebEngine: the library that the program loads when the login window
// first needs its browser. It exports one function, the factory; everything else stays inside.
#include "gui/login_browser.h"
#include "gui/web_engine/login_page.h"

#include <QNetworkCookie>
#include <QPointer>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

class WebLoginBrowser : public LoginBrowser
{
public:
    WebLoginBrowser(const Setup &setup, QWidget *parent)
        : m_view(new QWebEngineView(parent))
        , m_profile(QWebEngineProfile::defaultProfile())
    {
        auto *page = new LoginPage(setup.navigation, m_profile, m_view);
        m_view->setPage(page);
        presentFirefoxToSignInHost(m_profile, setup.signInHost);
        if (setup.signInRefused)
            QObject::connect(new SignInRefusalWatch(page, setup.signInHost), &SignInRefusalWatch::refused, m_view,
                setup.signInRefused);
        if (setup.cookieAdded)
            QObject::connect(m_profile->cookieStore(), &QWebEngineCookieStore::cookieAdded, m_view, setup.cookieAdded);
    }

    // The view goes with the browser, while this library's code is certainly there to run.
    ~WebLoginBrowser() override { delete m_view; }

    QWidget *view() const override { return m_view; }
    void load(const QUrl &url) override { m_view->load(url); }
    void setCookie(const QNetworkCookie &cookie, const QUrl &origin) override
    {
        m_profile->cookieStore()->setCookie(cookie, origin);
    }
    void deleteAllCookies() override { m_profile->cookieStore()->deleteAllCookies(); }
    void clearHttpCache() override { m_profile->clearHttpCache(); }

private:
    QPointer<QWebEngineView> m_view;
    QWebEngineProfile *m_profile;
};

} // namespace

extern "C" Q_DECL_EXPORT LoginBrowser *velmora_create_login_browser(const LoginBrowser::Setup &setup, QWidget *parent)
{
    return new WebLoginBrowser(setup, parent);
}

static_assert(
    std::is_same_v<decltype(&velmora_create_login_browser), LoginBrowserFactory>, "the factory the program looks for");
