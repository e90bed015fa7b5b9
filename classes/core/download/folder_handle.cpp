// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/folder_handle.h"

#include <utility>

FolderHandle::FolderHandle(FolderHandle &&other) noexcept
{
    *this = std::move(other);
}

FolderHandle::~FolderHandle()
{
    close();
}

QString FolderHandle::path() const
{
    return m_path;
}
