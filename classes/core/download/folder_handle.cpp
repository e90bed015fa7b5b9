// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/folder_handle.h"

#include <QDir>
#include <utility>

// Leaves the work to the move assignment, which first closes what this object holds, so the
// members must already stand for a closed handle when the body runs.
FolderHandle::FolderHandle(FolderHandle &&other) noexcept
{
    *this = std::move(other);
}

FolderHandle::~FolderHandle()
{
    close();
}

std::optional<FolderHandle> FolderHandle::open(const QString &path, QString *problem)
{
    FolderHandle folder;
    QString why;
    if (!folder.openHandle(path, &why)) {
        *problem = tr("The download directory %1 cannot be opened: %2").arg(QDir::toNativeSeparators(path), why);
        return std::nullopt;
    }
    folder.m_path = path;
    return folder;
}

QString FolderHandle::path() const
{
    return m_path;
}
