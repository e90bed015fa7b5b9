// SPDX-License-Identifier: GPL-3.0-or-later
// The cookie file's rules: flags read exactly as the format writes them, one rule set for the
// reader and the writer (what is read is written back, and yt-dlp loads what is written), special
// files and oversized files refused with one line, and loading indexed by domain, path and name.
#include "cookie_test_support.h"
#include "core/account/cookie_copy.h"
#include "core/account/cookie_file.h"
#include "core/account/cookie_jar.h"
#include "core/process/ytdlp.h"
#include "fixture_server.h"
#include "stdout_capture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace cookie_test;

namespace {

// Checks the reader, the writer and the jar of the Netscape cookie file against one another and
// against the real yt-dlp. File text is parsed into cookies, put into a jar, written out and read
// again, and the outcome is compared as name=value pairs or byte by byte. Further tests load files
// that must be refused, and there the jar has to keep what it held. Most tests judge expiry by the
// fixed time NOW; the one that hands its file to yt-dlp saves it by the real clock. No state is
// shared between tests: each builds its own jar and, where a file is needed, its own temporary
// directory.
QStringList namesOf(const QList<JarCookie> &cookies)
{
    QStringList names;
    for (const JarCookie &c : cookies)
        names << c.name + QLatin1Char('=') + c.value;
    return names;
}

// What sits at the path in place of a cookie or settings file.
enum class Special { Fifo, Directory, Device };

// The checks return from this helper only, not from the test that called it: a failure is
// recorded, but the caller carries on.
void makeSpecial(const QString &path, Special kind)
{
    switch (kind) {
    case Special::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Special::Directory:
        QVERIFY(QDir().mkpath(path));
        break;
    case Special::Device:
        // Reading /dev/zero never comes to an end, so a reader that went on until the end of the
        // file would not finish.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    }
}

// Runs body on a thread of its own; a body blocked on a FIFO is released by opening the FIFO's
// other end, so that a failing test ends instead of hanging.
bool endsWithoutBlocking(const QString &path, const std::function<void()> &body)
{
    // A QThread must not be destroyed while it runs, and the body uses variables of the caller by
    // reference. Both ways out therefore wait until the thread has ended.
    std::unique_ptr<QThread> thread(QThread::create(body));
    thread->start();
    if (thread->wait(15000))
        return true;
    // Opening for writing completes the open() in which a reader of the FIFO is stuck, and the
    // close() then gives it the end of the file. O_NONBLOCK makes the call fail at once when there
    // is no reader, so this thread cannot get stuck in turn.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
    thread->wait();
    // False means the body had to be released or took longer than 15 seconds, even though it has
    // ended by now.
    return false;
}

} // namespace

// A slot whose name ends in _data supplies the rows for the slot named before that ending, which
// Qt Test then runs once per row with the values read by QFETCH.
class TestCookieFileRules : public QObject
{
    Q_OBJECT

private slots:
    void flagsAreReadExactly_data();
    void flagsAreReadExactly();
    void readerAndWriterAgree_data();
    void readerAndWriterAgree();
    void browserCookiesTheFileCannotHoldAreRefused_data();
    void browserCookiesTheFileCannotHoldAreRefused();
    void skippedLinesGiveOneLineWithoutText();
    void ytDlpLoadsWhatTheWriterWrites();
    void jobCopyHoldsOnlyParsedCookies();
    void specialFileIsNotRead_data();
    void specialFileIsNotRead();
    void fileOverSizeLimitIsRefused_data();
    void fileOverSizeLimitIsRefused();
    void loadingIsIndexedByDomainPathAndName();
};

void TestCookieFileRules::flagsAreReadExactly_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("read");

    // Builds the seven fields divided by tabs: domain, subdomain flag, path "/", secure flag, an
    // empty expiry, name and value. Just the first, second and fourth vary, so a refusal can come
    // only from those.
    const auto line = [](const char *domain, const char *subdomains, const char *secure) {
        return QByteArray(domain) + '\t' + subdomains + "\t/\t" + secure + "\t\tname\tvalue-1234";
    };
    QTest::newRow("host, FALSE FALSE") << line("example.org", "FALSE", "FALSE") << true;
    QTest::newRow("domain, TRUE TRUE") << line(".example.org", "TRUE", "TRUE") << true;
    QTest::newRow("lower-case true") << line(".example.org", "true", "FALSE") << false;
    QTest::newRow("lower-case false") << line("example.org", "false", "FALSE") << false;
    QTest::newRow("capitalised True") << line(".example.org", "True", "FALSE") << false;
    QTest::newRow("lower-case secure") << line("example.org", "FALSE", "true") << false;
    // The flag is spelled correctly here but contradicts the domain: TRUE goes with a leading dot
    // and FALSE without one, and a line where they disagree is refused.
    QTest::newRow("subdomain TRUE without dot") << line("example.org", "TRUE", "FALSE") << false;
    QTest::newRow("subdomain FALSE with dot") << line(".example.org", "FALSE", "FALSE") << false;
    QTest::newRow("flag with blank") << line("example.org", "FALSE ", "FALSE") << false;
    QTest::newRow("flag as 1") << line("example.org", "1", "0") << false;
}

void TestCookieFileRules::flagsAreReadExactly()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, read);
    QCOMPARE(CookieFile::parseLine(line, NOW).has_value(), read);
    // The same line is read once alone and once within a file, so that both ways in agree. The
    // header is not counted among the skipped lines.
    const CookieFileContents contents = CookieFile::parse("# Netscape HTTP Cookie File\n" + line + "\n", NOW);
    QCOMPARE(contents.cookies.size(), read ? 1 : 0);
    QCOMPARE(contents.skippedLines, read ? 0 : 1);
}

void TestCookieFileRules::readerAndWriterAgree_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("read"); // name=value of the cookies read, in order

    const QByteArray header = "# Netscape HTTP Cookie File\n";
    // A carriage return ends the line, so the value is "first", and "second" becomes a line of its
    // own that holds no cookie.
    QTest::newRow("carriage return inside the value") << header + "example.org\tFALSE\t/\tFALSE\t\tSID\tfirst\rsecond\n"
                                                      << QStringList {"SID=first"};
    // Here the break falls inside the name: the first part ends at "S" and the second is "ID", a
    // tab and "value". Neither has all the fields, so nothing is read.
    QTest::newRow("carriage return inside the name") << header + "example.org\tFALSE\t/\tFALSE\t\tS\rID\tvalue\n"
                                                     << QStringList {};
    QTest::newRow("domain starting with #") << header + "#example.org\tFALSE\t/\tFALSE\t\tSID\tvalue\n"
                                            << QStringList {};
    QTest::newRow("domain starting with $") << header + "$example.org\tFALSE\t/\tFALSE\t\tSID\tvalue\n"
                                            << QStringList {};
    // The blank in front does not hide the #; the line yields no cookie either way.
    QTest::newRow("blank then # in the domain") << header + " #example.org\tFALSE\t/\tFALSE\t\tSID\tvalue\n"
                                                << QStringList {};
    QTest::newRow("domain with a space") << header + "example .org\tFALSE\t/\tFALSE\t\tSID\tvalue\n" << QStringList {};
    // The one beginning with # that does not make a comment: the marker is taken off and the rest
    // is read as a cookie line.
    QTest::newRow("http-only marker") << header + "#HttpOnly_.example.org\tTRUE\t/\tTRUE\t1900000000\tSID\tv\n"
                                      << QStringList {"SID=v"};
    QTest::newRow("byte-order mark before the header")
        << "\xEF\xBB\xBF" + header + "example.org\tFALSE\t/\tFALSE\t\tSID\tvalue\n"
        << QStringList {"SID=value"};
    // The mark is dropped only at the very start of the file; inside a value it is an ordinary
    // character and has to survive being written and read again.
    QTest::newRow("byte-order mark in a value") << header + "example.org\tFALSE\t/\tFALSE\t\tSID\t\xEF\xBB\xBFv\n"
                                                << QStringList {QStringLiteral("SID=\uFEFFv")};
    QTest::newRow("lone carriage returns as line ends") << QByteArray(
        "# Netscape HTTP Cookie File\rexample.org\tFALSE\t/\tFALSE\t\tSID\ta\r"
        "example.org\tFALSE\t/\tFALSE\t\tHSID\tb") << QStringList {"SID=a", "HSID=b"};
    // Zero means that no expiry is set. Taken as a time it would lie in 1970, and the cookie would
    // count as long expired.
    QTest::newRow("zero expiry is a session cookie") << header + "example.org\tFALSE\t/\tFALSE\t0\tSID\tv\n"
                                                     << QStringList {"SID=v"};
    // Digits outside ASCII are not accepted in the expiry, even where a more lenient conversion
    // would take them for numbers.
    QTest::newRow("non-ASCII digit in the expiry") << header + "example.org\tFALSE\t/\tFALSE\t1\xD9\xA2\tSID\tv\n"
                                                   << QStringList {};
    // The largest signed 64-bit number has 19 digits and this one has 20; the line is refused
    // rather than the number wrapped or cut.
    QTest::newRow("expiry beyond 64 bits") << header + "example.org\tFALSE\t/\tFALSE\t99999999999999999999\tSID\tv\n"
                                           << QStringList {};
    QTest::newRow("empty name") << header + "example.org\tFALSE\t/\tFALSE\t\t\tbare\n" << QStringList {"=bare"};
    // Both lines share domain, path and name, so putting the second one replaces the first and a
    // single cookie remains.
    QTest::newRow("same identifier twice: the later wins")
        << header + "example.org\tFALSE\t/\tFALSE\t\tSID\told\nexample.org\tFALSE\t/\tFALSE\t\tSID\tnew\n"
        << QStringList {"SID=new"};
}

void TestCookieFileRules::readerAndWriterAgree()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, read);

    CookieJar jar(QString {});
    // put() returns false for a cookie that the file could not hold, so this also shows that the
    // reader lets nothing through that the jar would refuse.
    for (const JarCookie &c : CookieFile::parse(file, NOW).cookies)
        QVERIFY(jar.put(c));
    QCOMPARE(namesOf(jar.cookies()), read);

    // Every cookie read is written back, and the written file reads back the same cookies.
    const QByteArray written = CookieFile::serialize(jar.cookies(), NOW);
    // One line for the header and one for each cookie: two cookies read give three line feeds. A
    // value that brought in a break of its own would raise the count.
    QCOMPARE(written.count('\n'), read.size() + 1);
    const CookieFileContents reread = CookieFile::parse(written, NOW);
    QCOMPARE(reread.skippedLines, 0);
    QCOMPARE(reread.cookies, jar.cookies());
    // Writing the reread cookies must give the same bytes, so repeated loading and saving does not
    // change the file bit by bit.
    QCOMPARE(CookieFile::serialize(reread.cookies, NOW), written);
}

void TestCookieFileRules::browserCookiesTheFileCannotHoldAreRefused_data()
{
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("kept");

    QTest::newRow("plain") << ".example.org" << QByteArray("SID") << QByteArray("abc") << true;
    // Written out, the carriage return would end the line after "a", and the next load would find
    // a shortened value.
    QTest::newRow("carriage return in the value") << ".example.org" << QByteArray("SID") << QByteArray("a\rb") << false;
    QTest::newRow("line feed in the value") << ".example.org" << QByteArray("SID") << QByteArray("a\nb") << false;
    QTest::newRow("tab in the name") << ".example.org" << QByteArray("S\tID") << QByteArray("v") << false;
    QTest::newRow("domain starting with #") << "#example.org" << QByteArray("SID") << QByteArray("v") << false;
    QTest::newRow("domain starting with $") << "$example.org" << QByteArray("SID") << QByteArray("v") << false;
}

// A login cookie that a rewrite of the file would drop never enters the jar, so it cannot count
// towards a login that the next start would not see.
void TestCookieFileRules::browserCookiesTheFileCannotHoldAreRefused()
{
    QFETCH(QString, domain);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QFETCH(bool, kept);

    QNetworkCookie browserCookie(name, value);
    browserCookie.setDomain(domain);
    browserCookie.setPath(QStringLiteral("/"));
    std::optional<JarCookie> mapped;
    const QString printed = captureStdout([&] { mapped = CookieJar::fromNetworkCookie(browserCookie); });
    QCOMPARE(mapped.has_value(), kept);
    // When a cookie is refused its value must not appear in what is printed, since it may be a
    // login secret. For a kept cookie the condition is true whatever was printed.
    QVERIFY2(!printed.contains(QString::fromUtf8(value)) || kept, qPrintable(printed));

    // The jar itself refuses such a cookie as well, whatever its origin.
    CookieJar jar(QString {});
    // Built without fromNetworkCookie(), so that the jar's own check is tested and not just the
    // one made during the conversion.
    JarCookie direct
        = cookie(domain, QString::fromUtf8(name), QString::fromUtf8(value), std::nullopt, QStringLiteral("/"));
    QCOMPARE(jar.put(direct), kept);
    QCOMPARE(jar.cookies().size(), kept ? 1 : 0);
}

void TestCookieFileRules::skippedLinesGiveOneLineWithoutText()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cookies.txt"));
    writeFile(path,
        "# Netscape HTTP Cookie File\n"
        ".example.org\ttrue\t/\tFALSE\t\tSID\tsecret-one\n"
        "example.org\tFALSE\t/\tFALSE\tnever\tHSID\tsecret-two\n"
        "example.org\tFALSE\t/\tFALSE\t\tSSID\t\xff secret-three\n"
        "example.org\tFALSE\t/\tFALSE\t\tkept\tv\n");
    CookieJar jar(path);
    // Bad lines do not make the load fail: it returns true and keeps the cookies it could read.
    const QString printed = captureStdout([&] { QVERIFY(jar.load(NOW)); });
    QCOMPARE(namesOf(jar.cookies()), QStringList {"kept=v"});
    // No line break in the captured text means one message for all three lines, not one for each.
    QCOMPARE(printed.count(QLatin1Char('\n')), 0);
    QVERIFY2(printed.startsWith(QStringLiteral("Skipped 3 lines of the cookie file ")), qPrintable(printed));
    QVERIFY2(printed.contains(QStringLiteral("the first at line 2")), qPrintable(printed));
    QVERIFY(!printed.contains(QStringLiteral("secret")));
}

// What the writer writes, yt-dlp loads without a word and sends: Velmora's rules are no looser
// than yt-dlp's reader.
void TestCookieFileRules::ytDlpLoadsWhatTheWriterWrites()
{
    FixtureServer server;
    QVERIFY(server.isRunning());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cookies.txt"));
    // The values are chosen to strain a reader: a # at the start, a $ in name and value, blanks at
    // both ends. The last cookie belongs to another domain, so yt-dlp has to load it but has no
    // reason to send it to 127.0.0.1.
    const QList<JarCookie> cookies {
        cookie(QStringLiteral("127.0.0.1"), QStringLiteral("plain"), QStringLiteral("abc123")),
        cookie(QStringLiteral("127.0.0.1"), QStringLiteral("persist"), QStringLiteral("xyz"), NOW + 100000000),
        cookie(QStringLiteral("127.0.0.1"), QStringLiteral("hash"), QStringLiteral("#not-a-comment")),
        cookie(QStringLiteral("127.0.0.1"), QStringLiteral("$dollar"), QStringLiteral("$x")),
        cookie(QStringLiteral("127.0.0.1"), QStringLiteral("spaces"), QStringLiteral(" a b ")),
        cookie(QStringLiteral(".example.test"), QStringLiteral("domain"), QStringLiteral("wide"), std::nullopt,
            QStringLiteral("/"), true),
    };
    CookieJar jar(path);
    for (const JarCookie &c : cookies)
        QVERIFY(jar.put(c));
    // Saved by the real clock instead of NOW, because yt-dlp reads the file next and judges expiry
    // by the actual time.
    QVERIFY(jar.save(CookieJar::currentTime()));

    // The query "?written" marks the request, so that it can be found again in the server's log
    // below.
    const YtDlpRun run = YtDlp::run(
        {QStringLiteral("--cookies"), path, QStringLiteral("--dump-single-json"), QStringLiteral("--no-playlist")},
        {server.url(QStringLiteral("/clip.mp4?written"))});
    QVERIFY2(run.ok(), run.standardError.constData());
    // Nothing of the file was skipped or refused: yt-dlp warns of such lines (a warning of its own age
    // is none of the file's business).
    QVERIFY2(!run.standardError.toLower().contains("cookie"), run.standardError.constData());
    // If several requests carry the mark, the Cookie header of the last one is kept.
    QByteArray sent;
    for (const QJsonObject &request : server.requests()) {
        if (request.value(QStringLiteral("path")).toString().endsWith(QLatin1String("?written")))
            sent = request.value(QStringLiteral("headers"))
                       .toObject()
                       .value(QStringLiteral("Cookie"))
                       .toString()
                       .toUtf8();
    }
    // Each pair is looked for separately, as the order of cookies within the header is not part of
    // the rule. The one with blanks at both ends is not looked for here.
    for (const char *expected : {"plain=abc123", "persist=xyz", "hash=#not-a-comment", "$dollar=$x"})
        QVERIFY2(sent.contains(expected), sent.constData());
}

// The job's copy, which yt-dlp reads, holds the cookies Velmora read, as its writer writes them:
// lines that yt-dlp would quote in an error never reach it.
void TestCookieFileRules::jobCopyHoldsOnlyParsedCookies()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("youtube_cookies.txt"));
    // Only the last line is a valid cookie: the first has a flag in lower case, and the second
    // says FALSE for a domain with a leading dot. The mark at the start and the CR LF line ends
    // must do no harm.
    writeFile(source,
        "\xEF\xBB\xBF# Netscape HTTP Cookie File\r\n"
        ".example.org\ttrue\t/\tFALSE\t\tlower\tsecret-lower\r\n"
        ".example.org\tFALSE\t/\tFALSE\t\tmismatch\tsecret-dot\r\n"
        "#HttpOnly_example.org\tFALSE\t/\tFALSE\t0\tkept\tv1\r\n");
    QByteArray copied;
    captureStdout([&] {
        // The copy's file is opened and read while the object that made it still exists; the bytes
        // are kept outside for the check.
        CookieCopy copy(source);
        QVERIFY(copy.path().has_value());
        QFile file(*copy.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        copied = file.readAll();
    });
    // The copy is written anew and not taken over byte for byte: the mark at the start, the
    // carriage returns and the HttpOnly marker are gone, and the expiry 0 has become an empty
    // field.
    QCOMPARE(copied, QByteArray("# Netscape HTTP Cookie File\nexample.org\tFALSE\t/\tFALSE\t\tkept\tv1\n"));
}

void TestCookieFileRules::specialFileIsNotRead_data()
{
    QTest::addColumn<int>("kind");
    // The kind travels as an int and is turned back into Special in the test, so the enum needs no
    // registration as a column type.
    QTest::newRow("FIFO") << int(Special::Fifo);
    QTest::newRow("directory") << int(Special::Directory);
    QTest::newRow("device (link to /dev/zero)") << int(Special::Device);
}

void TestCookieFileRules::specialFileIsNotRead()
{
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("youtube_cookies.txt"));
    makeSpecial(path, Special(kind));

    CookieJar jar(path);
    // A cookie already in the jar shows whether a refused load leaves the contents alone instead
    // of clearing them first.
    QVERIFY(jar.put(cookie(QStringLiteral("example.org"), QStringLiteral("held"), QStringLiteral("v"))));
    // Starts as true, so that the later check passes only if load() really ran and returned false.
    bool loaded = true;
    QString printed;
    // load() runs on the other thread. Its results are read here only after that thread has ended,
    // so loaded and printed need no lock.
    QVERIFY(endsWithoutBlocking(path, [&] { printed = captureStdout([&] { loaded = jar.load(NOW); }); }));
    QVERIFY(!loaded);
    QCOMPARE(namesOf(jar.cookies()), QStringList {"held=v"});
    QCOMPARE(printed, QStringLiteral("Ignored the cookie file %1: it is not a regular file.").arg(path));

    // A download job's copy is not made from it either: the job downloads without cookies.
    std::optional<QString> copyPath = QStringLiteral("unset");
    // copyPath starts with a value, so the empty result checked afterwards has to come from the
    // copy itself.
    QVERIFY(endsWithoutBlocking(path, [&] {
        captureStdout([&] {
            CookieCopy copy(path);
            copyPath = copy.path();
        });
    }));
    QCOMPARE(copyPath, std::nullopt);
}

void TestCookieFileRules::fileOverSizeLimitIsRefused_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("loaded");
    // The limit is inclusive: a file of exactly this size is still read, and a single byte more
    // has it refused as a whole.
    QTest::newRow("exactly the limit") << CookieFile::MAX_FILE_BYTES << true;
    QTest::newRow("one byte more") << CookieFile::MAX_FILE_BYTES + 1 << false;
}

void TestCookieFileRules::fileOverSizeLimitIsRefused()
{
    QFETCH(qint64, size);
    QFETCH(bool, loaded);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cookies.txt"));
    QByteArray contents = "# Netscape HTTP Cookie File\nexample.org\tFALSE\t/\tFALSE\t\tfirst\tv\n";
    // A comment line fills the file up to the size.
    contents += "# " + QByteArray(size - contents.size() - 3, 'x') + '\n';
    // The 3 taken off above are the "# " and the line feed around the filler, so the file is
    // exactly as many bytes long as the row says.
    writeFile(path, contents);

    CookieJar jar(path);
    // Starts as the opposite of what is expected, so the comparison cannot pass unless load() has
    // set it.
    bool result = !loaded;
    const QString printed = captureStdout([&] { result = jar.load(NOW); });
    QCOMPARE(result, loaded);
    QCOMPARE(jar.cookies().size(), loaded ? 1 : 0);
    if (loaded)
        QVERIFY2(printed.isEmpty(), qPrintable(printed));
    else
        QCOMPARE(printed, QStringLiteral("Ignored the cookie file %1: it is larger than 16 MB.").arg(path));
}

void TestCookieFileRules::loadingIsIndexedByDomainPathAndName()
{
    // 40,000 lines: 10,000 identifiers, each given four times; the last line of each wins, and the
    // jar keeps the order in which each identifier first appeared.
    QByteArray file = "# Netscape HTTP Cookie File\n";
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 10000; ++i) {
            // The leading dot and the subdomain flag both follow from i being odd, because the
            // reader refuses lines where they disagree. For i = 3 this gives the domain
            // ".host3.test" with TRUE, the path "/p3" and the name "name3".
            const QByteArray domain = (i % 2 ? "." : "") + QByteArray("host") + QByteArray::number(i % 100) + ".test";
            file += domain + '\t' + (i % 2 ? "TRUE" : "FALSE") + "\t/p" + QByteArray::number(i % 7) + "\tFALSE\t\tname"
                + QByteArray::number(i) + "\tround" + QByteArray::number(round) + '\n';
        }
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cookies.txt"));
    writeFile(path, file);
    CookieJar jar(path);
    QVERIFY(jar.load(NOW));
    QCOMPARE(jar.cookies().size(), 10000);
    // The step of 997 takes 11 samples, 0 to 9970, alternating between even and odd numbers and so
    // between both kinds of domain.
    for (int i = 0; i < 10000; i += 997) {
        // Position i must hold the cookie named i: the three later rounds replaced the value where
        // it stood and did not move the cookie to the end.
        QCOMPARE(jar.cookies().at(i).name, QStringLiteral("name%1").arg(i));
        QCOMPARE(jar.cookies().at(i).value, QStringLiteral("round3"));
        QVERIFY(jar.holds(jar.cookies().at(i)));
    }
    // Loading the file again replaces each cookie in place.
    QVERIFY(jar.load(NOW));
    QCOMPARE(jar.cookies().size(), 10000);
    // These cookies have no expiry, so none may be removed. The put() that follows must still find
    // its cookie by domain, path and name after this pass over the jar.
    jar.removeExpired(NOW);
    QVERIFY(jar.put(cookie(QStringLiteral(".host3.test"), QStringLiteral("name3"), QStringLiteral("again"),
        std::nullopt, QStringLiteral("/p3"))));
    QCOMPARE(jar.cookies().size(), 10000);
    // The new cookie has the domain, path and name of number 3, so it takes over that position and
    // the total stays at 10000.
    QCOMPARE(jar.cookies().at(3).value, QStringLiteral("again"));
}

// These tests need no window, so an application object without a GUI is enough and no display is
// required.
QTEST_GUILESS_MAIN(TestCookieFileRules)
#include "test_cookie_file_rules.moc"
