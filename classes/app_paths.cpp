// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Finds the directory of the running program, and points SSL_CERT_FILE at a cacert.pem in a given
// directory.
QString applicationDirectory()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object, Linux's link to the running executable gives the path.
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return QFileInfo(self.symLinkTarget()).absolutePath();
    return QString();
}

bool exportCertificateBundle(const QString &directory)
{
    // Without the file, SSL_CERT_FILE stays as it was.
    const QString bundle = QDir(directory).filePath(QStringLiteral("cacert.pem"));
    if (!QFileInfo(bundle).isFile())
        return false;
    return qputenv("SSL_CERT_FILE", QFile::encodeName(bundle));
}
