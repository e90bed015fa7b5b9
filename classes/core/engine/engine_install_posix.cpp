// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_install.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// Puts program files in place with POSIX calls. flushToDisk makes contents durable, setAside keeps
// the current file under a second name, and moveReplacing then switches a name to the new file in
// one step. moveReplacing syncs the folder but not the file, so contents that must survive a crash
// go through flushToDisk first.
bool ProgramInstaller::flushToDisk(QFile &file)
{
    // fsync covers only what the kernel holds, so QFile's own buffer has to be emptied first.
    if (!file.flush())
        return false;
    return ::fsync(file.handle()) == 0;
}

void ProgramInstaller::syncFolder(const QString &folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

bool ProgramInstaller::moveReplacing(const QString &from, const QString &to, QString *error)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    syncFolder(QFileInfo(to).absolutePath());
    return true;
}

bool ProgramInstaller::setAside(const QString &target, const QString &aside, QString *error)
{
    // A hard link copies no data and leaves target in place. Like NewOnly below, it fails when
    // aside exists.
    if (::link(QFile::encodeName(target).constData(), QFile::encodeName(aside).constData()) == 0)
        return true;
    QFile copy(aside);
    QFile source(target);
    if (!source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (error)
            *error = QCoreApplication::translate("ProgramInstaller", "could not keep the current copy: %1")
                         .arg(copy.errorString());
        return false;
    }
    bool ok = true;
    // An empty read before the end counts as a read error and ends the loop.
    while (ok && !source.atEnd()) {
        const QByteArray piece = source.read(1024 * 1024);
        ok = !piece.isEmpty() && copy.write(piece) == piece.size();
    }
    // The permissions include the executable bit, without which the kept copy could not be
    // started.
    ok = ok && flushToDisk(copy) && copy.setPermissions(source.permissions());
    if (!ok) {
        if (error)
            *error = QCoreApplication::translate(
                "ProgramInstaller", "could not keep the current copy (is the disk full?)");
        copy.remove();
    }
    return ok;
}

bool ProgramInstaller::replaceInUse(const QString &from, const QString &to, QString *error)
{
    // A running program keeps its open file, so a plain rename can replace the name under it.
    return moveReplacing(from, to, error);
}
