// SPDX-License-Identifier: GPL-3.0-or-later
// The account cookies reach yt-dlp's requests: the real yt-dlp against the local media server,
// which records the Cookie header of every request, with browser profiles written into the
// sandbox's HOME the way the browsers store them, and cookie files good and bad.
#include "YTChannel.h"
#include "core/account/login_cookie_source.h"
#include "core/catalogue/catalogue_error.h"
#include "core/process/ytdlp.h"
#include "download_test_support.h"
#include "fixture_server.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

namespace {

// Both cookies are valid in less obvious ways: the first has an empty expiry field, and the second
// begins with '#' like a comment but is a cookie because of its #HttpOnly_ prefix. The tests also
// compare a file with these bytes after a run, to see that it was left alone.
const QByteArray GOOD_COOKIE_FILE = "# Netscape HTTP Cookie File\n"
                                    "127.0.0.1\tFALSE\t/\tFALSE\t\tfilesid\tf1\n"
                                    "#HttpOnly_127.0.0.1\tFALSE\t/\tFALSE\t4102444800\tfilehttp\tf2\n";

QString firefoxRoot()
{
    return QDir::homePath() + QStringLiteral("/.mozilla/firefox");
}

// GenericConfigLocation follows XDG_CONFIG_HOME where that is set, so this folder need not lie
// under HOME. cleanup() deletes the whole of it.
QString chromiumRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/chromium");
}

// The Python that runs yt-dlp (its script's #! line): the profile writer borrows its AES code.
QString ytDlpPython()
{
    // findExecutable gives an empty path when yt-dlp is not on PATH; the open then fails and the
    // function falls through to python3.
    QFile script(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")));
    if (script.open(QIODevice::ReadOnly)) {
        const QByteArray first = script.readLine().trimmed();
        // Only a line that is one bare path can be started as a program: "#!/opt/venv/bin/python"
        // gives "/opt/venv/bin/python", while "#!/usr/bin/env python3" holds a space and ends in
        // the fallback.
        if (first.startsWith("#!") && !first.contains(' '))
            return QString::fromLocal8Bit(first.mid(2));
    }
    return QStringLiteral("python3");
}

// tests/fixtures/make_browser_profile.py: kind ("firefox" or "chromium"), root, profile, NAME=VALUE...
bool makeBrowserProfile(const QStringList &arguments)
{
    QProcess maker;
    // The script's own error output appears in the test log, since the caller learns no more than
    // true or false.
    maker.setProcessChannelMode(QProcess::ForwardedChannels);
    maker.start(ytDlpPython(), QStringList {fixturePath(QStringLiteral("make_browser_profile.py"))} + arguments);
    // The order matters: the exit status and code mean something only once the process has
    // finished. A program that cannot be started, a timeout, a crash and a non-zero exit code all
    // give false.
    return maker.waitForFinished(60000) && maker.exitStatus() == QProcess::NormalExit && maker.exitCode() == 0;
}

// Returns a bool for the caller to QVERIFY, because a QVERIFY in here would leave only this helper
// and not the test. WriteOnly alone truncates a file that exists.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

SettingsRecord settingsWith(const QString &directory, const CookieSource &source)
{
    SettingsRecord record;
    record.setText(QStringLiteral("download_directory"), directory);
    record.setText(QStringLiteral("preferred_video_quality"), QStringLiteral("1080p (Full HD)"));
    record.setFlag(QStringLiteral("audio_only"), false);
    // The cookie choice travels to the download job inside the same record as the other settings,
    // not as an argument of its own.
    source.writeTo(record);
    return record;
}

// The fields are kind, browser, profile and file, in that order. An empty profile leaves the
// choice of profile to yt-dlp.
CookieSource browserSource(const QString &browser, const QString &profile = {})
{
    return {CookieSource::Kind::Browser, browser, profile, {}};
}

CookieSource fileSource(const QString &file)
{
    return {CookieSource::Kind::File, {}, {}, file};
}

// The Cookie header of every request for path (or, when path ends with '*', for every path that
// begins with it), one per request ("" for a request without one).
QStringList cookieHeaders(const FixtureServer &server, const QString &path)
{
    QStringList headers;
    for (const QJsonObject &request : server.requests()) {
        const QString requested = request.value(QStringLiteral("path")).toString();
        // With a trailing '*' the star is cut off and the rest compared as a prefix: "/feed.rss*"
        // matches "/feed.rss?e=...". Without it the whole path must be equal.
        if (path.endsWith(QLatin1Char('*')) ? requested.startsWith(path.chopped(1)) : requested == path)
            headers.append(
                request.value(QStringLiteral("headers")).toObject().value(QStringLiteral("Cookie")).toString());
    }
    return headers;
}

// The requests of the address: the probe's extraction and the download (which reads the probe's
// metadata instead of extracting again) each make one.
int requestsFor(const FixtureServer &server, const QString &path)
{
    int requests = 0;
    for (const QJsonObject &request : server.requests())
        requests += request.value(QStringLiteral("path")).toString() == path;
    return requests;
}

} // namespace

// Lets the data tables hold a CookieSource column and QFETCH read it back. The macro must stand
// outside any namespace and before the first such use.
Q_DECLARE_METATYPE(CookieSource)

class TestAccountCookies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() before and cleanup() after each row of a data table, not just once for
    // each test function.
    void init();
    void cleanup();

    // Qt Test calls a slot ending in _data to fill the table for the slot of the same name without
    // the ending; the two names must stay in step.
    void cookieOptions_data();
    void cookieOptions();
    void cookieFileProblems_data();
    void cookieFileProblems();
    void inUse_data();
    void inUse();

    void sourceReachesProbeAndDownload_data();
    void sourceReachesProbeAndDownload();
    void firefoxCookiesReachTheListing();
    void unusableSourceIsOneMessageNamingIt_data();
    void unusableSourceIsOneMessageNamingIt();
    void unusableSourceFailsTheListingWithItsMessage();
    void noneDownloadsWithoutCookies();

private:
    // Not a slot, or Qt Test would run it as a test. The job it returns holds pointers to
    // m_semaphore and m_login, so it must not outlive this object.
    std::unique_ptr<DownloadThread> job(const QString &path, const CookieSource &source);

    // One server serves the whole run, and its requests are told apart by path. Each test or row
    // therefore downloads from a path of its own.
    std::unique_ptr<FixtureServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    QSemaphore m_semaphore {4};
    LoginState m_login;
};

// When a check fails here, Qt Test skips the test functions and with them cleanup(), which deletes
// .mozilla under HOME. The check of HOME must therefore stay ahead of any test.
void TestAccountCookies::initTestCase()
{
    // The sandbox's own HOME: profiles written here are the only ones yt-dlp can find.
    QVERIFY2(QDir::homePath().contains(QLatin1String("velmora-test")), qPrintable(QDir::homePath()));
    m_server = std::make_unique<FixtureServer>();
    QVERIFY(m_server->isRunning());
}

void TestAccountCookies::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes the folder and the
    // files of the row before.
    m_dir = std::make_unique<QTemporaryDir>();
    // m_login belongs to the test object and lives across rows, so a login set by one row would
    // otherwise carry into the next.
    m_login.clear();
}

void TestAccountCookies::cleanup()
{
    // Rows that expect no Firefox profile depend on this: a profile left behind would be found by
    // a later yt-dlp run. Removing a folder that does not exist does no harm.
    QDir(QDir::homePath() + QStringLiteral("/.mozilla")).removeRecursively();
    QDir(chromiumRoot()).removeRecursively();
    // The test function has returned and its job is destroyed by now, so all 4 permits must be
    // back. A job that kept one fails here, even if its own checks passed.
    QCOMPARE(m_semaphore.available(), 4);
}

std::unique_ptr<DownloadThread> TestAccountCookies::job(const QString &path, const CookieSource &source)
{
    return std::make_unique<DownloadThread>(m_server->url(path), 0, QStringLiteral("Account Clip"), &m_semaphore,
        &m_login, settingsWith(m_dir->path(), source));
}

void TestAccountCookies::cookieOptions_data()
{
    QTest::addColumn<CookieSource>("source");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("Firefox") << browserSource("Firefox") << QStringList {"--cookies-from-browser", "firefox"};
    // The browser name is lowered but the profile keeps its case and its blank: "Chrome" and
    // "Profile 1" become the single argument "chrome:Profile 1".
    QTest::newRow("Chrome, named profile")
        << browserSource("Chrome", "Profile 1") << QStringList {"--cookies-from-browser", "chrome:Profile 1"};
    QTest::newRow("Edge, profile folder, blanks trimmed") << browserSource(
        "Edge", "  /home/me/edge/Default ") << QStringList {"--cookies-from-browser", "edge:/home/me/edge/Default"};
    QTest::newRow("Vivaldi") << browserSource("Vivaldi") << QStringList {"--cookies-from-browser", "vivaldi"};
    // The other fields are filled on purpose: the kind alone decides, and what is left in them
    // must not reach the command line.
    QTest::newRow("None") << CookieSource {CookieSource::Kind::None, "Firefox", "x", "/x"} << QStringList();
    QTest::newRow("login window, logged out") << CookieSource() << QStringList();
}

// What the choice becomes on yt-dlp's command line (files are covered by the runs below).
void TestAccountCookies::cookieOptions()
{
    QFETCH(CookieSource, source);
    QFETCH(QStringList, options);
    const CookieRunArguments arguments(AccountCookies(source, LoginState::Snapshot {}));
    // Compared ahead of the options, so that a refused source shows its message rather than a
    // puzzling difference between lists.
    QCOMPARE(arguments.problem(), std::optional<QString>());
    QCOMPARE(arguments.options(), options);
}

void TestAccountCookies::cookieFileProblems_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("problem"); // a part of the message; empty: accepted
    QTest::newRow("good") << GOOD_COOKIE_FILE << QString();
    // Accepted in spite of the shorter header and the CRLF line ends. The domain begins with a
    // dot, which is what TRUE in the second field calls for.
    QTest::newRow("short header, CRLF") << QByteArray("# HTTP Cookie File\r\n.example.com\tTRUE\t/\tTRUE\t0\ta\tb\r\n")
                                        << QString();
    QTest::newRow("no header") << QByteArray("127.0.0.1\tFALSE\t/\tFALSE\t0\ta\tb\n")
                               << "its first line must be \"# Netscape HTTP Cookie File\"";
    QTest::newRow("JSON") << QByteArray("[{\"name\": \"a\", \"value\": \"b\"}]\n") << "holds cookies in JSON";
    // Fields are split at tabs only, so the whole line counts as one field, hence "it has 1
    // fields".
    QTest::newRow("spaces, not tabs") << QByteArray("# Netscape HTTP Cookie File\n127.0.0.1 FALSE / FALSE 0 a b\n")
                                      << "line 2 is not a cookie (it has 1 fields";
    QTest::newRow("six fields") << QByteArray("# Netscape HTTP Cookie File\n\n127.0.0.1\tFALSE\t/\tFALSE\t0\ta\n")
                                << "line 3 is not a cookie (it has 6 fields";
    QTest::newRow("expiry not a number") << QByteArray(
        "# Netscape HTTP Cookie File\n127.0.0.1\tFALSE\t/\tFALSE\tnever\ta\tb\n")
                                         << "expiry \"never\"";
    QTest::newRow("domain flag without dot")
        << QByteArray("# Netscape HTTP Cookie File\n127.0.0.1\tTRUE\t/\tFALSE\t0\ta\tb\n") << "second field";
    QTest::newRow("only comments") << QByteArray("# Netscape HTTP Cookie File\n# nothing\n") << "holds no cookies";
    QTest::newRow("empty") << QByteArray() << "is not a Netscape cookie file";
}

void TestAccountCookies::cookieFileProblems()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, problem);
    const QString path = m_dir->filePath(QStringLiteral("cookies.txt"));
    QVERIFY(writeFile(path, contents));
    const std::optional<QString> found = cookieFileProblem(path);
    if (problem.isEmpty()) {
        // value_or is needed because the message may be built even when the check passes, and
        // found holds nothing then.
        QVERIFY2(!found, qPrintable(found.value_or(QString())));
        return;
    }
    // Must come before the lines that dereference found; on failure it returns from the test.
    QVERIFY(found);
    QVERIFY2(found->contains(problem), qPrintable(*found));
    QVERIFY2(found->contains(path), qPrintable(*found)); // names the file
    // yt-dlp itself refuses the file or drops the line: the check agrees with it.
}

void TestAccountCookies::inUse_data()
{
    QTest::addColumn<CookieSource>("source");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<bool>("inUse");
    QTest::newRow("login window, logged in") << CookieSource() << true << true;
    QTest::newRow("login window, logged out") << CookieSource() << false << false;
    QTest::newRow("browser") << browserSource("Firefox") << false << true;
    // No test creates /x.txt: the choice of a file counts as an account in use whether or not the
    // file can be read.
    QTest::newRow("file") << fileSource("/x.txt") << true << true;
    // An explicit "None" wins over a login that is present.
    QTest::newRow("none, logged in") << CookieSource {CookieSource::Kind::None, {}, {}, {}} << true << false;
}

// The bool that failure guidance reads: is an account given to yt-dlp at all?
void TestAccountCookies::inUse()
{
    QFETCH(CookieSource, source);
    QFETCH(bool, loggedIn);
    QFETCH(bool, inUse);
    QCOMPARE(AccountCookies(source, {loggedIn, QStringLiteral("/cookies.txt")}).inUse(), inUse);
    QVERIFY(!AccountCookies().inUse());
}

void TestAccountCookies::sourceReachesProbeAndDownload_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("expected"); // cookies each request must carry
    QTest::newRow("Firefox profile") << "firefox" << QStringList {"ffsid=one", "ffpref=two"};
    QTest::newRow("Firefox, named profile") << "firefox-named" << QStringList {"ffsid=one", "ffpref=two"};
    // The second value is stored encrypted in the profile, so finding it in clear in the header
    // shows that it was decrypted on the way.
    QTest::newRow("Chromium, unencrypted and v10") << "chromium" << QStringList {"plain=p1", "crypt=secret-v10"};
    QTest::newRow("cookie file") << "file" << QStringList {"filesid=f1", "filehttp=f2"};
    QTest::newRow("login window, logged in") << "login" << QStringList {"filesid=f1", "filehttp=f2"};
}

// Video mode: the probe and the download are two yt-dlp runs, and both send the account's cookies.
void TestAccountCookies::sourceReachesProbeAndDownload()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, expected);

    CookieSource source;
    // The blank in the file name is deliberate: the path must reach yt-dlp in one piece.
    const QString cookieFile = m_dir->filePath(QStringLiteral("exported cookies.txt"));
    if (kind.startsWith(QLatin1String("firefox"))) {
        QVERIFY(makeBrowserProfile({"firefox", firefoxRoot(), "k3x9.default-release", "ffsid=one", "ffpref=two"}));
        // A profile used more recently, which yt-dlp would take unless the first one is named.
        if (kind == QLatin1String("firefox-named"))
            QVERIFY(makeBrowserProfile({"firefox", firefoxRoot(), "newer.default", "ffsid=old"}));
        // In the plain row the profile stays empty and yt-dlp finds the only one there is. In the
        // named row the older profile must win over the newer.
        source = browserSource("Firefox", kind == QLatin1String("firefox-named") ? "k3x9.default-release" : "");
    } else if (kind == QLatin1String("chromium")) {
        // "v10:" tells the profile writer how to store the value and is not part of it: the row
        // expects "crypt=secret-v10".
        QVERIFY(makeBrowserProfile({"chromium", chromiumRoot(), "Default", "plain=p1", "crypt=v10:secret-v10"}));
        source = browserSource("Chromium");
    } else {
        QVERIFY(writeFile(cookieFile, GOOD_COOKIE_FILE));
        // The login row leaves source at its default, the login window, so the same file arrives
        // through m_login instead of through the settings.
        if (kind == QLatin1String("login"))
            m_login.set(true, cookieFile);
        else
            source = fileSource(cookieFile);
    }

    // The hyphen is dropped, so "firefox-named" asks for /named/clip.mp4/firefoxnamed.mp4.
    const QString path = QStringLiteral("/named/clip.mp4/%1.mp4").arg(QString(kind).remove(QLatin1Char('-')));
    auto download = job(path, source);
    // Attached before start(), so that no report of the job is missed.
    JobReports reports(download.get());
    download->start();
    QVERIFY(finish(*download));
    // Checked before the completions, so a failed run prints the job's message and not just a
    // wrong count.
    QVERIFY2(reports.errors().isEmpty(), qPrintable(reports.errors().value(0).message));
    QCOMPARE(reports.completions.size(), 1);

    QCOMPARE(requestsFor(*m_server, path), 2);
    const QStringList headers = cookieHeaders(*m_server, path);
    QVERIFY(!headers.isEmpty());
    for (const QString &header : headers) {
        // The header is split into whole pairs before the search, so "ffsid=one" is not found
        // inside a longer name or value.
        for (const QString &cookie : expected)
            QVERIFY2(header.split(QStringLiteral("; ")).contains(cookie), qPrintable(header));
        // Only the named Firefox row writes this cookie; seeing it would mean that yt-dlp read the
        // newer profile.
        QVERIFY2(!header.contains(QLatin1String("ffsid=old")), qPrintable(header));
    }
    // The user's own cookie file is handed over as a private copy, never itself (yt-dlp rewrites it).
    if (QFile::exists(cookieFile)) {
        QFile file(cookieFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), GOOD_COOKIE_FILE);
    }
}

// A listing (the playlist reader, then the information of each video) sends the profile's cookies.
void TestAccountCookies::firefoxCookiesReachTheListing()
{
    QVERIFY(makeBrowserProfile({"firefox", firefoxRoot(), "list.default-release", "listsid=L1"}));
    const QString entry = QStringLiteral("/named/clip.mp4/listed.mp4");
    // The entry's path is a query value here, so its slashes are encoded: it becomes
    // %2Fnamed%2Fclip.mp4%2Flisted.mp4.
    const QString feed = QStringLiteral("/feed.rss?e=") + QString::fromLatin1(QUrl::toPercentEncoding(entry));

    YTChannel channel;
    // The channel is given its account directly, without a settings record as the download jobs
    // have.
    channel.account_cookies = AccountCookies(browserSource("Firefox"), LoginState::Snapshot {});
    QSignalSpy errors(&channel, &YTChannel::showError);
    const std::optional<VideoList> videos = channel.fetch_videos_from_playlist(m_server->url(feed));
    QCOMPARE(errors.count(), 0);
    QVERIFY(videos.has_value());
    QCOMPARE(videos->size(), 1);

    // The feed is matched by prefix because its address carries a query. Both addresses must have
    // been requested, or the inner loop would pass without checking a header.
    for (const QString &path : {QStringLiteral("/feed.rss*"), entry}) {
        const QStringList headers = cookieHeaders(*m_server, path);
        QVERIFY2(!headers.isEmpty(), qPrintable(path));
        for (const QString &header : headers)
            QVERIFY2(header == QLatin1String("listsid=L1"), qPrintable(path + ": " + header));
    }
}

void TestAccountCookies::unusableSourceIsOneMessageNamingIt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("words"); // the message holds each
    QTest::newRow("Firefox without profiles")
        << "firefox-none"
        << QStringList {"Could not read the account cookies of the browser Firefox",
               "could not find firefox cookies database", "Account cookies"};
    // A usable Default profile exists in this row, so the error also shows that a missing named
    // profile is not replaced by another.
    QTest::newRow("Chromium, missing profile")
        << "chromium-missing"
        << QStringList {"Could not read the account cookies of the browser Chromium (profile \"Nobody\")",
               "could not find chromium cookies database"};
    QTest::newRow("Firefox, database not SQLite")
        << "firefox-garbage" << QStringList {"Could not read the account cookies of the browser Firefox"};
    QTest::newRow("cookie file gone") << "file-gone" << QStringList {"cannot be read", "gone.txt", "Account cookies"};
    QTest::newRow("cookie file is a FIFO") << "file-fifo" << QStringList {"not a regular file", "fifo.txt"};
    QTest::newRow("cookie file in the wrong format")
        << "file-wrong" << QStringList {"holds cookies in JSON", "Netscape format", "wrong.txt"};
    QTest::newRow("no browser chosen") << "browser-empty" << QStringList {"No browser is chosen"};
}

// Bad input: the job fails with one message naming the source; nothing is requested from the
// server when the source cannot even be handed to yt-dlp.
void TestAccountCookies::unusableSourceIsOneMessageNamingIt()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, words);

    CookieSource source;
    if (kind == QLatin1String("firefox-none")) {
        source = browserSource("Firefox");
    } else if (kind == QLatin1String("chromium-missing")) {
        QVERIFY(makeBrowserProfile({"chromium", chromiumRoot(), "Default", "plain=p1"}));
        source = browserSource("Chromium", "Nobody");
    } else if (kind == QLatin1String("firefox-garbage")) {
        // The folder holds only a cookies.sqlite with plain text in it, so the database is found
        // but cannot be read as one.
        QVERIFY(QDir().mkpath(firefoxRoot() + "/bad.default"));
        QVERIFY(writeFile(firefoxRoot() + "/bad.default/cookies.sqlite", "this is not a database"));
        source = browserSource("Firefox");
    } else if (kind == QLatin1String("file-gone")) {
        source = fileSource(m_dir->filePath(QStringLiteral("gone.txt")));
    } else if (kind == QLatin1String("file-fifo")) {
        const QString fifo = m_dir->filePath(QStringLiteral("fifo.txt"));
        // Opening a FIFO to read blocks until someone writes to it, and nobody does here. The
        // file's type must be found out without such an open, or the job would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        source = fileSource(fifo);
    } else if (kind == QLatin1String("file-wrong")) {
        QVERIFY(writeFile(m_dir->filePath(QStringLiteral("wrong.txt")), "[{\"name\": \"SID\"}]"));
        source = fileSource(m_dir->filePath(QStringLiteral("wrong.txt")));
    } else {
        // The remaining row, "browser-empty": the kind is Browser but the name is empty.
        source = browserSource(QString());
    }

    const QString path = QStringLiteral("/named/clip.mp4/%1.mp4").arg(kind);
    auto download = job(path, source);
    JobReports reports(download.get());
    download->start();
    QVERIFY(finish(*download));
    QCOMPARE(reports.completions.size(), 0);
    QCOMPARE(reports.errors().size(), 1);
    const QString message = reports.errors().first().message;
    for (const QString &word : words)
        QVERIFY2(message.contains(word), qPrintable(message));
    QVERIFY2(!message.contains(QLatin1String("Traceback")), qPrintable(message));
    // Neither a finished nor a partial file that begins with the job's title may be left in the
    // download folder.
    QVERIFY(QDir(m_dir->path()).entryList({QStringLiteral("Account Clip*")}, QDir::Files).isEmpty());
    // These sources are refused before yt-dlp could ask for anything, so not one request may have
    // arrived. For the browser rows the count is left open.
    if (kind.startsWith(QLatin1String("file")) || kind == QLatin1String("browser-empty"))
        QCOMPARE(cookieHeaders(*m_server, path).size(), 0);
}

// A listing with cookies that cannot be read ends with one error that names the source.
void TestAccountCookies::unusableSourceFailsTheListingWithItsMessage()
{
    const QString entry = QStringLiteral("/named/clip.mp4/unlisted.mp4");
    YTChannel channel;
    // No profile is written in this test; it relies on cleanup() having removed those of earlier
    // ones.
    channel.account_cookies = AccountCookies(browserSource("Firefox"), LoginState::Snapshot {});
    bool thrown = false;
    // Here the failure comes as an exception, where the listing test above looks for showError
    // signals.
    try {
        channel.fetch_videos_from_playlist(
            m_server->url(QStringLiteral("/feed.rss?e=") + QString::fromLatin1(QUrl::toPercentEncoding(entry))));
    } catch (const CatalogueError &error) {
        thrown = true;
        QVERIFY2(error.message().startsWith(QLatin1String("Could not read the account cookies of the browser Firefox")),
            qPrintable(error.message()));
        // Keeps a real failure apart from a listing that was stopped.
        QVERIFY(!error.interrupted());
    }
    // Without the flag the test would pass when nothing is thrown, since the checks in the catch
    // block would not run.
    QVERIFY(thrown);
}

// "None" sends nothing, even with a browser profile and a logged-in login window at hand.
void TestAccountCookies::noneDownloadsWithoutCookies()
{
    QVERIFY(makeBrowserProfile({"firefox", firefoxRoot(), "k3x9.default-release", "ffsid=one"}));
    const QString cookieFile = m_dir->filePath(QStringLiteral("youtube_cookies.txt"));
    QVERIFY(writeFile(cookieFile, GOOD_COOKIE_FILE));
    m_login.set(true, cookieFile);

    const QString path = QStringLiteral("/named/clip.mp4/none.mp4");
    // The source names a browser and a file although its kind is None, so cookies could leak from
    // the browser, the file or the login.
    auto download = job(path, CookieSource {CookieSource::Kind::None, QStringLiteral("Firefox"), {}, cookieFile});
    JobReports reports(download.get());
    download->start();
    QVERIFY(finish(*download));
    QCOMPARE(reports.completions.size(), 1);
    // Proves that requests were made; with none, the loop below would have nothing to compare and
    // pass.
    QCOMPARE(requestsFor(*m_server, path), 2);
    for (const QString &header : cookieHeaders(*m_server, path))
        QCOMPARE(header, QString());
}

// Supplies main() and runs the private slots. The .moc file included after it is needed because a
// class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(TestAccountCookies)
#include "test_account_cookies.moc"
