// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/account/login_browser_profiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Builds the list of supported browsers for the current platform and answers two questions from
// it: which are installed, and what yt-dlp calls a given one. The preprocessor keeps one of three
// tables, and all() joins each row's folder to a base folder. Nothing is cached, so installed()
// and tokenOf() build the list anew on each call. The rows' order is the order of the results, and
// the label is the lookup key, so labels must stay distinct within a table.
struct Location
{
    const char *label;
    const char *token;
    const char *folder; // relative to the base folder of its kind
    bool roaming; // Windows: under APPDATA rather than LOCALAPPDATA; elsewhere: under home
};

// cleanPath also folds a doubled slash, so a base may end in one: "/home/u/" and "opera" give
// "/home/u/opera".
QString join(const QString &base, const char *relative)
{
    return QDir::cleanPath(base + QLatin1Char('/') + QLatin1String(relative));
}

} // namespace

QList<BrowserProfiles::Browser> BrowserProfiles::all()
{
    QList<Browser> browsers;
#if defined(Q_OS_WIN)
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    const QString roaming = qEnvironmentVariable("APPDATA");
    // Only the rows are static; the two base folders above are read on each call and so follow the
    // environment.
    static const Location locations[] = {
        {"Firefox", "firefox", "Mozilla/Firefox/Profiles", true},
        {"Chrome", "chrome", "Google/Chrome/User Data", false},
        {"Chromium", "chromium", "Chromium/User Data", false},
        {"Brave", "brave", "BraveSoftware/Brave-Browser/User Data", false},
        {"Edge", "edge", "Microsoft/Edge/User Data", false},
        {"Opera", "opera", "Opera Software/Opera Stable", true},
        {"Vivaldi", "vivaldi", "Vivaldi/User Data", false},
    };
    for (const Location &at : locations)
        browsers.append(
            {QLatin1String(at.label), QLatin1String(at.token), join(at.roaming ? roaming : local, at.folder)});
#elif defined(Q_OS_MACOS)
    const QString support = QDir::homePath() + QStringLiteral("/Library/Application Support");
    static const Location locations[] = {
        {"Firefox", "firefox", "Firefox", false},
        {"Chrome", "chrome", "Google/Chrome", false},
        {"Chromium", "chromium", "Chromium", false},
        {"Brave", "brave", "BraveSoftware/Brave-Browser", false},
        {"Edge", "edge", "Microsoft Edge", false},
        {"Opera", "opera", "com.operasoftware.Opera", false},
        {"Vivaldi", "vivaldi", "Vivaldi", false},
    };
    for (const Location &at : locations)
        browsers.append({QLatin1String(at.label), QLatin1String(at.token), join(support, at.folder)});
#else
    // Chromium-based browsers follow XDG_CONFIG_HOME (as does Qt's generic configuration folder);
    // Firefox keeps its profiles under the home folder.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    static const Location locations[] = {
        {"Firefox", "firefox", ".mozilla/firefox", true},
        {"Chrome", "chrome", "google-chrome", false},
        {"Chromium", "chromium", "chromium", false},
        {"Brave", "brave", "BraveSoftware/Brave-Browser", false},
        {"Edge", "edge", "microsoft-edge", false},
        {"Opera", "opera", "opera", false},
        {"Vivaldi", "vivaldi", "vivaldi", false},
    };
    // With home /home/u and configuration folder /home/u/.config, Firefox gives
    // /home/u/.mozilla/firefox and Chrome gives /home/u/.config/google-chrome.
    for (const Location &at : locations)
        browsers.append({QLatin1String(at.label), QLatin1String(at.token),
            join(at.roaming ? QDir::homePath() : config, at.folder)});
#endif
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
