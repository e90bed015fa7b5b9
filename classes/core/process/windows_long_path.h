// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The form of an absolute Windows path that the Windows file APIs take beyond 260 characters:
// "\\?\C:\dir\file" for a drive path, "\\?\UNC\server\share\dir" for a network share. Such paths
// reach the file system as they are written, so this one uses backslashes only and has no "."
// or ".." components (they are resolved here, never above the drive or the share). A path that
// already has a "\\?\" or "\\.\" prefix stays as it is; a relative path (also "C:dir" and
// "\dir") cannot take the prefix and is returned unchanged. Pure text work: it runs, and is
// tested, on every system.
QString windowsLongPath(const QString &path);
