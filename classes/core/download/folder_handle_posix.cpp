// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/folder_handle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

FolderHandle &FolderHandle::operator=(FolderHandle &&other) noexcept
{
    if (this != &other) {
        close();
        m_path = std::move(other.m_path);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

namespace {

constexpr int FOLDER_FLAGS = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr int PRIVATE_FOLDER_FLAGS = FOLDER_FLAGS | O_NOFOLLOW;

QString joined(const QString &folder, const QString &name)
{
    return QDir::toNativeSeparators(QDir(folder).filePath(name));
}

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QList<QByteArray> namesIn(int fd)
{
    QList<QByteArray> names;
    // A descriptor of its own: fdopendir takes it over, and a dup would share the read position.
    const int own = ::openat(fd, ".", FOLDER_FLAGS);
    if (own < 0)
        return names;
    DIR *folder = ::fdopendir(own);
    if (!folder) {
        ::close(own);
        return names;
    }
    while (const dirent *entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(folder);
    return names;
}

bool removeAt(int parent, const QByteArray &name, int depth);

bool removeContents(int fd, int depth)
{
    bool all = true;
    for (const QByteArray &name : namesIn(fd))
        all = removeAt(fd, name, depth) && all;
    return all;
}

bool removeAt(int parent, const QByteArray &name, int depth)
{
    struct stat info;
    if (::fstatat(parent, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(info.st_mode))
        return ::unlinkat(parent, name.constData(), 0) == 0 || errno == ENOENT;
    if (depth >= FolderHandle::MAX_REMOVAL_DEPTH)
        return false;
    const int child = ::openat(parent, name.constData(), PRIVATE_FOLDER_FLAGS);
    if (child < 0) {
        // Swapped for a link or a file since the look: that goes as itself.
        if (errno == ELOOP || errno == ENOTDIR)
            return ::unlinkat(parent, name.constData(), 0) == 0;
        return errno == ENOENT;
    }
    const bool emptied = removeContents(child, depth + 1);
    ::close(child);
    return emptied && (::unlinkat(parent, name.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT);
}

// Why the entry name of parent cannot serve as a private folder, seen without following it.
QString refusal(int parent, const QByteArray &name, const QString &path, int openError)
{
    struct stat info;
    if (::fstatat(parent, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(info.st_mode))
            return FolderHandle::tr("The working folder %1 is a symbolic link; Velmora works only in a folder of its "
                                    "own there")
                .arg(path);
        if (!S_ISDIR(info.st_mode))
            return FolderHandle::tr("The working folder %1 is not a folder").arg(path);
    }
    return FolderHandle::tr("The working folder %1 cannot be opened: %2").arg(path, reason(openError));
}

} // namespace

void FolderHandle::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool FolderHandle::isOpen() const
{
    return m_fd >= 0;
}

bool FolderHandle::openHandle(const QString &path, QString *why)
{
    m_fd = ::open(QFile::encodeName(path).constData(), FOLDER_FLAGS);
    if (m_fd < 0)
        *why = reason(errno);
    return m_fd >= 0;
}

std::optional<FolderHandle> FolderHandle::openPrivate(const FolderHandle &parent, const QString &name, QString *problem)
{
    const QString path = joined(parent.m_path, name);
    const QByteArray encoded = QFile::encodeName(name);
    if (::mkdirat(parent.m_fd, encoded.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        *problem = FolderHandle::tr("The working folder %1 cannot be created: %2").arg(path, reason(errno));
        return std::nullopt;
    }
    // Checked on the opened folder itself, so nothing can be swapped in between the check and the use.
    const int fd = ::openat(parent.m_fd, encoded.constData(), PRIVATE_FOLDER_FLAGS);
    if (fd < 0) {
        *problem = refusal(parent.m_fd, encoded, path, errno);
        return std::nullopt;
    }
    FolderHandle folder;
    folder.m_fd = fd;
    folder.m_path = QDir(parent.m_path).filePath(name);
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode)) {
        *problem = FolderHandle::tr("The working folder %1 is not a folder").arg(path);
        return std::nullopt;
    }
    if (info.st_uid != ::geteuid()) {
        *problem = FolderHandle::tr("The working folder %1 belongs to another user (uid %2); Velmora works only in a "
                                    "folder of its own there")
                       .arg(path)
                       .arg(info.st_uid);
        return std::nullopt;
    }
    // Whatever made it wider than that (an umask, an older version), no one else writes in it.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::fchmod(fd, S_IRWXU);
    return folder;
}

QString FolderHandle::pathForChildren() const
{
#ifdef Q_OS_LINUX
    const QString own = QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(m_fd);
    if (QFileInfo(own).isDir())
        return own;
#endif
    return m_path;
}

QStringList FolderHandle::entryNames() const
{
    QStringList names;
    for (const QByteArray &name : namesIn(m_fd))
        names.append(QFile::decodeName(name));
    return names;
}

FolderHandle::EntryKind FolderHandle::kind(const QString &name) const
{
    struct stat info;
    if (::fstatat(m_fd, QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return EntryKind::Missing;
    if (S_ISLNK(info.st_mode))
        return EntryKind::Link;
    if (S_ISREG(info.st_mode))
        return EntryKind::File;
    if (S_ISDIR(info.st_mode))
        return EntryKind::Folder;
    return EntryKind::Other;
}

bool FolderHandle::removeEntry(const QString &name) const
{
    return isOpen() && removeAt(m_fd, QFile::encodeName(name), 0);
}

bool FolderHandle::removeEmptyFolder(const QString &name, FolderHandle &child) const
{
    if (!isOpen() || !child.isOpen())
        return false;
    const QByteArray encoded = QFile::encodeName(name);
    struct stat named;
    struct stat held;
    if (::fstatat(m_fd, encoded.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 || ::fstat(child.m_fd, &held) != 0)
        return false;
    // The name may have been given to another folder since it was opened; that one stays.
    if (!S_ISDIR(named.st_mode) || named.st_dev != held.st_dev || named.st_ino != held.st_ino)
        return false;
    // Removed while still open (and locked): no one can take the folder over in between.
    const bool removed = ::unlinkat(m_fd, encoded.constData(), AT_REMOVEDIR) == 0;
    child.close();
    return removed;
}

FolderHandle::LockResult FolderHandle::lock(QString *problem)
{
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return LockResult::Locked;
    if (errno == EWOULDBLOCK)
        return LockResult::Busy;
    *problem = reason(errno);
    return LockResult::Failed;
}

#ifdef Q_OS_LINUX
namespace {

// A child of this process between its fork and its exec still holds copies of all our descriptors
// (this folder's too); it is one of our own starting programs, not a leftover.
bool isChildBeingStarted(const QByteArray &pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.read(4096);
    // "pid (name) state ppid ...": the name may hold spaces and parentheses, the last ')' ends it.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 1).simplified().split(' ');
    return fields.size() > 1 && fields.at(1).toLongLong() == qint64(::getpid());
}

} // namespace
#endif

QList<qint64> FolderHandle::openedElsewhere() const
{
    QList<qint64> holders;
#ifdef Q_OS_LINUX
    const QString own = QStringLiteral("/proc/self/fd/%1").arg(m_fd);
    const QByteArray folder = QFile::encodeName(QFileInfo(own).symLinkTarget());
    if (folder.isEmpty())
        return holders;
    const QByteArray inside = folder + '/';
    const QByteArray self = QByteArray::number(::getpid());
    QByteArray target(4096, Qt::Uninitialized);
    const int proc = ::open("/proc", FOLDER_FLAGS);
    if (proc < 0)
        return holders;
    const QList<QByteArray> pids = namesIn(proc);
    ::close(proc);
    for (const QByteArray &pid : pids) {
        if (pid == self || pid.isEmpty()
            || !std::all_of(pid.cbegin(), pid.cend(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const QByteArray fds = "/proc/" + pid + "/fd";
        const int fdFolder = ::open(fds.constData(), FOLDER_FLAGS);
        if (fdFolder < 0)
            continue; // gone, or another user's
        for (const QByteArray &fd : namesIn(fdFolder)) {
            const ssize_t size = ::readlinkat(fdFolder, fd.constData(), target.data(), size_t(target.size()));
            const QByteArray link = QByteArray::fromRawData(target.constData(), size > 0 ? qsizetype(size) : 0);
            if ((link.startsWith(inside) || link == folder) && !isChildBeingStarted(pid)) {
                holders.append(pid.toLongLong());
                break;
            }
        }
        ::close(fdFolder);
    }
#endif
    return holders;
}

bool FolderHandle::isEntryOf(const FolderHandle &parent, const QString &name) const
{
    struct stat named;
    struct stat held;
    return ::fstatat(parent.m_fd, QFile::encodeName(name).constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && ::fstat(m_fd, &held) == 0 && S_ISDIR(named.st_mode) && named.st_dev == held.st_dev
        && named.st_ino == held.st_ino;
}

std::optional<QByteArray> FolderHandle::readFile(const QString &name, qint64 maxSize) const
{
    const int fd = ::openat(m_fd, QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    std::optional<QByteArray> contents;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= maxSize) {
        QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
        if (::read(fd, bytes.data(), size_t(bytes.size())) == ssize_t(bytes.size()))
            contents = bytes;
    }
    ::close(fd);
    return contents;
}

bool FolderHandle::writeFile(const QString &name, const QByteArray &contents) const
{
    const QByteArray target = QFile::encodeName(name);
    const QByteArray temporary = target + ".new";
    ::unlinkat(m_fd, temporary.constData(), 0);
    const int fd = ::openat(
        m_fd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, contents.constData(), size_t(contents.size())) == ssize_t(contents.size());
    const bool closed = ::close(fd) == 0;
    if (written && closed && ::renameat(m_fd, temporary.constData(), m_fd, target.constData()) == 0)
        return true;
    ::unlinkat(m_fd, temporary.constData(), 0);
    return false;
}

bool FolderHandle::moveEntry(
    const QString &name, const FolderHandle &target, const QString &newName, QString *problem) const
{
    if (::renameat(m_fd, QFile::encodeName(name).constData(), target.m_fd, QFile::encodeName(newName).constData()) == 0)
        return true;
    *problem = reason(errno);
    return false;
}
