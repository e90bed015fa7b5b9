// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/whole_file_save.h"

#include <QSaveFile>

std::optional<QString> saveWholeFile(
    const QString &path, const QByteArray &bytes, std::optional<QFileDevice::Permissions> permissions)
{
    QSaveFile file(path);
    // flush() is checked on its own: Qt 6.4's commit() reports success when only the last write,
    // made while closing, failed (a full disk), and the file is then replaced by a cut-short one.
    if (!file.open(QIODevice::WriteOnly) || (permissions && !file.setPermissions(*permissions))
        || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        return file.errorString();
    return std::nullopt;
}
