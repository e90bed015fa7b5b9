// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QFile;

// The whole contents of a file that the user's setup (or someone else) may have replaced by
// something else: only a regular file is read, so a FIFO cannot block the open for ever and a
// device cannot feed bytes without end, and nothing past a size limit is read into memory.
struct RegularFileRead
{
    enum class Status { Read, Missing, NotRegular, TooLarge, Unreadable };

    Status status = Status::Missing;
    QByteArray contents; // set when Read
    QString reason; // for Unreadable: the system's words

    bool ok() const { return status == Status::Read; }
    static RegularFileRead failed(Status status, const QString &reason = QString());
};

// Reads the regular file at path (a symbolic link to one counts) when it holds at most maxBytes.
RegularFileRead readRegularFile(const QString &path, qint64 maxBytes);
// The platform's half of readRegularFile: opens the regular file at path into file; what the read
// ends in when it is missing or anything else.
std::optional<RegularFileRead> openRegularFile(const QString &path, QFile &file);
