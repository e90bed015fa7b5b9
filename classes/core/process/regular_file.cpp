// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/regular_file.h"

#include <QFile>

namespace {

// Reads what the open file holds, refusing more than maxBytes even when it grew after the check.
RegularFileRead readOpened(QFile &file, qint64 maxBytes)
{
    // A file of exactly maxBytes passes; a larger one is refused before anything is read.
    if (file.size() > maxBytes)
        return RegularFileRead::failed(RegularFileRead::Status::TooLarge);
    RegularFileRead result;
    result.contents.reserve(qsizetype(file.size()));
    char buffer[64 * 1024];
    for (;;) {
        const qint64 count = file.read(buffer, sizeof buffer);
        if (count < 0)
            return RegularFileRead::failed(RegularFileRead::Status::Unreadable, file.errorString());
        if (count == 0)
            break;
        // Checked before the append, so contents never grows past maxBytes: with a limit of
        // 100000, a first read of 65536 bytes is kept, and a second of 40000 would make 105536 and
        // ends in TooLarge.
        if (result.contents.size() + count > maxBytes)
            return RegularFileRead::failed(RegularFileRead::Status::TooLarge);
        result.contents.append(buffer, qsizetype(count));
    }
    // Set only once the end of the file is reached, since a fresh result starts as Missing.
    result.status = RegularFileRead::Status::Read;
    return result;
}

} // namespace

RegularFileRead RegularFileRead::failed(Status status, const QString &reason)
{
    RegularFileRead result;
    result.status = status;
    result.reason = reason;
    return result;
}

RegularFileRead readRegularFile(const QString &path, qint64 maxBytes)
{
    QFile file;
    // A value here means the open was refused; nullopt means file is open for reading.
    if (std::optional<RegularFileRead> refused = openRegularFile(path, file))
        return *refused;
    return readOpened(file, maxBytes);
}
