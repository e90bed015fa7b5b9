// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

class QIODevice;

// Unpacks one file of a zip archive (a release's archive) with zlib, streaming from the archive's
// device to the output device, so that neither is held in memory. Only what such archives use is
// read: one disk, no zip64, no encryption, the stored and deflate methods. The entry is found by
// its exact name in the central directory; its size there must be within the limit, and what
// unpacks must have that size and CRC-32.
class ZipEntryReader
{
    Q_DECLARE_TR_FUNCTIONS(ZipEntryReader)

public:
    // Writes the entry called name of zip (a random-access device open for reading) to out.
    // nullopt when all of it was written and checked, else what is wrong (out may then hold a part).
    static std::optional<QString> extract(QIODevice &zip, const QString &name, QIODevice &out, qint64 maxSize);
};
