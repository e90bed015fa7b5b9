// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_disk_check.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

// Asks the system through access() whether the directory can be both written to and entered, and
// returns errno's text when it cannot.
QString DownloadDiskCheck::unwritableReason(const QString &directory)
{
    if (::access(QFile::encodeName(directory).constData(), W_OK | X_OK) == 0)
        return QString();
    return QString::fromLocal8Bit(std::strerror(errno));
}
