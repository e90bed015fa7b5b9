// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_locator.h"

#include "core/process/app_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

namespace {

// Chooses the yt-dlp to run by testing candidate paths in a fixed order. current() looks at the
// override first, a process-wide string that this mutex guards, and otherwise hands the two
// folders to locate(). No result is kept, so every call looks at the disk again and notices a
// program that was installed or removed since.
QMutex overrideMutex;
QString programOverride;

bool isProgram(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString EngineLocator::dataDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath(QStringLiteral("bin"));
}

QString EngineLocator::programFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("yt-dlp.exe");
#else
    return QStringLiteral("yt-dlp");
#endif
}

QString EngineLocator::ownCopyPath()
{
    return QDir(dataDirectory()).filePath(programFileName());
}

EngineProgram EngineLocator::locate(const QString &besideDirectory, const QString &dataDirectory)
{
    const QString beside = QDir(besideDirectory).filePath(programFileName());
    // An empty folder name would make QDir mean the working directory, so it must not count as a
    // match.
    if (!besideDirectory.isEmpty() && isProgram(beside))
        return {beside, true, false};
    const QString own = QDir(dataDirectory).filePath(programFileName());
    if (!dataDirectory.isEmpty() && isProgram(own))
        return {own, true, true};
    const QString onPath = QStandardPaths::findExecutable(programFileName());
    if (!onPath.isEmpty())
        return {onPath, true, false};
    return {programFileName(), false, false};
}

EngineProgram EngineLocator::current()
{
    {
        QMutexLocker lock(&overrideMutex);
        // A set override is returned even when it is no program, with found false; the search is
        // not used as a fallback.
        if (!programOverride.isEmpty())
            return {programOverride, isProgram(programOverride), false};
    }
    return locate(applicationDirectory(), dataDirectory());
}

void EngineLocator::setOverride(const QString &path)
{
    QMutexLocker lock(&overrideMutex);
    programOverride = path;
}
