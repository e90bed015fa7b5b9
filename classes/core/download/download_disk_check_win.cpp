// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_disk_check.h"

#include <QFileInfo>

// Relies on QFileInfo's yes or no, which carries no reason, hence the fixed text.
QString DownloadDiskCheck::unwritableReason(const QString &directory)
{
    return QFileInfo(directory).isWritable() ? QString() : DownloadDiskCheck::tr("it is read-only");
}
