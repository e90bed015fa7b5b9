// SPDX-License-Identifier: GPL-3.0-or-later
// Files found beside the executable: the certificate bundle that yt-dlp inherits.
#include "app_paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks that exportCertificateBundle() points SSL_CERT_FILE at a cacert.pem in the given
// directory, and that it reports false and changes nothing when there is none. Temporary
// directories stand in for the executable's own, and each test of the variable sets its starting
// value itself, so neither depends on the other.
class AppPathsTest : public QObject
{
    Q_OBJECT

private slots:
    void bundleBesideTheExecutableIsExported();
    void missingBundleLeavesTheVariableAlone();
    void applicationDirectoryIsTheExecutablesDirectory();
};

void AppPathsTest::bundleBesideTheExecutableIsExported()
{
    QTemporaryDir dir;
    QFile bundle(dir.filePath(QStringLiteral("cacert.pem")));
    QVERIFY(bundle.open(QIODevice::WriteOnly));
    bundle.write("-----BEGIN CERTIFICATE-----\n");
    bundle.close();
    // Starting from another value shows that a bundle found replaces an inherited setting.
    qputenv("SSL_CERT_FILE", "/inherited/value.pem");
    QVERIFY(exportCertificateBundle(dir.path()));
    QCOMPARE(qEnvironmentVariable("SSL_CERT_FILE"), dir.filePath(QStringLiteral("cacert.pem")));
}

void AppPathsTest::missingBundleLeavesTheVariableAlone()
{
    QTemporaryDir dir;
    qputenv("SSL_CERT_FILE", "/inherited/value.pem");
    QVERIFY(!exportCertificateBundle(dir.path()));
    QCOMPARE(qEnvironmentVariable("SSL_CERT_FILE"), QStringLiteral("/inherited/value.pem"));
    // Second case: a variable that was not set must stay unset, not become empty.
    qunsetenv("SSL_CERT_FILE");
    QVERIFY(!exportCertificateBundle(dir.path()));
    QVERIFY(!qEnvironmentVariableIsSet("SSL_CERT_FILE"));
}

void AppPathsTest::applicationDirectoryIsTheExecutablesDirectory()
{
    QCOMPARE(applicationDirectory(), QCoreApplication::applicationDirPath());
}

// The guiless main creates the QCoreApplication that applicationDirPath() needs.
QTEST_GUILESS_MAIN(AppPathsTest)
#include "test_app_paths.moc"
