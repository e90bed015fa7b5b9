// SPDX-License-Identifier: GPL-3.0-or-later
// Files found beside the executable: the certificate bundle that yt-dlp inherits.
#include "core/account/cookie_copy.h"
#include "core/process/app_paths.h"
#include "settings_manager.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class AppPathsTest : public QObject
{
    Q_OBJECT

private slots:
    void bundleBesideTheExecutableIsExported();
    void missingBundleLeavesTheVariableAlone();
    void applicationDirectoryIsTheExecutablesDirectory();
    void configurationDirectoryIsTheUsersAlone();
    void cookieCopiesLiveInThePrivateFolder();
    void leftoverCookieCopiesGoAtStartUp();
};

namespace {

const QFileDevice::Permissions OWNER_ONLY = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

[[maybe_unused]] QFileDevice::Permissions modeOf(const QString &path)
{
    // Qt adds the "user" bits (ReadUser...) that mirror the owner's for the current user; only the
    // owner/group/other bits are the mode.
    return QFile::permissions(path)
        & (OWNER_ONLY | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

} // namespace

void AppPathsTest::configurationDirectoryIsTheUsersAlone()
{
    // The test's configuration location starts without a velmora folder.
    const QString directory = SettingsManager::get_config_directory();
    QVERIFY(QFileInfo(directory).isDir());
#ifdef Q_OS_UNIX
    // On Windows the folder is in the user's profile, which its access list keeps private.
    QCOMPARE(modeOf(directory), OWNER_ONLY);
#endif
    QCOMPARE(configurationDirectory(), directory);
}

void AppPathsTest::cookieCopiesLiveInThePrivateFolder()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("youtube_cookies.txt"));
    writeFile(source, "# Netscape HTTP Cookie File\n127.0.0.1\tFALSE\t/\tFALSE\t0\tsessid\tabc\n");
    std::optional<QString> path;
    {
        CookieCopy copy(source);
        path = copy.path();
        QVERIFY(path.has_value());
        QCOMPARE(QFileInfo(*path).absolutePath(), QFileInfo(cookieCopyDirectory()).absoluteFilePath());
        QVERIFY(!path->startsWith(QDir::tempPath()));
        QVERIFY(cookieCopyDirectory().startsWith(configurationDirectory()));
#ifdef Q_OS_UNIX
        QCOMPARE(modeOf(cookieCopyDirectory()), OWNER_ONLY);
        QCOMPARE(modeOf(*path), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#endif
        QVERIFY(QFile::exists(*path));
    }
    QVERIFY(!QFile::exists(*path));
}

void AppPathsTest::leftoverCookieCopiesGoAtStartUp()
{
    const QDir folder(cookieCopyDirectory());
    // A process id that runs no process: the kernel never hands out one this high.
    const QString dead = folder.filePath(QStringLiteral("cookies-2147483600-abcdef.txt"));
    const QString alive
        = folder.filePath(QStringLiteral("cookies-%1-abcdef.txt").arg(QCoreApplication::applicationPid()));
    const QString stray = folder.filePath(QStringLiteral("something-else.txt"));
    // The download metadata files share the folder and the rule.
    const QString deadInfo = folder.filePath(QStringLiteral("info-2147483600-abcdef.json"));
    const QString aliveInfo
        = folder.filePath(QStringLiteral("info-%1-abcdef.json").arg(QCoreApplication::applicationPid()));
    for (const QString &path : {dead, alive, stray, deadInfo, aliveInfo})
        writeFile(path, "secret");
    QCOMPARE(CookieCopy::removeLeftovers(), 3);
    QVERIFY(!QFile::exists(dead));
    QVERIFY(!QFile::exists(stray));
    QVERIFY(!QFile::exists(deadInfo));
    QVERIFY(QFile::exists(alive)); // those of a running process stay
    QVERIFY(QFile::exists(aliveInfo));
    QFile::remove(alive);
    QFile::remove(aliveInfo);
}

void AppPathsTest::bundleBesideTheExecutableIsExported()
{
    QTemporaryDir dir;
    QFile bundle(dir.filePath(QStringLiteral("cacert.pem")));
    QVERIFY(bundle.open(QIODevice::WriteOnly));
    bundle.write("-----BEGIN CERTIFICATE-----\n");
    bundle.close();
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
    qunsetenv("SSL_CERT_FILE");
    QVERIFY(!exportCertificateBundle(dir.path()));
    QVERIFY(!qEnvironmentVariableIsSet("SSL_CERT_FILE"));
}

void AppPathsTest::applicationDirectoryIsTheExecutablesDirectory()
{
    QCOMPARE(applicationDirectory(), QCoreApplication::applicationDirPath());
}

QTEST_GUILESS_MAIN(AppPathsTest)
#include "test_app_paths.moc"
