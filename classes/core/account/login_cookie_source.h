// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/account/login_state.h"
#include "core/process/ytdlp.h"
#include "core/settings/settings_record.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class CookieCopy;

// Where yt-dlp runs take the user's account cookies from, as chosen in the settings window:
// the login window's cookie file (the default), a web browser's own cookies, a cookie file the
// user exported, or none.
struct CookieSource
{
    Q_DECLARE_TR_FUNCTIONS(CookieSource)

public:
    enum class Kind { LoginWindow, Browser, File, None };

    Kind kind = Kind::LoginWindow;
    QString browser; // a browser label ("Firefox"), for Kind::Browser
    QString profile; // optional profile name or folder, for Kind::Browser
    QString file; // the user's Netscape cookie file, for Kind::File

    // The settings keys, which come after the keys of earlier versions in the settings file.
    static const QString KEY_SOURCE;
    static const QString KEY_BROWSER;
    static const QString KEY_PROFILE;
    static const QString KEY_FILE;

    // The labels of the kinds, in the order the settings window lists them: stored in the settings
    // as they are, shown translated in the context "CookieSource".
    static QStringList labels();
    static QString labelOf(Kind kind);

    // The choice stored in a settings record; a record without one (or with an unknown label)
    // means the login window, as before the choice existed.
    static CookieSource fromSettings(const SettingsRecord &settings);
    // Writes all four keys: replaced in place, or appended in the order above.
    void writeTo(SettingsRecord &settings) const;

    // How messages name the source: "the browser Firefox", "the cookie file /x/cookies.txt", ...
    QString description() const;
    // What the login menu item says while this source is in use instead of the login window.
    QString menuText() const;
};

// Why path cannot serve as a cookie file for yt-dlp (unreadable, not in the Netscape format,
// no cookie in it); nullopt when it can.
std::optional<QString> cookieFileProblem(const QString &path);

// What to do instead when reading a browser's cookies failed on Windows, where Chrome, Edge and
// the other Chromium browsers lock their cookies away from other programs (app-bound encryption,
// since 2024); empty for the other browsers.
QString windowsBrowserCookieAdvice(const QString &browserLabel);

// Why a browser profile cannot be handed to yt-dlp; nullopt when it can (an empty one always can).
std::optional<QString> browserProfileProblem(const QString &profile);

// The account cookies of yt-dlp runs as a value that workers carry: the chosen source, with the
// login window's state as it was when the value was made.
class AccountCookies
{
public:
    AccountCookies() = default; // no account
    AccountCookies(const CookieSource &source, const LoginState::Snapshot &login);

    // Whether runs are given an account at all.
    bool inUse() const;
    const CookieSource &source() const { return m_source; }
    // The login window's cookie file when that source is in use and logged in.
    const QString &loginFile() const { return m_loginFile; }

private:
    CookieSource m_source {CookieSource::Kind::None, {}, {}, {}};
    QString m_loginFile;
};

// The account cookies for the yt-dlp runs of one task (a download's probe and download, or one
// listing run): the options to add and, for a cookie file, the private copy they name, which
// is removed with this object (yt-dlp rewrites the file it is given).
class CookieRunArguments
{
    Q_DECLARE_TR_FUNCTIONS(CookieRunArguments)

public:
    Q_DISABLE_COPY(CookieRunArguments)

    explicit CookieRunArguments(const AccountCookies &cookies);
    ~CookieRunArguments();

    const QStringList &options() const { return m_options; }
    // Set when the chosen source cannot be used at all; the message names the source.
    const std::optional<QString> &problem() const { return m_problem; }
    // The failure of a run made with these options, where a failure to read the cookies is told
    // in one message that names the source; nullopt when the run succeeded.
    std::optional<YtDlpFailure> failureOf(const YtDlpRun &run) const;
    // That message, when the run failed because yt-dlp could not read the cookies.
    std::optional<QString> cookieReadingFailure(const YtDlpRun &run) const;

private:
    void useFile(const QString &file, bool required);

    AccountCookies m_cookies;
    QStringList m_options;
    std::optional<QString> m_problem;
    std::unique_ptr<CookieCopy> m_copy;
};
