// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/regular_file.h"

#include <QFile>
#include <QFileInfo>

std::optional<RegularFileRead> openRegularFile(const QString &path, QFile &file)
{
    const QFileInfo info(path);
    // QFileInfo follows symbolic links, so a link whose target is gone also counts as Missing.
    if (!info.exists())
        return RegularFileRead::failed(RegularFileRead::Status::Missing);
    // A directory exists but is no file, so it ends here as NotRegular.
    if (!info.isFile())
        return RegularFileRead::failed(RegularFileRead::Status::NotRegular);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return RegularFileRead::failed(RegularFileRead::Status::Unreadable, file.errorString());
    return std::nullopt;
}
