// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/account/login_cookie_source.h"

#include "core/account/cookie_copy.h"
#include "core/account/login_browser_profiles.h"
#include "core/process/regular_file.h"
#include "core/text/table_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

// Turns the account choice in the settings into yt-dlp options, and yt-dlp's failures to read
// cookies into messages about that choice. A CookieSource is read from the settings,
// AccountCookies narrows it with the login state, and the constructor of CookieRunArguments then
// fills its options, sets a problem, or leaves both empty when no account takes part. A caller has
// to look at the problem before the run and keep the object until the run is over, because the
// copy named in the options goes with it. The four keys name the stored values, so renaming one
// loses saved choices.
const QString CookieSource::KEY_SOURCE = QStringLiteral("account_cookies");
const QString CookieSource::KEY_BROWSER = QStringLiteral("account_cookies_browser");
const QString CookieSource::KEY_PROFILE = QStringLiteral("account_cookies_profile");
const QString CookieSource::KEY_FILE = QStringLiteral("account_cookies_file");

namespace {

// Where the source is chosen, as messages name it.
QString whereToChoose()
{
    //: the menu path of the setting: the File menu, its Settings item, the "Account cookies" group
    return QCoreApplication::translate("AccountCookieSource", "File > Settings > Account cookies");
}

// A cookie file larger than this is not an account's cookies.
constexpr qint64 MAX_COOKIE_FILE_BYTES = 16 * 1024 * 1024;

struct KindLabel
{
    CookieSource::Kind kind;
    const char *label;
};

constexpr KindLabel KIND_LABELS[] = {
    //: where the account cookies come from: Velmora's own login window
    {CookieSource::Kind::LoginWindow, QT_TRANSLATE_NOOP("CookieSource", "Login window")},
    //: where the account cookies come from: a web browser's own cookies
    {CookieSource::Kind::Browser, QT_TRANSLATE_NOOP("CookieSource", "From browser")},
    //: where the account cookies come from: a cookie file the user exported
    {CookieSource::Kind::File, QT_TRANSLATE_NOOP("CookieSource", "Cookie file")},
    //: where the account cookies come from: nowhere, no account is used
    {CookieSource::Kind::None, QT_TRANSLATE_NOOP("CookieSource", "None")},
};

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Why one line of a cookie file is not a cookie as yt-dlp reads it; nullopt when it is one.
std::optional<QString> cookieLineProblem(QByteArray line)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != 7)
        //: why a line of a cookie file is not a cookie
        return QCoreApplication::translate(
            "AccountCookieSource", "it has %n fields separated by tabs instead of 7", nullptr, int(fields.size()));
    const bool domainFlag = fields[1] == "TRUE";
    //: why a line of a cookie file is not a cookie
    if (domainFlag != fields[0].startsWith('.'))
        return QCoreApplication::translate(
            "AccountCookieSource", "its second field must be TRUE exactly when the domain begins with a dot");
    if (!digits.match(QString::fromLatin1(fields[4])).hasMatch())
        return QCoreApplication::translate("AccountCookieSource", "its expiry \"%1\" is not a number")
            .arg(QString::fromUtf8(fields[4]));
    return std::nullopt;
}

// yt-dlp's words when it cannot read the cookies it was told to use. Its advice to use
// --cookies (a bot check, for one) is not such a failure.
bool isCookieReadingFailure(const YtDlpRun &run, const YtDlpFailure &failure)
{
    static const QRegularExpression words(
        QStringLiteral("cookies? database|cookies file|cookie file|keyring|decrypt|dpapi|secretstorage|kwallet"),
        QRegularExpression::CaseInsensitiveOption);
    // This has to come before the tests below, which look at the whole of standard error and at
    // loose words in the message.
    if (failure.message.contains(QLatin1String("not a bot")))
        return false;
    // The first two are function names looked for in yt-dlp's standard error, so they catch a
    // failure whose message has none of the words.
    return run.standardError.contains("in load_cookies") || run.standardError.contains("extract_cookies_from_browser")
        || words.match(failure.message).hasMatch();
}

} // namespace

QStringList CookieSource::labels()
{
    return tableTexts(KIND_LABELS, &KindLabel::label);
}

// A kind without a row in KIND_LABELS would give an empty label, which fromSettings() reads back
// as the login window. A new kind therefore needs a row there.
QString CookieSource::labelOf(Kind kind)
{
    for (const KindLabel &entry : KIND_LABELS) {
        if (entry.kind == kind)
            return QLatin1String(entry.label);
    }
    return QString();
}

CookieSource CookieSource::fromSettings(const SettingsRecord &settings)
{
    CookieSource source;
    const QString label = settings.text(KEY_SOURCE, QString());
    for (const KindLabel &entry : KIND_LABELS) {
        // Without a match the kind keeps its default from the struct, LoginWindow.
        if (label == QLatin1String(entry.label))
            source.kind = entry.kind;
    }
    source.browser = settings.text(KEY_BROWSER, QString());
    source.profile = settings.text(KEY_PROFILE, QString());
    source.file = settings.text(KEY_FILE, QString());
    return source;
}

void CookieSource::writeTo(SettingsRecord &settings) const
{
    // The browser, profile and file are written even when the kind does not use them, so switching
    // to another source and back keeps them.
    settings.setText(KEY_SOURCE, labelOf(kind));
    settings.setText(KEY_BROWSER, browser);
    settings.setText(KEY_PROFILE, profile);
    settings.setText(KEY_FILE, file);
}

QString CookieSource::description() const
{
    switch (kind) {
    case Kind::LoginWindow:
        return tr("the login window's cookie file");
    case Kind::Browser:
        if (profile.trimmed().isEmpty())
            return tr("the browser %1").arg(browser);
        return tr("the browser %1 (profile \"%2\")").arg(browser, profile.trimmed());
    case Kind::File:
        return tr("the cookie file %1").arg(nativePath(file));
    case Kind::None:
        break;
    }
    return tr("no account");
}

QString CookieSource::menuText() const
{
    switch (kind) {
    case Kind::Browser:
        return tr("YouTube account: cookies from %1").arg(browser);
    case Kind::File:
        return tr("YouTube account: cookie file");
    case Kind::None:
        return tr("YouTube account: none");
    case Kind::LoginWindow:
        break;
    }
    return tr("YouTube login");
}

std::optional<QString> cookieFileProblem(const QString &path)
{
    const QString shown = nativePath(path);
    if (path.isEmpty())
        return QCoreApplication::translate("AccountCookieSource", "No cookie file is chosen.");
    // Only a regular file is read: a FIFO chosen by mistake would block the job for ever.
    const RegularFileRead read = readRegularFile(path, MAX_COOKIE_FILE_BYTES);
    switch (read.status) {
    case RegularFileRead::Status::Read:
        break;
    case RegularFileRead::Status::Missing:
        return QCoreApplication::translate(
            "AccountCookieSource", "The cookie file %1 cannot be read: it does not exist.")
            .arg(shown);
    case RegularFileRead::Status::NotRegular:
        return QCoreApplication::translate(
            "AccountCookieSource", "The cookie file %1 cannot be read: it is not a regular file.")
            .arg(shown);
    case RegularFileRead::Status::TooLarge:
        return QCoreApplication::translate("AccountCookieSource", "The file %1 is too large to be a cookie file.")
            .arg(shown);
    case RegularFileRead::Status::Unreadable:
        return QCoreApplication::translate("AccountCookieSource", "The cookie file %1 cannot be read: %2.")
            .arg(shown, read.reason);
    }
    const QList<QByteArray> lines = read.contents.split('\n');
    const QByteArray first = lines.value(0).trimmed();
    if (first.startsWith('{') || first.startsWith('['))
        return QCoreApplication::translate("AccountCookieSource",
            "The file %1 holds cookies in JSON; yt-dlp needs them in the Netscape format "
            "(cookies.txt), which browser extensions for exporting cookies offer.")
            .arg(shown);
    static const QRegularExpression header(QStringLiteral("^#( Netscape)? HTTP Cookie File"));
    if (!header.match(QString::fromUtf8(lines.value(0))).hasMatch())
        //: "# Netscape HTTP Cookie File" is the exact header line, which stays as it is
        return QCoreApplication::translate("AccountCookieSource",
            "The file %1 is not a Netscape cookie file: its first line must be "
            "\"# Netscape HTTP Cookie File\".")
            .arg(shown);
    int cookies = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        line.replace('\r', QByteArray());
        if (line.startsWith("#HttpOnly_"))
            line.remove(0, 10);
        if (line.trimmed().isEmpty() || line.trimmed().startsWith('#'))
            continue;
        if (const std::optional<QString> why = cookieLineProblem(line))
            //: %1 is the file, %2 the line number, %3 why the line is not a cookie
            return QCoreApplication::translate(
                "AccountCookieSource", "The file %1 is not a Netscape cookie file: line %2 is not a cookie (%3).")
                .arg(shown)
                .arg(i + 1)
                .arg(*why);
        ++cookies;
    }
    if (cookies == 0)
        return QCoreApplication::translate("AccountCookieSource", "The cookie file %1 holds no cookies.").arg(shown);
    return std::nullopt;
}

std::optional<QString> browserProfileProblem(const QString &profile)
{
    // yt-dlp reads "::" as the start of a container name.
    if (profile.contains(QLatin1String("::")))
        return QCoreApplication::translate("AccountCookieSource", "The browser profile \"%1\" cannot contain \"::\".")
            .arg(profile);
    return std::nullopt;
}

// Browser and File pass through unchanged, since the login state has no bearing on them. A login
// window that is logged out, or has no file, becomes None, so inUse() is false and runs get no
// cookie options.
AccountCookies::AccountCookies(const CookieSource &source, const LoginState::Snapshot &login)
    : m_source(source)
{
    if (source.kind != CookieSource::Kind::LoginWindow)
        return;
    // The login window's file counts only while the window is logged in, as it always has.
    if (login.logged_in && !login.cookie_jar_path.isEmpty())
        m_loginFile = login.cookie_jar_path;
    else
        m_source.kind = CookieSource::Kind::None;
}

bool AccountCookies::inUse() const
{
    return m_source.kind != CookieSource::Kind::None;
}

CookieRunArguments::CookieRunArguments(const AccountCookies &cookies)
    : m_cookies(cookies)
{
    const CookieSource &source = cookies.source();
    switch (source.kind) {
    case CookieSource::Kind::None:
        break;
    case CookieSource::Kind::LoginWindow:
        useFile(cookies.loginFile(), false);
        break;
    case CookieSource::Kind::File:
        if (const std::optional<QString> why = cookieFileProblem(source.file))
            //: %1 says why the chosen cookie file cannot be used, %2 is the menu path of the setting
            m_problem = tr("%1 Choose the account's cookies again in %2, or None.").arg(*why, whereToChoose());
        else
            useFile(source.file, true);
        break;
    case CookieSource::Kind::Browser: {
        const QString token = BrowserProfiles::tokenOf(source.browser);
        if (token.isEmpty()) {
            m_problem
                = tr("No browser is chosen for the account cookies; choose one in %1, or None.").arg(whereToChoose());
            break;
        }
        const QString profile = source.profile.trimmed();
        m_options << QStringLiteral("--cookies-from-browser")
                  << (profile.isEmpty() ? token : token + QLatin1Char(':') + profile);
        break;
    }
    }
}

// Defined here because the header only declares CookieCopy, and unique_ptr needs the complete type
// to delete it.
CookieRunArguments::~CookieRunArguments() = default;

void CookieRunArguments::useFile(const QString &file, bool required)
{
    m_copy = std::make_unique<CookieCopy>(file);
    if (const std::optional<QString> copy = m_copy->path())
        m_options << QStringLiteral("--cookies") << *copy;
    // A file that could be read but not copied (a full disk) would silently leave the account out.
    else if (const std::optional<QString> why = m_copy->writeProblem())
        m_problem = tr("The cookie file %1 could not be copied for yt-dlp: %2.").arg(nativePath(file), *why);
    else if (required)
        m_problem = tr("The cookie file %1 could not be copied for yt-dlp.").arg(nativePath(file));
}

std::optional<YtDlpFailure> CookieRunArguments::failureOf(const YtDlpRun &run) const
{
    if (!run.failure)
        return std::nullopt;
    // Other failures are returned as they are. This one gets the kind Downloader whatever kind the
    // run gave it.
    if (const std::optional<QString> message = cookieReadingFailure(run))
        return YtDlpFailure {YtDlpFailure::Kind::Downloader, *message};
    return run.failure;
}

std::optional<QString> CookieRunArguments::cookieReadingFailure(const YtDlpRun &run) const
{
    if (!run.failure || !m_cookies.inUse() || run.failure->kind == YtDlpFailure::Kind::Interrupted
        || !isCookieReadingFailure(run, *run.failure))
        return std::nullopt;
    // "FileNotFoundError: could not find ..." -> "could not find ..."
    static const QRegularExpression exceptionName(QStringLiteral("^[\\w.]+(?:Error|Exception): "));
    QString reason = run.failure->message;
    reason.remove(exceptionName);
    // yt-dlp names the private copy; the user knows the file they chose.
    if (m_copy && m_copy->path()) {
        const bool chosenFile = m_cookies.source().kind == CookieSource::Kind::File;
        reason.replace(*m_copy->path(), nativePath(chosenFile ? m_cookies.source().file : m_cookies.loginFile()));
    }
    //: %1 names the source (e.g. "the browser Firefox"), %2 is yt-dlp's reason, %3 the menu path of the setting
    QString message = tr("Could not read the account cookies of %1: %2. Choose another source in %3, "
                         "or None to go on without an account.")
                          .arg(m_cookies.source().description(), reason, whereToChoose());
#ifdef Q_OS_WIN
    if (m_cookies.source().kind == CookieSource::Kind::Browser) {
        const QString advice = windowsBrowserCookieAdvice(m_cookies.source().browser);
        if (!advice.isEmpty())
            message += QLatin1Char(' ') + advice;
    }
#endif
    return message;
}

QString windowsBrowserCookieAdvice(const QString &browserLabel)
{
    static const QStringList chromiumFamily {QStringLiteral("chrome"), QStringLiteral("chromium"),
        QStringLiteral("edge"), QStringLiteral("brave"), QStringLiteral("opera"), QStringLiteral("vivaldi"),
        QStringLiteral("whale")};
    if (!chromiumFamily.contains(browserLabel.trimmed().toLower()))
        return QString();
    return QCoreApplication::translate("AccountCookieSource",
        "On Windows, %1 keeps its cookies locked away from other programs (app-bound "
        "encryption), so they often cannot be read: use Firefox, export a cookie file, or use "
        "the login window of Velmora's full build.")
        .arg(browserLabel.trimmed());
}
