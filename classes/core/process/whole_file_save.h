// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <optional>

// Writes bytes as the new contents of the file at path through QSaveFile: the previous file stays
// whole until the new one is complete, whatever happens in between. With permissions, the
// temporary file has them before its first byte and keeps them through the rename (owner-only
// files). Returns the system's reason when it fails, nothing when the file was replaced.
std::optional<QString> saveWholeFile(
    const QString &path, const QByteArray &bytes, std::optional<QFileDevice::Permissions> permissions = std::nullopt);
