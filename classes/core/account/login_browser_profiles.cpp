// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/account/login_browser_profiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Where a browser keeps its profiles on each system, relative to that system's base folder.
struct Location
{
    const char *label;
    const char *token;
    const char *windowsFolder;
    bool windowsRoaming; // under APPDATA rather than LOCALAPPDATA
    const char *macFolder; // under ~/Library/Application Support
    const char *unixFolder;
    bool unixHome; // under the home folder rather than XDG_CONFIG_HOME
};

// Chromium-based browsers follow XDG_CONFIG_HOME (as does Qt's generic configuration folder);
// Firefox keeps its profiles under the home folder.
constexpr Location LOCATIONS[] = {
    {"Firefox", "firefox", "Mozilla/Firefox/Profiles", true, "Firefox", ".mozilla/firefox", true},
    {"Chrome", "chrome", "Google/Chrome/User Data", false, "Google/Chrome", "google-chrome", false},
    {"Chromium", "chromium", "Chromium/User Data", false, "Chromium", "chromium", false},
    {"Brave", "brave", "BraveSoftware/Brave-Browser/User Data", false, "BraveSoftware/Brave-Browser",
        "BraveSoftware/Brave-Browser", false},
    {"Edge", "edge", "Microsoft/Edge/User Data", false, "Microsoft Edge", "microsoft-edge", false},
    {"Opera", "opera", "Opera Software/Opera Stable", true, "com.operasoftware.Opera", "opera", false},
    {"Vivaldi", "vivaldi", "Vivaldi/User Data", false, "Vivaldi", "vivaldi", false},
};

// cleanPath also folds a doubled slash, so a base may end in one: "/home/u/" and "opera" give
// "/home/u/opera".
QString join(const QString &base, const char *relative)
{
    return QDir::cleanPath(base + QLatin1Char('/') + QLatin1String(relative));
}

QString folderOf(const Location &at)
{
#if defined(Q_OS_WIN)
    return join(qEnvironmentVariable(at.windowsRoaming ? "APPDATA" : "LOCALAPPDATA"), at.windowsFolder);
#elif defined(Q_OS_MACOS)
    return join(QDir::homePath() + QStringLiteral("/Library/Application Support"), at.macFolder);
#else
    const QString base
        = at.unixHome ? QDir::homePath() : QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return join(base, at.unixFolder);
#endif
}

} // namespace

QList<BrowserProfiles::Browser> BrowserProfiles::all()
{
    QList<Browser> browsers;
    for (const Location &at : LOCATIONS)
        browsers.append({QLatin1String(at.label), QLatin1String(at.token), folderOf(at)});
    return browsers;
}

QStringList BrowserProfiles::installed()
{
    QStringList labels;
    for (const Browser &browser : all()) {
        if (QFileInfo(browser.folder).isDir())
            labels.append(browser.label);
    }
    return labels;
}

// The match is exact, case included: "Firefox" gives "firefox", but "firefox" gives an empty
// string. Renaming a label in the tables leaves saved choices without a token, and
// CookieRunArguments then reports that no browser is chosen.
QString BrowserProfiles::tokenOf(const QString &label)
{
    for (const Browser &browser : all()) {
        if (browser.label == label)
            return browser.token;
    }
    return QString();
}
