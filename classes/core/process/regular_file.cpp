// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/regular_file.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

RegularFileRead failed(RegularFileRead::Status status, const QString &reason = QString())
{
    RegularFileRead result;
    result.status = status;
    result.reason = reason;
    return result;
}

// Reads what the open file holds, refusing more than maxBytes even when it grew after the check.
RegularFileRead readOpened(QFile &file, qint64 maxBytes)
{
    if (file.size() > maxBytes)
        return failed(RegularFileRead::Status::TooLarge);
    RegularFileRead result;
    result.contents.reserve(qsizetype(file.size()));
    char buffer[64 * 1024];
    for (;;) {
        const qint64 count = file.read(buffer, sizeof buffer);
        if (count < 0)
            return failed(RegularFileRead::Status::Unreadable, file.errorString());
        if (count == 0)
            break;
        if (result.contents.size() + count > maxBytes)
            return failed(RegularFileRead::Status::TooLarge);
        result.contents.append(buffer, qsizetype(count));
    }
    result.status = RegularFileRead::Status::Read;
    return result;
}

} // namespace

RegularFileRead readRegularFile(const QString &path, qint64 maxBytes)
{
#ifdef Q_OS_UNIX
    // Opening without blocking and then asking the opened file what it is leaves no moment in
    // which the path could be swapped for a FIFO between the check and the read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return failed(RegularFileRead::Status::Missing);
        return failed(RegularFileRead::Status::Unreadable, QString::fromLocal8Bit(std::strerror(error)));
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return failed(RegularFileRead::Status::NotRegular);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(RegularFileRead::Status::Unreadable, file.errorString());
    }
    return readOpened(file, maxBytes);
#else
    const QFileInfo info(path);
    if (!info.exists())
        return failed(RegularFileRead::Status::Missing);
    if (!info.isFile())
        return failed(RegularFileRead::Status::NotRegular);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(RegularFileRead::Status::Unreadable, file.errorString());
    return readOpened(file, maxBytes);
#endif
}
