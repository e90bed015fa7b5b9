// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_install.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <io.h>
#include <windows.h>

// Puts program files in place on Windows, where a running program's file can usually be renamed
// but not overwritten. Each rename goes through moveReplacing, which blocks the calling thread
// while it retries a file that is held. replaceInUse builds on it: the file in use steps aside
// first, then the new one takes its name.
bool ProgramInstaller::flushToDisk(QFile &file)
{
    if (!file.flush())
        return false;
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())));
}

// Renames are written through instead (MOVEFILE_WRITE_THROUGH).
void ProgramInstaller::syncFolder(const QString &) { }

bool ProgramInstaller::moveReplacing(const QString &from, const QString &to, QString *error)
{
    const QString source = QDir::toNativeSeparators(from);
    const QString destination = QDir::toNativeSeparators(to);
    // A program that still runs, or a scanner reading the new file, holds it for a moment.
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExW(reinterpret_cast<const wchar_t *>(source.utf16()),
                reinterpret_cast<const wchar_t *>(destination.utf16()),
                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        // Read at once, before another call can overwrite the thread's last error.
        const DWORD code = GetLastError();
        const bool held
            = code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED || code == ERROR_LOCK_VIOLATION;
        // Attempts 0 to 20 make 21 tries with 20 pauses of 250 ms, so a held file costs about 5
        // seconds; other errors fail immediately.
        if (!held || attempt >= 20) {
            if (error)
                *error = qt_error_string(int(code));
            return false;
        }
        QThread::msleep(250);
    }
}

bool ProgramInstaller::setAside(const QString &target, const QString &aside, QString *error)
{
    // This is a move, not a copy: target's name stays free until something new is put there.
    return moveReplacing(target, aside, error);
}

bool ProgramInstaller::replaceInUse(const QString &from, const QString &to, QString *error)
{
    if (QFileInfo::exists(to)) {
        const QString old = sidePath(to, QStringLiteral("old"));
        if (!moveReplacing(to, old, error))
            return false;
        if (!moveReplacing(from, to, error)) {
            // Puts the former program back. The null error keeps the reason the new file could not
            // be moved.
            moveReplacing(old, to, nullptr);
            return false;
        }
        QFile::remove(old); // a program still mapped stays until the next start removes it
        return true;
    }
    return moveReplacing(from, to, error);
}
