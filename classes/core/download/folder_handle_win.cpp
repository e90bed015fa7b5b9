// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/folder_handle.h"

#include "core/process/windows_long_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>
#include <windows.h>

// Holds a folder through an open Windows handle and does its file work by path beneath it.
// openPrivate creates or opens a child folder, refuses links and plain files, and hands back an
// object holding the handle. That handle keeps the folder's name from being moved or reused, so
// the methods can build paths from m_path. A second handle, taken by lock, claims the folder
// through a lock file. Removal goes through removePath, which deletes links as links and recurses
// only into real folders.
FolderHandle &FolderHandle::operator=(FolderHandle &&other) noexcept
{
    if (this != &other) {
        // The handles held so far are closed first, as overwriting them would leak them. For a
        // self-move this would close the very handles to be kept, hence the check above.
        close();
        m_path = std::move(other.m_path);
        // The source is left with null handles, so its own close() cannot close what now belongs
        // here.
        m_handle = std::exchange(other.m_handle, nullptr);
        m_lock = std::exchange(other.m_lock, nullptr);
    }
    return *this;
}

namespace {

std::wstring wide(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

DWORD attributes(const QString &path)
{
    return GetFileAttributesW(wide(path).c_str());
}

// INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path would pass
// as a link.
bool isReparsePoint(DWORD attributes)
{
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// Also true for a junction or a link to a folder, which carry both bits. Callers that must not
// follow links test isReparsePoint as well.
bool isFolder(DWORD attributes)
{
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Reads the calling thread's last error, so it has to be called before another Windows call can
// overwrite it.
QString lastError()
{
    return FolderHandle::tr("Windows error %1").arg(GetLastError());
}

// Without FILE_SHARE_DELETE: while the handle is held, no one can rename the folder or put
// anything else under its name.
HANDLE openFolder(const QString &path, DWORD extraFlags)
{
    return CreateFileW(wide(path).c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | extraFlags, nullptr);
}

// The result is empty both for an empty folder and for one that cannot be listed. removePath can
// live with that, because RemoveDirectoryW refuses a folder that still has entries.
QStringList namesIn(const QString &folder)
{
    QStringList names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(wide(folder + QStringLiteral("/*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    // FindFirstFileW has already filled found with the first entry, so the body runs before the
    // next one is fetched.
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        // With these two kept, the recursion in removePath would enter the same folder again, or
        // its parent.
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names.append(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

bool removePath(const QString &path, int depth)
{
    // Read once, before anything is changed; all the choices below rest on this value.
    const DWORD kind = attributes(path);
    // A path that is already gone counts as removed. Any other failure to read the attributes
    // counts as not removed.
    if (kind == INVALID_FILE_ATTRIBUTES)
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    // A symbolic link or a junction goes as itself; its target is never entered.
    if (isReparsePoint(kind))
        return isFolder(kind) ? RemoveDirectoryW(wide(path).c_str()) : DeleteFileW(wide(path).c_str());
    if (!isFolder(kind)) {
        // DeleteFileW refuses read-only files. Only that bit is cleared: 0x21 (archive and
        // read-only) becomes 0x20.
        if (kind & FILE_ATTRIBUTE_READONLY)
            SetFileAttributesW(wide(path).c_str(), kind & ~DWORD(FILE_ATTRIBUTE_READONLY));
        return DeleteFileW(wide(path).c_str());
    }
    // removeEntry starts at depth 0. A folder found at the maximum depth is not entered and makes
    // the whole removal fail, while files and links at that depth are still deleted above.
    if (depth >= FolderHandle::MAX_REMOVAL_DEPTH)
        return false;
    bool all = true;
    // The recursive call stands before && all, so one failure does not stop the remaining entries
    // from being removed.
    for (const QString &name : namesIn(path))
        all = removePath(QDir(path).filePath(name), depth + 1) && all;
    return all && RemoveDirectoryW(wide(path).c_str());
}

} // namespace

void FolderHandle::close()
{
    // The lock file goes with its handle (FILE_FLAG_DELETE_ON_CLOSE).
    if (m_lock)
        CloseHandle(m_lock);
    // Nulled so that a second close() does nothing, and so that lock() does not take the old
    // handle for a held lock.
    m_lock = nullptr;
    if (m_handle)
        CloseHandle(m_handle);
    m_handle = nullptr;
}

bool FolderHandle::isOpen() const
{
    return m_handle != nullptr;
}

// Passes no extra flags, so a link at path is followed to its target, unlike in openPrivate. Only
// m_handle is set here, not m_path; why must not be null.
bool FolderHandle::openHandle(const QString &path, QString *why)
{
    const HANDLE handle = openFolder(path, 0);
    if (handle == INVALID_HANDLE_VALUE) {
        *why = lastError();
        return false;
    }
    m_handle = handle;
    return true;
}

std::optional<FolderHandle> FolderHandle::openPrivate(const FolderHandle &parent, const QString &name, QString *problem)
{
    const QString path = QDir(parent.m_path).filePath(name);
    const QString shown = QDir::toNativeSeparators(path);
    // An existing entry is accepted at this point even if it is a file or a link; the checks on
    // the opened handle sort those out.
    if (!CreateDirectoryW(wide(path).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        *problem = FolderHandle::tr("The working folder %1 cannot be created: %2").arg(shown, lastError());
        return std::nullopt;
    }
    // Opened as the reparse point itself when it is one, and then judged by the opened object.
    const HANDLE handle = openFolder(path, FILE_FLAG_OPEN_REPARSE_POINT);
    if (handle == INVALID_HANDLE_VALUE) {
        *problem = FolderHandle::tr("The working folder %1 cannot be opened: %2").arg(shown, lastError());
        return std::nullopt;
    }
    FolderHandle folder;
    // The handle is given to folder before the checks, so the failing returns below have no
    // CloseHandle of their own.
    folder.m_handle = handle;
    folder.m_path = path;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info)) {
        *problem = FolderHandle::tr("The working folder %1 cannot be opened: %2").arg(shown, lastError());
        return std::nullopt;
    }
    if (isReparsePoint(info.dwFileAttributes)) {
        *problem = FolderHandle::tr("The working folder %1 is a symbolic link or junction; Velmora works only in a "
                                    "folder of its own there")
                       .arg(shown);
        return std::nullopt;
    }
    if (!isFolder(info.dwFileAttributes)) {
        *problem = FolderHandle::tr("The working folder %1 is not a folder").arg(shown);
        return std::nullopt;
    }
    return folder;
}

QString FolderHandle::pathForChildren() const
{
    // The long-path form: the folder and a file name of up to 255 units in it pass 260 characters.
    return windowsLongPath(QDir::toNativeSeparators(QFileInfo(m_path).absoluteFilePath()));
}

QStringList FolderHandle::entryNames() const
{
    QStringList names = namesIn(m_path);
    // The lock file is left out, so a folder holding nothing else is reported as empty.
    names.removeAll(QString::fromWCharArray(LOCK_FILE_NAME));
    return names;
}

FolderHandle::LockResult FolderHandle::lock(QString *problem)
{
    // The lock file is opened without sharing, so a second open from this same object would fail
    // and be reported as Busy.
    if (m_lock)
        return LockResult::Locked;
    const std::wstring path = wide(QDir(m_path).filePath(QString::fromWCharArray(LOCK_FILE_NAME)));
    // No sharing: any other open of the file fails while this handle lives, also after a crash
    // of a child; the system closes the handle, and so deletes the file, when Velmora ends.
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
        FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        m_lock = handle;
        return LockResult::Locked;
    }
    const DWORD error = GetLastError();
    // These errors are taken to mean that another holder has the file. problem is filled in only
    // for Failed.
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION)
        return LockResult::Busy;
    *problem = FolderHandle::tr("Windows error %1").arg(error);
    return LockResult::Failed;
}

QList<qint64> FolderHandle::openedElsewhere() const
{
    // Programs started for a job live in a job object that ends with Velmora (ProcessTreeJob).
    return {};
}

bool FolderHandle::isEntryOf(const FolderHandle &, const QString &) const
{
    // Held without FILE_SHARE_DELETE: the folder cannot have been removed or renamed since it was opened.
    return isOpen();
}

// Links and folders are refused, not followed. A file of exactly maxSize bytes is still read, and
// an empty file gives an empty array rather than none.
std::optional<QByteArray> FolderHandle::readFile(const QString &name, qint64 maxSize) const
{
    if (kind(name) != EntryKind::File)
        return std::nullopt;
    QFile file(QDir(m_path).filePath(name));
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxSize)
        return std::nullopt;
    return file.readAll();
}

// QSaveFile writes to a temporary file and puts it in place on commit(), which is reached only
// after every byte was accepted. On failure an earlier file of that name keeps its contents.
bool FolderHandle::writeFile(const QString &name, const QByteArray &contents) const
{
    QSaveFile file(QDir(m_path).filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit();
}

// Missing also covers entries whose attributes cannot be read. Links are tested first, since a
// junction has the folder bit too.
FolderHandle::EntryKind FolderHandle::kind(const QString &name) const
{
    const DWORD kind = attributes(QDir(m_path).filePath(name));
    if (kind == INVALID_FILE_ATTRIBUTES)
        return EntryKind::Missing;
    if (isReparsePoint(kind))
        return EntryKind::Link;
    return isFolder(kind) ? EntryKind::Folder : EntryKind::File;
}

bool FolderHandle::removeEntry(const QString &name) const
{
    return isOpen() && removePath(QDir(m_path).filePath(name), 0);
}

// Once both handles are found open, child is closed whether or not the removal then succeeds.
bool FolderHandle::removeEmptyFolder(const QString &name, FolderHandle &child) const
{
    if (!isOpen() || !child.isOpen())
        return false;
    const QString path = QDir(m_path).filePath(name);
    // Must come before RemoveDirectoryW: child's handle does not share deletion, and its lock
    // file, if held, would leave the folder non-empty.
    child.close();
    const DWORD kind = attributes(path);
    return isFolder(kind) && !isReparsePoint(kind) && RemoveDirectoryW(wide(path).c_str());
}

// Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a copy.
// problem is written only on failure and must not be null.
bool FolderHandle::moveEntry(
    const QString &name, const FolderHandle &target, const QString &newName, QString *problem) const
{
    // Replacing a link at the new name replaces the link itself.
    if (MoveFileExW(wide(QDir(m_path).filePath(name)).c_str(), wide(QDir(target.m_path).filePath(newName)).c_str(),
            MOVEFILE_REPLACE_EXISTING))
        return true;
    *problem = lastError();
    return false;
}
