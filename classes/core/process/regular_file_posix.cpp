// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/regular_file.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<RegularFileRead> openRegularFile(const QString &path, QFile &file)
{
    // Opening without blocking and then asking the opened file what it is leaves no moment in
    // which the path could be swapped for a FIFO between the check and the read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return RegularFileRead::failed(RegularFileRead::Status::Missing);
        return RegularFileRead::failed(
            RegularFileRead::Status::Unreadable, QString::fromLocal8Bit(std::strerror(error)));
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return RegularFileRead::failed(RegularFileRead::Status::NotRegular);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return RegularFileRead::failed(RegularFileRead::Status::Unreadable, file.errorString());
    }
    return std::nullopt;
}
