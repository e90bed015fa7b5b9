// SPDX-License-Identifier: GPL-3.0-or-later
// The rules an update's downloads pass: which addresses may be fetched, the order of yt-dlp
// versions, and the zip reader that unpacks deno (archives written by Python's zipfile, some of
// them damaged or hostile on purpose).
#include "core/engine/engine_release.h"
#include "core/engine/engine_version.h"
#include "core/engine/zip_entry_reader.h"
#include "fixture_server.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Checks the three gates a download goes through, each by a table of rows: the address test, the
// order of versions and the zip reader. Each function ending in _data fills a table, and Qt runs
// the function of the same name once per row. The zip tests also need real archives, so
// initTestCase has a Python script write them once into a shared temporary folder, which is only
// read afterwards. Refusals come back as optional texts, and the tests look for a telling piece of
// them.
class EngineReleaseTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addresses_data();
    void addresses();
    void versionOrder_data();
    void versionOrder();
    void zipEntries_data();
    void zipEntries();
    void zipEntryStreamsBetweenFiles();

private:
    // Filled by initTestCase with the archives and with "content", the bytes a good entry must
    // unpack to. The folder is removed when the test object goes.
    QTemporaryDir m_zips;
};

void EngineReleaseTest::initTestCase()
{
    QProcess make;
    // The script's own output goes to the test's output, so a Python error can be read there.
    make.setProcessChannelMode(QProcess::ForwardedChannels);
    make.start(QStringLiteral("python3"), {fixturePath(QStringLiteral("make_zips.py")), m_zips.path()});
    // This is also false when python3 cannot be started. A failure here makes Qt skip the tests,
    // which could not open their archives.
    QVERIFY(make.waitForFinished(120000));
    QCOMPARE(make.exitCode(), 0);
}

void EngineReleaseTest::addresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://api.github.com/repos/yt-dlp/yt-dlp/releases/latest" << true;
    // QUrl turns the scheme into lower case while parsing, as it does the host in the LocalHost
    // row.
    QTest::newRow("https, upper-case scheme") << "HTTPS://github.com/x" << true;
    QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:8765/good/releases/latest" << true;
    QTest::newRow("http to 127.8.9.10") << "http://127.8.9.10/x" << true;
    // The brackets belong to the address syntax; QUrl::host() gives ::1 without them.
    QTest::newRow("http to ::1") << "http://[::1]:8080/x" << true;
    QTest::newRow("http to localhost") << "http://localhost:8080/x" << true;
    QTest::newRow("http to LocalHost") << "http://LocalHost/x" << true;
    QTest::newRow("http elsewhere") << "http://github.com/x" << false;
    QTest::newRow("http to a private network") << "http://192.168.1.2/x" << false;
    QTest::newRow("http to 10.0.0.1") << "http://10.0.0.1/x" << false;
    QTest::newRow("http to 0.0.0.0") << "http://0.0.0.0/x" << false;
    QTest::newRow("http to a name beginning with 127") << "http://127.0.0.1.example.com/x" << false;
    QTest::newRow("http to a localhost subdomain") << "http://evil.localhost.example.com/x" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("file with a host") << "file://localhost/etc/passwd" << false;
    QTest::newRow("ftp") << "ftp://127.0.0.1/x" << false;
    QTest::newRow("data") << "data:text/plain,x" << false;
    QTest::newRow("relative") << "/releases/latest" << false;
    // The right scheme is not enough: this parses to an empty host.
    QTest::newRow("https without a host") << "https:///x" << false;
    QTest::newRow("empty") << "" << false;
}

void EngineReleaseTest::addresses()
{
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    const std::optional<QString> problem = releaseAddressProblem(QUrl(address));
    // No problem text means the address may be fetched, hence the negation.
    QCOMPARE(!problem.has_value(), allowed);
    if (problem)
        QVERIFY2(problem->contains(QStringLiteral("is not an https address")), qPrintable(*problem));
}

void EngineReleaseTest::versionOrder_data()
{
    QTest::addColumn<QString>("older");
    QTest::addColumn<QString>("newer");
    QTest::newRow("years") << "2023.03.04"
                           << "2024.12.13.1";
    // A version without a build number comes before the same day's version with one.
    QTest::newRow("build number") << "2024.12.13"
                                  << "2024.12.13.1";
    // Compared as text, "10" would come before "9".
    QTest::newRow("build numbers as numbers") << "2024.12.13.9"
                                              << "2024.12.13.10";
    // The day decides before the build number is looked at: 13 with build 10 is older than 14 with
    // none.
    QTest::newRow("next day") << "2024.12.13.10"
                              << "2024.12.14";
    QTest::newRow("month") << "2024.09.30"
                           << "2024.10.01";
    QTest::newRow("nightly after stable") << "2026.12.01"
                                          << "2026.12.01.232744";
}

void EngineReleaseTest::versionOrder()
{
    QFETCH(QString, older);
    QFETCH(QString, newer);
    const std::optional<EngineVersion> a = EngineVersion::parse(older);
    const std::optional<EngineVersion> b = EngineVersion::parse(newer);
    // Both must have parsed before they are dereferenced below.
    QVERIFY(a && b);
    QVERIFY(a->isOlderThan(*b));
    QVERIFY(!b->isOlderThan(*a));
    // The order is strict: a version is not older than itself.
    QVERIFY(!a->isOlderThan(*a));
}

void EngineReleaseTest::zipEntries_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<qint64>("maxSize");
    QTest::addColumn<QString>("problem"); // a piece of the refusal; empty: unpacks
    QTest::addColumn<bool>("empty"); // unpacks to nothing (else to the fixture's content)
    // This is 2097152 bytes, the number expected in the "beyond the limit" refusal; change both
    // together.
    const qint64 limit = 2 * 1024 * 1024;
    QTest::newRow("deflate") << "deflate" << limit << "" << false;
    QTest::newRow("stored") << "stored" << limit << "" << false;
    QTest::newRow("empty entry") << "empty entry" << limit << "" << true;
    // An archive comment stands after the end record, so that record is not at a fixed distance
    // from the file's end.
    QTest::newRow("comment") << "comment" << limit << "" << false;
    // With a data descriptor the sizes and the CRC follow the packed data, so the local header
    // alone does not give them.
    QTest::newRow("data descriptor") << "data descriptor" << limit << "" << false;
    QTest::newRow("other names only") << "name in a folder" << limit << "the archive holds no deno" << false;
    QTest::newRow("twice") << "twice" << limit << "holds deno more than once" << false;
    // 12 is the zip format's number for bzip2.
    QTest::newRow("bzip2") << "bzip2" << limit << "a method that is not supported (12)" << false;
    QTest::newRow("encrypted") << "encrypted" << limit << "deno is encrypted" << false;
    QTest::newRow("zip64") << "zip64" << limit << "zip64 archives are not supported" << false;
    QTest::newRow("zip64 sizes") << "zip64 sizes" << limit << "zip64 archives are not supported" << false;
    QTest::newRow("wrong crc") << "wrong crc" << limit << "CRC-32 of deno does not match" << false;
    QTest::newRow("size understated") << "size understated" << limit << "more than its recorded size" << false;
    QTest::newRow("size overstated") << "size overstated" << limit << "another size than recorded" << false;
    QTest::newRow("beyond the limit") << "too large" << limit << "more than the 2097152 allowed" << false;
    QTest::newRow("cut short") << "cut short" << limit << "not a zip archive" << false;
    QTest::newRow("trailing bytes") << "trailing bytes" << limit << "not a zip archive" << false;
    QTest::newRow("packed data damaged") << "packed data damaged" << limit << "the archive is damaged" << false;
    QTest::newRow("header disagrees") << "header disagrees" << limit << "does not match its directory" << false;
    QTest::newRow("not a zip") << "not a zip" << limit << "not a zip archive" << false;
    QTest::newRow("empty file") << "empty file" << limit << "not a zip archive" << false;
}

void EngineReleaseTest::zipEntries()
{
    QFETCH(QString, archive);
    QFETCH(qint64, maxSize);
    QFETCH(QString, problem);
    QFETCH(bool, empty);
    QFile zip(m_zips.filePath(archive + QStringLiteral(".zip")));
    QVERIFY(zip.open(QIODevice::ReadOnly));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const std::optional<QString> refused = ZipEntryReader::extract(zip, QStringLiteral("deno"), out, maxSize);
    // Checked before the outcome, so a refused archive must not have written more than the limit
    // either.
    QVERIFY(out.size() <= maxSize);
    if (!problem.isEmpty()) {
        // When a bad archive is accepted, "(unpacked)" is shown in place of the missing refusal.
        QVERIFY2(refused && refused->contains(problem), qPrintable(refused.value_or(QStringLiteral("(unpacked)"))));
        return;
    }
    QVERIFY2(!refused, qPrintable(refused.value_or(QString())));
    QFile content(m_zips.filePath(QStringLiteral("content")));
    QVERIFY(content.open(QIODevice::ReadOnly));
    QCOMPARE(out.data(), empty ? QByteArray() : content.readAll());
}

// From a file to a file, as the update does: the entry's bytes arrive whole in the output file.
void EngineReleaseTest::zipEntryStreamsBetweenFiles()
{
    QFile zip(m_zips.filePath(QStringLiteral("data descriptor.zip")));
    QVERIFY(zip.open(QIODevice::ReadOnly));
    QTemporaryDir work;
    QFile out(work.filePath(QStringLiteral("deno")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The limit is 1 MiB here, so the fixture's content must stay within that.
    QVERIFY(!ZipEntryReader::extract(zip, QStringLiteral("deno"), out, 1024 * 1024));
    // Closing flushes the written bytes and lets the same QFile be opened again for reading.
    out.close();
    QFile content(m_zips.filePath(QStringLiteral("content")));
    QVERIFY(content.open(QIODevice::ReadOnly) && out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll(), content.readAll());
}

QTEST_GUILESS_MAIN(EngineReleaseTest)
#include "test_engine_release.moc"
