// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// Finds the program's own directory and the per-user ones, and points TLS at a bundled certificate
// file. The per-user functions ask QStandardPaths for a base and create the directory on each call
// if it is missing, so callers need no setup step. They return the path even when creating it
// failed.
QString applicationDirectory()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object Qt cannot tell the path, so the link Linux keeps to the
    // running program is followed instead.
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return QFileInfo(self.symLinkTarget()).absolutePath();
    return QString();
}

bool exportCertificateBundle(const QString &directory)
{
    const QString bundle = QDir(directory).filePath(QStringLiteral("cacert.pem"));
    if (!QFileInfo(bundle).isFile())
        return false;
    return qputenv("SSL_CERT_FILE", QFile::encodeName(bundle));
}

namespace {

// A directory needs the execute bit to be entered, hence ExeOwner.
const QFileDevice::Permissions OWNER_ONLY = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Creates directory when missing, readable by the user alone from its first moment; an existing
// one is left as it is.
bool makePrivateDirectory(const QString &directory)
{
    const QFileInfo info(directory);
    if (info.isDir())
        return true;
    // The parents are made first, with default permissions, since mkdir creates only the last
    // level.
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    // mkdir fails if another process made the directory since the check above; looking again
    // counts that as success.
    return QDir().mkdir(directory, OWNER_ONLY) || QFileInfo(directory).isDir();
}

} // namespace

QString configurationDirectory()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString directory = QDir(base).filePath(QStringLiteral("velmora"));
    makePrivateDirectory(directory);
    return directory;
}

QString cookieCopyDirectory()
{
    const QString directory = QDir(configurationDirectory()).filePath(QStringLiteral("job-cookies"));
    makePrivateDirectory(directory);
    // Ours alone, whatever made it: copies hold the account's cookies.
    QFile::setPermissions(directory, OWNER_ONLY);
    return directory;
}

QString dataDirectory()
{
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    makePrivateDirectory(directory);
    return directory;
}
