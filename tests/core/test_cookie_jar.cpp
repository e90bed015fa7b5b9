// SPDX-License-Identifier: GPL-3.0-or-later
#include "cookie_test_support.h"
#include "core/account/cookie_jar.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace cookie_test;

// Covers the everyday behaviour of the cookie store: reading one line, writing a file, loading it
// into a jar that already holds cookies, and converting to and from browser cookies. Tests that
// touch the disk do so in a temporary directory. Those that need no real clock use the fixed NOW,
// which the rows below show to be 1800000000. What CookieFile refuses to read it also leaves out
// when writing, and the jar builds its save and load on the same format, so a change in one
// usually has to be matched in the other.
class TestCookieJar : public QObject
{
    Q_OBJECT

private slots:
    void parseLine_data();
    void parseLine();
    void serializeLeavesOutWhatCannotBeRead();
    void saveAndLoadRoundTrip();
    void saveIsOwnerOnly();
    void saveFailureIsReported();
    void loadAddsToHeldCookiesAndSkipsBadLines();
    void loadMissingFileChangesNothing();
    void putReplacesSameIdentifierOnly();
    void fromNetworkCookie();
    void fromNetworkCookieRejectsInvalidUtf8();
    void toBrowserCookieKeepsHostOnlyCookiesHostOnly();
};

void TestCookieJar::parseLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<qint64>("expiry"); // -1: none
    QTest::addColumn<bool>("secure");
    QTest::addColumn<QString>("value");

    QTest::newRow("session, empty expiry") << QByteArray("example.org\tFALSE\t/\tFALSE\t\tname\tv1") << true
                                           << "example.org" << qint64(-1) << false << "v1";
    QTest::newRow("persistent") << QByteArray(".example.org\tTRUE\t/p\tTRUE\t1900000000\tname\tv2") << true
                                << ".example.org" << qint64(1900000000) << true << "v2";
    // Zero means "no expiry" here. Taken as a time it would lie in 1970 and the cookie would be
    // refused as expired.
    QTest::newRow("zero expiry is a session cookie") << QByteArray("example.org\tFALSE\t/\tFALSE\t0\tname\tv") << true
                                                     << "example.org" << qint64(-1) << false << "v";
    QTest::newRow("http-only marker") << QByteArray("#HttpOnly_example.org\tFALSE\t/\tFALSE\t\tname\tv") << true
                                      << "example.org" << qint64(-1) << false << "v";
    // Both line-end bytes are removed before the fields are used, otherwise the value would be "v"
    // with a carriage return.
    QTest::newRow("CRLF") << QByteArray("example.org\tFALSE\t/\tFALSE\t\tname\tv\r\n") << true << "example.org"
                          << qint64(-1) << false << "v";
    // Only tabs separate fields, so blanks and = belong to the value.
    QTest::newRow("value with spaces and =") << QByteArray("example.org\tFALSE\t/\tFALSE\t\tname\ta b=c") << true
                                             << "example.org" << qint64(-1) << false << "a b=c";
    QTest::newRow("expired") << QByteArray("example.org\tFALSE\t/\tFALSE\t1700000000\tname\tv") << false << ""
                             << qint64(0) << false << "";
    // An expiry equal to the current time already counts as expired; a cookie has to end strictly
    // later to be read.
    QTest::newRow("expires now") << QByteArray("example.org\tFALSE\t/\tFALSE\t1800000000\tname\tv") << false << ""
                                 << qint64(0) << false << "";
    // Exactly seven fields are required. Here the value is missing, and in the next row an eighth
    // field follows it; neither line is guessed at.
    QTest::newRow("six fields") << QByteArray("example.org\tFALSE\t/\tFALSE\t\tname") << false << "" << qint64(0)
                                << false << "";
    QTest::newRow("eight fields") << QByteArray("example.org\tFALSE\t/\tFALSE\t\tname\tv\textra") << false << ""
                                  << qint64(0) << false << "";
    QTest::newRow("spaces instead of tabs")
        << QByteArray("example.org FALSE / FALSE 0 name v") << false << "" << qint64(0) << false << "";
    QTest::newRow("expiry not a number") << QByteArray("example.org\tFALSE\t/\tFALSE\tnever\tname\tv") << false << ""
                                         << qint64(0) << false << "";
    // A negative number is refused, although 0 is accepted as a session cookie.
    QTest::newRow("negative expiry") << QByteArray("example.org\tFALSE\t/\tFALSE\t-5\tname\tv") << false << ""
                                     << qint64(0) << false << "";
    QTest::newRow("bad flag") << QByteArray("example.org\tMAYBE\t/\tFALSE\t\tname\tv") << false << "" << qint64(0)
                              << false << "";
    QTest::newRow("empty domain") << QByteArray("\tFALSE\t/\tFALSE\t\tname\tv") << false << "" << qint64(0) << false
                                  << "";
    QTest::newRow("header") << QByteArray("# Netscape HTTP Cookie File") << false << "" << qint64(0) << false << "";
    // This comment splits into seven fields, so counting fields alone would not tell it from a
    // cookie.
    QTest::newRow("comment with tabs") << QByteArray("# a\tb\tc\td\te\tf\tg") << false << "" << qint64(0) << false
                                       << "";
    QTest::newRow("blank") << QByteArray("   ") << false << "" << qint64(0) << false << "";
    // Bytes that are not UTF-8 refuse the whole line, because replacing them would store a value
    // the server never issued.
    QTest::newRow("invalid UTF-8") << QByteArray("example.org\tFALSE\t/\tFALSE\t\tname\t\xff\xfe") << false << ""
                                   << qint64(0) << false << "";
}

void TestCookieJar::parseLine()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, valid);
    const std::optional<JarCookie> parsed = CookieFile::parseLine(line, NOW);
    QCOMPARE(parsed.has_value(), valid);
    // Refused rows have no cookie to look into, so the optional may be dereferenced only below
    // this point.
    if (!valid)
        return;
    QFETCH(QString, domain);
    QFETCH(qint64, expiry);
    QFETCH(bool, secure);
    QFETCH(QString, value);
    QCOMPARE(parsed->domain, domain);
    // Turns the -1 of the table back into an absent expiry. Comparing optionals also keeps a real
    // time of 0 apart from none.
    QCOMPARE(parsed->expiry, expiry < 0 ? std::nullopt : std::optional<qint64>(expiry));
    QCOMPARE(parsed->secure, secure);
    QCOMPARE(parsed->name, QStringLiteral("name"));
    QCOMPARE(parsed->value, value);
}

void TestCookieJar::serializeLeavesOutWhatCannotBeRead()
{
    // Two of the six can be written. "old" ended one second before NOW, the tab would add an
    // eighth field, the line feed would start a forged second line, and "#HttpOnly_x" would be
    // read back as the domain x.
    const QList<JarCookie> cookies {
        cookie(QStringLiteral(".example.org"), QStringLiteral("kept"), QStringLiteral("v1"), NOW + 100),
        cookie(QStringLiteral("example.org"), QStringLiteral("session"), QStringLiteral("v2")),
        cookie(QStringLiteral("example.org"), QStringLiteral("old"), QStringLiteral("v3"), NOW - 1),
        cookie(QStringLiteral("example.org"), QStringLiteral("tab"), QStringLiteral("a\tb")),
        cookie(QStringLiteral("example.org"), QStringLiteral("newline"), QStringLiteral("a\nevil.org\tFALSE")),
        cookie(QStringLiteral("#HttpOnly_x"), QStringLiteral("comment"), QStringLiteral("v")),
    };
    // The second field is derived from the leading dot of the domain. NOW + 100 is written as
    // 1800000100, and a session cookie gets an empty expiry field.
    QCOMPARE(CookieFile::serialize(cookies, NOW),
        QByteArray("# Netscape HTTP Cookie File\n"
                   ".example.org\tTRUE\t/\tFALSE\t1800000100\tkept\tv1\n"
                   "example.org\tFALSE\t/\tFALSE\t\tsession\tv2\n"));
}

void TestCookieJar::saveAndLoadRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cookies.txt"));
    // The time is read once and passed to both save and load, so both judge expiry by the same
    // moment.
    const qint64 now = CookieJar::currentTime();
    CookieJar jar(path);
    // The three differ in what could be lost on the way: an expiry with a path and the secure
    // flag, a host without a dot, and text outside ASCII.
    const QList<JarCookie> cookies {
        cookie(QStringLiteral(".example.org"), QStringLiteral("persistent"), QStringLiteral("v1"), now + 3600,
            QStringLiteral("/a"), true),
        cookie(QStringLiteral("www.example.org"), QStringLiteral("session"), QStringLiteral("v2")),
        cookie(QStringLiteral("example.org"), QStringLiteral("utf8"), QStringLiteral("caf\u00e9 \u263a")),
    };
    for (const JarCookie &c : cookies)
        jar.put(c);
    QVERIFY(jar.save(now));
    // Hidden files are listed too, so a temporary file left behind by the save would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("cookies.txt")});

    CookieJar reread(path);
    QVERIFY(reread.load(now));
    // Compares whole cookies in their order, not just their names.
    QCOMPARE(reread.cookies(), cookies);
}

void TestCookieJar::saveIsOwnerOnly()
{
#ifndef Q_OS_UNIX
    // QSKIP leaves the function, so the mode checks below take effect on Unix alone.
    QSKIP("Windows keeps the file private by the access list of the user's profile, not by mode bits");
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cookies.txt"));
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // permissions() also reports what the current user may do. Comparing its full result with
    // ownerOnly would fail for that reason alone, so other bits are masked out first.
    const auto permissionBits = [](const QString &file) {
        // ReadUser/WriteUser mirror the owner bits for the current user; compare owner, group, other only.
        return QFile::permissions(file)
            & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
                | QFileDevice::ExeOther);
    };
    CookieJar jar(path);
    jar.put(cookie(QStringLiteral("example.org"), QStringLiteral("n"), QStringLiteral("v")));
    QVERIFY(jar.save(NOW));
    QCOMPARE(permissionBits(path), ownerOnly);

    // A file that someone made readable by others is made private again by the next write.
    QVERIFY(QFile::setPermissions(path, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // The second save has to set the mode again. Writing into the existing file without doing so
    // would keep the wider permissions just given to it.
    QVERIFY(jar.save(NOW));
    QCOMPARE(permissionBits(path), ownerOnly);
}

void TestCookieJar::saveFailureIsReported()
{
    QTemporaryDir dir;
    // The parent directory does not exist. save() returns false in that case instead of creating
    // it, so callers have to check the result.
    CookieJar jar(dir.filePath(QStringLiteral("missing-directory/cookies.txt")));
    jar.put(cookie(QStringLiteral("example.org"), QStringLiteral("n"), QStringLiteral("v")));
    QVERIFY(!jar.save(NOW));
}

void TestCookieJar::loadAddsToHeldCookiesAndSkipsBadLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cookies.txt"));
    const qint64 now = CookieJar::currentTime();
    // Of the seven lines after the header two can be read. The others have blanks for tabs, a
    // broken UTF-8 sequence (0xc3 must be followed by a continuation byte, and 0x28 is none), an
    // expiry long past, too few fields, or nothing at all.
    writeFile(path,
        QByteArray("# Netscape HTTP Cookie File\n"
                   "example.org\tFALSE\t/\tFALSE\t\treplaced\tnew\n"
                   "example.org FALSE / FALSE 0 spaces v\n"
                   "example.org\tFALSE\t/\tFALSE\t\tbadutf8\t\xc3\x28\n"
                   "example.org\tFALSE\t/\tFALSE\t1000\texpired\tv\n"
                   "garbage\n"
                   "\n"
                   "example.org\tFALSE\t/\tFALSE\t\tadded\tv\r\n"));
    CookieJar jar(path);
    // Put in first and also present in the file, so the load has to change its value without
    // moving it behind "held".
    jar.put(cookie(QStringLiteral("example.org"), QStringLiteral("replaced"), QStringLiteral("old")));
    jar.put(cookie(QStringLiteral("example.org"), QStringLiteral("held"), QStringLiteral("v")));
    // Unreadable lines do not turn the load into a failure; false is for a file that was not taken
    // at all.
    QVERIFY(jar.load(now));

    QStringList names;
    for (const JarCookie &c : jar.cookies())
        names << c.name + QLatin1Char('=') + c.value;
    // The order shows the rule: a replaced cookie keeps its place, a cookie missing from the file
    // stays, and a new one goes to the end.
    QCOMPARE(
        names, (QStringList {QStringLiteral("replaced=new"), QStringLiteral("held=v"), QStringLiteral("added=v")}));
}

void TestCookieJar::loadMissingFileChangesNothing()
{
    QTemporaryDir dir;
    CookieJar jar(dir.filePath(QStringLiteral("none.txt")));
    jar.put(cookie(QStringLiteral("example.org"), QStringLiteral("held"), QStringLiteral("v")));
    // A missing file gives false, yet the held cookie remains, so a caller may load before the
    // first save without losing anything.
    QVERIFY(!jar.load(NOW));
    QCOMPARE(jar.cookies().size(), 1);
    // Loading must not create the file as a side effect.
    QVERIFY(!QFile::exists(jar.filePath()));
}

void TestCookieJar::putReplacesSameIdentifierOnly()
{
    // Four puts leave three cookies. The second has the domain, path and name of the first and
    // replaces it; the third differs by the dot in its domain and the fourth by its path, so both
    // are added.
    CookieJar jar(QString {});
    jar.put(cookie(QStringLiteral("example.org"), QStringLiteral("n"), QStringLiteral("1")));
    jar.put(cookie(QStringLiteral("example.org"), QStringLiteral("n"), QStringLiteral("2")));
    jar.put(cookie(QStringLiteral(".example.org"), QStringLiteral("n"), QStringLiteral("3")));
    jar.put(cookie(QStringLiteral("example.org"), QStringLiteral("n"), QStringLiteral("4"), {}, QStringLiteral("/p")));
    QCOMPARE(jar.cookies().size(), 3);
    QCOMPARE(jar.cookies().first().value, QStringLiteral("2"));
}

void TestCookieJar::fromNetworkCookie()
{
    QNetworkCookie browserCookie("SID", "abc");
    browserCookie.setDomain(QStringLiteral(".example.org"));
    browserCookie.setPath(QStringLiteral("/"));
    browserCookie.setSecure(true);
    // The expected cookie has no counterpart to this flag: setting it neither blocks the
    // conversion nor changes the result.
    browserCookie.setHttpOnly(true);
    browserCookie.setExpirationDate(QDateTime::fromSecsSinceEpoch(NOW + 10, Qt::UTC));
    QCOMPARE(CookieJar::fromNetworkCookie(browserCookie),
        cookie(QStringLiteral(".example.org"), QStringLiteral("SID"), QStringLiteral("abc"), NOW + 10,
            QStringLiteral("/"), true));

    // An invalid date is how QNetworkCookie expresses a session cookie, and it has to become an
    // absent expiry, not a time.
    browserCookie.setExpirationDate(QDateTime());
    QCOMPARE(CookieJar::fromNetworkCookie(browserCookie)->expiry, std::nullopt);
}

void TestCookieJar::fromNetworkCookieRejectsInvalidUtf8()
{
    // Value and name are tried separately: 0xff occurs in no UTF-8 text, and 0xc3 opens a two-byte
    // sequence that ends there unfinished.
    QVERIFY(!CookieJar::fromNetworkCookie(QNetworkCookie("name", "\xff")));
    QVERIFY(!CookieJar::fromNetworkCookie(QNetworkCookie("\xc3", "value")));
}

void TestCookieJar::toBrowserCookieKeepsHostOnlyCookiesHostOnly()
{
    // The leading dot marks a cookie meant for subdomains as well. It stays in the domain
    // attribute, and no origin is needed to say where the cookie belongs.
    const BrowserCookie domainCookie = CookieJar::toBrowserCookie(
        cookie(QStringLiteral(".example.org"), QStringLiteral("n"), QStringLiteral("v"), NOW));
    QCOMPARE(domainCookie.cookie.domain(), QStringLiteral(".example.org"));
    QVERIFY(domainCookie.origin.isEmpty());
    QCOMPARE(domainCookie.cookie.expirationDate().toSecsSinceEpoch(), NOW);

    const BrowserCookie hostCookie = CookieJar::toBrowserCookie(cookie(
        QStringLiteral("www.example.org"), QStringLiteral("n"), QStringLiteral("v"), {}, QStringLiteral("/a"), true));
    QVERIFY(hostCookie.cookie.domain().isEmpty());
    QCOMPARE(hostCookie.origin, QUrl(QStringLiteral("https://www.example.org/a")));
    // A cookie without an expiry must stay a session cookie in the browser, so no date may be set
    // on it.
    QVERIFY(!hostCookie.cookie.expirationDate().isValid());
    QVERIFY(hostCookie.cookie.isSecure());
}

QTEST_GUILESS_MAIN(TestCookieJar)
#include "test_cookie_jar.moc"
