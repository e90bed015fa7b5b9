// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_install.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

QString randomSuffix()
{
    return QString::number(QRandomGenerator::global()->generate64(), 36);
}

// ".<name>.<kind>-<random>" beside target.
QString sidePath(const QString &target, const QString &kind)
{
    const QFileInfo info(target);
    return QDir(info.absolutePath()).filePath(QStringLiteral(".%1.%2-%3").arg(info.fileName(), kind, randomSuffix()));
}

// Writes what the file holds through to the disk.
bool flushToDisk(QFile &file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())));
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// Writes the folder's entries (a new name, a rename) through to the disk; Windows has no such step
// (renames are written through instead).
void syncFolder(const QString &folder)
{
#ifndef Q_OS_WIN
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
#else
    Q_UNUSED(folder);
#endif
}

// Renames from to to in one step, replacing to.
bool moveReplacing(const QString &from, const QString &to, QString *error)
{
#ifdef Q_OS_WIN
    const QString source = QDir::toNativeSeparators(from);
    const QString destination = QDir::toNativeSeparators(to);
    // A program that still runs, or a scanner reading the new file, holds it for a moment.
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExW(reinterpret_cast<const wchar_t *>(source.utf16()),
                reinterpret_cast<const wchar_t *>(destination.utf16()),
                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD code = GetLastError();
        const bool held
            = code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED || code == ERROR_LOCK_VIOLATION;
        if (!held || attempt >= 20) {
            if (error)
                *error = qt_error_string(int(code));
            return false;
        }
        QThread::msleep(250);
    }
#else
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    syncFolder(QFileInfo(to).absolutePath());
    return true;
#endif
}

// Keeps a copy of target under aside. POSIX: a hard link (or a copy) so that target never goes
// missing. Windows: a running program can be renamed but not replaced, so target is moved.
bool setAside(const QString &target, const QString &aside, QString *error)
{
#ifdef Q_OS_WIN
    return moveReplacing(target, aside, error);
#else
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
    while (ok && !source.atEnd()) {
        const QByteArray piece = source.read(1024 * 1024);
        ok = !piece.isEmpty() && copy.write(piece) == piece.size();
    }
    ok = ok && flushToDisk(copy) && copy.setPermissions(source.permissions());
    if (!ok) {
        if (error)
            *error = QCoreApplication::translate(
                "ProgramInstaller", "could not keep the current copy (is the disk full?)");
        copy.remove();
    }
    return ok;
#endif
}

// Replaces to with from where to may still be in use (Windows: a running or mapped program cannot
// be replaced, so it is renamed out of the way first and removed once it is free).
bool replaceInUse(const QString &from, const QString &to, QString *error)
{
#ifdef Q_OS_WIN
    if (QFileInfo::exists(to)) {
        const QString old = sidePath(to, QStringLiteral("old"));
        if (!moveReplacing(to, old, error))
            return false;
        if (!moveReplacing(from, to, error)) {
            moveReplacing(old, to, nullptr);
            return false;
        }
        QFile::remove(old); // a program still mapped stays until the next start removes it
        return true;
    }
#endif
    return moveReplacing(from, to, error);
}

} // namespace

StagedFile::StagedFile(const QString &target)
    : m_file(sidePath(target, QStringLiteral("new")))
{ }

StagedFile::~StagedFile()
{
    if (!m_released) {
        m_file.close();
        m_file.remove();
    }
}

std::optional<QString> StagedFile::create()
{
    const QString folder = QFileInfo(m_file.fileName()).absolutePath();
    if (!QDir().mkpath(folder))
        return tr("could not create the folder %1").arg(folder);
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::NewOnly))
        return tr("could not write in %1: %2").arg(folder, m_file.errorString());
    return std::nullopt;
}

InstallLock::InstallLock(const QString &folder)
    : m_file(QDir(folder).filePath(QStringLiteral(".update.lock")))
{
    QDir().mkpath(folder);
    // An update may take minutes: only a lock whose process is gone is stale.
    m_file.setStaleLockTime(0);
}

bool InstallLock::tryLock()
{
    return m_file.tryLock(0);
}

QString ProgramInstaller::previousPath(const QString &target)
{
    return target + QStringLiteral(".previous");
}

bool ProgramInstaller::hasPrevious(const QString &target)
{
    return QFileInfo(previousPath(target)).isFile();
}

std::optional<QString> ProgramInstaller::install(StagedFile &staged, const QString &target, const Check &check)
{
    const QString folder = QFileInfo(target).absolutePath();
    QFile &file = staged.file();
    if (!flushToDisk(file))
        return tr("could not write the new program (is the disk full?): %1").arg(file.errorString());
    file.close();
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther))
        return tr("could not make the new program executable");
    if (const std::optional<QString> wrong = check(staged.path()))
        return *wrong;
    syncFolder(folder);

    // The current program is kept aside until the new one has answered from its place; only then
    // does it become the previous copy, replacing the one before it.
    const bool replacing = QFileInfo::exists(target);
    const QString aside = sidePath(target, QStringLiteral("old"));
    QString error;
    if (replacing && !setAside(target, aside, &error))
        return error;
    if (!moveReplacing(staged.path(), target, &error)) {
        if (replacing)
            moveReplacing(aside, target, nullptr);
        return tr("could not put the new program in place: %1").arg(error);
    }
    staged.release();

    // The same check on the installed file: a program that starts from one name may still fail
    // from another (a file system mounted noexec, a name its loader looks for).
    if (const std::optional<QString> wrong = check(target)) {
        if (replacing)
            replaceInUse(aside, target, nullptr);
        else
            QFile::remove(target);
        return tr("the new program did not start once installed (%1)").arg(*wrong);
    }
    if (replacing && !replaceInUse(aside, previousPath(target), &error))
        QFile::remove(aside);
    return std::nullopt;
}

bool ProgramInstaller::rollback(const QString &target, QString *error)
{
    if (!hasPrevious(target)) {
        if (error)
            *error = tr("there is no previous copy");
        return false;
    }
    return replaceInUse(previousPath(target), target, error);
}

bool ProgramInstaller::rollbackKeepingFailed(const QString &target, QString *keptAs, QString *error)
{
    if (!hasPrevious(target)) {
        if (error)
            *error = tr("there is no previous copy");
        return false;
    }
    const QString base = target + QStringLiteral(".failed-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString failed = base;
    for (int number = 2; QFileInfo::exists(failed); ++number)
        failed = base + QStringLiteral("-%1").arg(number);
    if (!moveReplacing(target, failed, error))
        return false;
    if (!moveReplacing(previousPath(target), target, error)) {
        moveReplacing(failed, target, nullptr);
        return false;
    }
    *keptAs = failed;
    return true;
}

bool ProgramInstaller::isLeftover(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.(new|old)-[0-9a-z]{1,13}$"));
    return pattern.match(fileName).hasMatch();
}

void ProgramInstaller::removeLeftovers(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return;
    InstallLock lock(folder);
    if (!lock.tryLock())
        return;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (isLeftover(name))
            QFile::remove(QDir(folder).filePath(name));
    }
}
