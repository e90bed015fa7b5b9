// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/web_engine/login_page.h"

#include <QDesktopServices>
#include <QPointer>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace {

const QString FIREFOX_VERSION = QStringLiteral("146.0");
const QString SCRIPT_NAME = QStringLiteral("velmora-sign-in-user-agent");

// Sets the user agent header of requests to the sign-in host.
class SignInUserAgentInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    SignInUserAgentInterceptor(const QString &host, QObject *parent)
        : QWebEngineUrlRequestInterceptor(parent)
        , m_host(host)
    { }

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (info.requestUrl().host().compare(m_host, Qt::CaseInsensitive) == 0)
            info.setHttpHeader(QByteArrayLiteral("User-Agent"), firefoxUserAgent().toLatin1());
    }

private:
    QString m_host;
};

// Stands for a window a page asked for: its first navigation goes to the user's own browser (a
// link opened in a new window is a link clicked), then it goes.
class OutsideWindowPage : public QWebEnginePage
{
public:
    OutsideWindowPage(QWebEngineProfile *profile, QObject *parent)
        : QWebEnginePage(profile, parent)
    { }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        if (isMainFrame && !m_done) {
            m_done = true;
            const QString scheme = url.scheme().toLower();
            if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
                QDesktopServices::openUrl(url);
            deleteLater();
        }
        return false;
    }

private:
    bool m_done = false;
};

// A JavaScript string literal.
QString jsString(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The page's scripts see what the header says, so both tell the same browser.
QString userAgentScript(const QString &host)
{
    const QString agent = firefoxUserAgent();
    const QString appVersion = agent.mid(agent.indexOf(QLatin1Char('/')) + 1).section(QLatin1Char(')'), 0, 0) + ')';
    return QStringLiteral("(function () {"
                          "  if (location.hostname.toLowerCase() !== %1) return;"
                          "  const set = (name, value) => Object.defineProperty(Navigator.prototype, name,"
                          "      {get: () => value, configurable: true});"
                          "  set('userAgent', %2); set('appVersion', %3); set('vendor', '');"
                          "  set('userAgentData', undefined);"
                          "})();")
        .arg(jsString(host.toLower()), jsString(agent), jsString(appVersion));
}

} // namespace

QString firefoxUserAgent()
{
#if defined(Q_OS_WIN)
    const QString platform = QStringLiteral("Windows NT 10.0; Win64; x64");
#elif defined(Q_OS_MACOS)
    const QString platform = QStringLiteral("Macintosh; Intel Mac OS X 10.15");
#else
    const QString platform = QStringLiteral("X11; Linux x86_64");
#endif
    return QStringLiteral("Mozilla/5.0 (%1; rv:%2) Gecko/20100101 Firefox/%2").arg(platform, FIREFOX_VERSION);
}

void presentFirefoxToSignInHost(QWebEngineProfile *profile, const QString &signInHost)
{
    if (profile->findChild<SignInUserAgentInterceptor *>())
        return;
    profile->setUrlRequestInterceptor(new SignInUserAgentInterceptor(signInHost, profile));

    QWebEngineScript script;
    script.setName(SCRIPT_NAME);
    script.setSourceCode(userAgentScript(signInHost));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    profile->scripts()->insert(script);
}

SignInRefusalWatch::SignInRefusalWatch(QWebEnginePage *page, const QString &signInHost)
    : QObject(page)
    , m_page(page)
    , m_host(signInHost)
{
    connect(page, &QWebEnginePage::loadFinished, this, &SignInRefusalWatch::check);
}

bool SignInRefusalWatch::isRefusalAddress(const QUrl &url, const QString &signInHost)
{
    return url.host().compare(signInHost, Qt::CaseInsensitive) == 0
        && url.path().contains(QLatin1String("/rejected"), Qt::CaseInsensitive);
}

bool SignInRefusalWatch::isRefusalText(const QString &text)
{
    return text.contains(QLatin1String("This browser or app may not be secure"), Qt::CaseInsensitive)
        || text.contains(QStringView(u"Couldn\u2019t sign you in"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("Couldn't sign you in"), Qt::CaseInsensitive);
}

void SignInRefusalWatch::check(bool loaded)
{
    const QUrl url = m_page->url();
    if (!loaded || url.host().compare(m_host, Qt::CaseInsensitive) != 0)
        return;
    if (isRefusalAddress(url, m_host)) {
        emit refused();
        return;
    }
    m_page->toPlainText([watch = QPointer<SignInRefusalWatch>(this)](const QString &text) {
        if (watch && isRefusalText(text))
            emit watch->refused();
    });
}

LoginPage::LoginPage(LoginBrowser::Navigator navigation, QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
    , m_navigation(std::move(navigation))
{ }

bool LoginPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    switch (m_navigation(url, isMainFrame, type == NavigationTypeLinkClicked)) {
    case LoginHosts::Navigation::Allow:
        return true;
    case LoginHosts::Navigation::OpenOutside:
        QDesktopServices::openUrl(url);
        return false;
    case LoginHosts::Navigation::Refuse:
        return false;
    }
    return false;
}

QWebEnginePage *LoginPage::createWindow(WebWindowType type)
{
    // Dialogs of the sign-in pages stay inside them; a new tab or window is a link to open outside.
    if (type == WebDialog)
        return nullptr;
    return new OutsideWindowPage(profile(), this);
}
