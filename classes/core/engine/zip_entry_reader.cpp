// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/zip_entry_reader.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

namespace {

// Finds one named file in a zip archive and streams its unpacked bytes to a device. extract works
// from the back: findDirectory locates the end record, findEntry walks the central directory it
// points to, entryProblem refuses what cannot be handled, dataOffset checks the local header, and
// unpack copies or inflates. Later steps rely on limits that earlier ones have checked, so their
// order matters. The device's position is shared state: unpack reads from wherever extract last
// sought.
constexpr quint32 endOfDirectorySignature = 0x06054b50;
constexpr quint32 zip64LocatorSignature = 0x07064b50;
constexpr quint32 directoryEntrySignature = 0x02014b50;
constexpr quint32 localHeaderSignature = 0x04034b50;
constexpr qint64 endOfDirectorySize = 22;
constexpr qint64 zip64LocatorSize = 20;
constexpr qint64 directoryEntrySize = 46;
constexpr qint64 localHeaderSize = 30;
constexpr qint64 maxCommentSize = 0xffff;
constexpr qint64 chunkSize = 64 * 1024;

constexpr quint16 flagEncrypted = 0x0001;
constexpr quint16 flagStrongEncryption = 0x0040;
constexpr quint16 methodStored = 0;
constexpr quint16 methodDeflate = 8;

quint16 u16(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

QString damaged(const QString &what)
{
    return QCoreApplication::translate("ZipEntryReader", "the archive is damaged: %1").arg(what);
}

// Exactly size bytes at offset, or an empty array.
QByteArray readAt(QIODevice &device, qint64 offset, qint64 size)
{
    // Callers build offset and size from 32-bit fields or from the file's own size, so their sum
    // stays far below the qint64 limit.
    if (offset < 0 || size < 0 || offset + size > device.size() || !device.seek(offset))
        return QByteArray();
    QByteArray bytes = device.read(size);
    return bytes.size() == size ? bytes : QByteArray();
}

struct Directory
{
    qint64 offset = 0;
    qint64 size = 0;
    int entries = 0;
};

// The fields of one central directory record. findEntry fills it by position, so the order of the
// members must stay in step with the list there.
struct Entry
{
    quint16 flags = 0;
    quint16 method = 0;
    quint32 crc = 0;
    qint64 packedSize = 0;
    qint64 size = 0;
    qint64 localOffset = 0;
};

std::optional<Directory> findDirectory(QIODevice &zip, QString *problem)
{
    const qint64 fileSize = zip.size();
    // The comment's length is a 16-bit field, so at most 22 + 65535 = 65557 bytes need reading,
    // however large the archive is.
    const qint64 tailSize = qMin(fileSize, endOfDirectorySize + maxCommentSize);
    const QByteArray tail = readAt(zip, fileSize - tailSize, tailSize);
    if (tailSize < endOfDirectorySize || tail.isEmpty()) {
        *problem = QCoreApplication::translate("ZipEntryReader", "the archive is not a zip archive");
        return std::nullopt;
    }
    // The end record is the one whose comment reaches the end of the file exactly.
    for (qint64 at = tailSize - endOfDirectorySize; at >= 0; --at) {
        // With a 1000-byte file and a 5-byte comment the record is found at 973: 973 + 22 + 5 =
        // 1000. The loop's start leaves 22 bytes after at, so these fixed fields lie within tail.
        if (u32(tail, at) != endOfDirectorySignature || at + endOfDirectorySize + u16(tail, at + 20) != tailSize)
            continue;
        const qint64 position = fileSize - tailSize + at;
        const quint16 disk = u16(tail, at + 4);
        const quint16 directoryDisk = u16(tail, at + 6);
        const quint16 entriesHere = u16(tail, at + 8);
        const quint16 entries = u16(tail, at + 10);
        const quint32 size = u32(tail, at + 12);
        const quint32 offset = u32(tail, at + 16);
        // A zip64 locator would sit directly before the end record. When fewer than 20 bytes
        // precede the record, the offset is negative and readAt gives an empty array, which counts
        // as no locator.
        const QByteArray locator = readAt(zip, position - zip64LocatorSize, 4);
        // The all-ones values mean that the real number is in a zip64 record, so an archive with
        // exactly 65535 entries is refused too.
        if (entries == 0xffff || size == 0xffffffff || offset == 0xffffffff
            || (!locator.isEmpty() && u32(locator, 0) == zip64LocatorSignature)) {
            *problem = QCoreApplication::translate("ZipEntryReader", "zip64 archives are not supported");
            return std::nullopt;
        }
        if (disk != 0 || directoryDisk != 0 || entriesHere != entries) {
            *problem
                = QCoreApplication::translate("ZipEntryReader", "archives split over several disks are not supported");
            return std::nullopt;
        }
        // Added as 64-bit numbers: as quint32 the sum could wrap round and pass.
        if (qint64(offset) + qint64(size) > position) {
            *problem = damaged(QCoreApplication::translate("ZipEntryReader", "its directory lies outside it"));
            return std::nullopt;
        }
        return Directory {offset, size, entries};
    }
    *problem = QCoreApplication::translate("ZipEntryReader", "the archive is not a zip archive");
    return std::nullopt;
}

// The directory's entry called name; an archive that names it twice is refused.
std::optional<Entry> findEntry(QIODevice &zip, const Directory &directory, const QByteArray &name, QString *problem)
{
    std::optional<Entry> found;
    qint64 at = directory.offset;
    const qint64 end = directory.offset + directory.size;
    for (int index = 0; index < directory.entries; ++index) {
        // An entry count that is too large for the directory runs into end here and fails, rather
        // than reading on into other data.
        const QByteArray header = at + directoryEntrySize <= end ? readAt(zip, at, directoryEntrySize) : QByteArray();
        if (header.isEmpty() || u32(header, 0) != directoryEntrySignature) {
            *problem = damaged(QCoreApplication::translate("ZipEntryReader", "its directory cannot be read"));
            return std::nullopt;
        }
        const qint64 nameSize = u16(header, 28);
        // The name, the extra field and the comment follow the 46 fixed bytes: a 10-byte name, no
        // extra field and a 4-byte comment put the next record 60 bytes on.
        const qint64 next = at + directoryEntrySize + nameSize + u16(header, 30) + u16(header, 32);
        if (next > end) {
            *problem = damaged(QCoreApplication::translate("ZipEntryReader", "its directory cannot be read"));
            return std::nullopt;
        }
        // The sizes are compared first, so names of other lengths cost no read. The match is on
        // UTF-8 bytes, so case counts.
        if (nameSize == name.size() && readAt(zip, at + directoryEntrySize, nameSize) == name) {
            if (found) {
                *problem = QCoreApplication::translate("ZipEntryReader", "the archive holds %1 more than once")
                               .arg(QString::fromUtf8(name));
                return std::nullopt;
            }
            found = Entry {
                u16(header, 8), u16(header, 10), u32(header, 16), u32(header, 20), u32(header, 24), u32(header, 42)};
        }
        at = next;
    }
    if (!found)
        *problem
            = QCoreApplication::translate("ZipEntryReader", "the archive holds no %1").arg(QString::fromUtf8(name));
    return found;
}

std::optional<QString> entryProblem(const Entry &entry, const QString &name, qint64 maxSize)
{
    if (entry.flags & (flagEncrypted | flagStrongEncryption))
        return QCoreApplication::translate("ZipEntryReader", "%1 is encrypted in the archive").arg(name);
    if (entry.packedSize == 0xffffffff || entry.size == 0xffffffff || entry.localOffset == 0xffffffff)
        return QCoreApplication::translate("ZipEntryReader", "zip64 archives are not supported");
    if (entry.method != methodStored && entry.method != methodDeflate)
        return QCoreApplication::translate("ZipEntryReader", "%1 is packed with a method that is not supported (%2)")
            .arg(name)
            .arg(entry.method);
    if (entry.size > maxSize)
        return QCoreApplication::translate("ZipEntryReader", "%1 unpacks to %2 bytes, more than the %3 allowed")
            .arg(name)
            .arg(entry.size)
            .arg(maxSize);
    // Stored bytes are copied as they are, so both sizes must be equal; unpack counts down
    // packedSize and checks against size.
    if (entry.method == methodStored && entry.packedSize != entry.size)
        return damaged(QCoreApplication::translate("ZipEntryReader", "the sizes of %1 disagree").arg(name));
    return std::nullopt;
}

// Where the entry's packed bytes begin, after its local header (which must agree with the directory).
std::optional<qint64> dataOffset(
    QIODevice &zip, const Entry &entry, const Directory &directory, const QByteArray &name, QString *problem)
{
    // The local header's sizes and CRC are not compared, since an archive written as a stream may
    // hold zeros there; the directory's values are used throughout.
    const QByteArray header = readAt(zip, entry.localOffset, localHeaderSize);
    if (header.isEmpty() || u32(header, 0) != localHeaderSignature || u16(header, 8) != entry.method
        || (u16(header, 6) & (flagEncrypted | flagStrongEncryption)) || u16(header, 26) != name.size()
        || readAt(zip, entry.localOffset + localHeaderSize, name.size()) != name) {
        *problem
            = damaged(QCoreApplication::translate("ZipEntryReader", "the header of %1 does not match its directory")
                          .arg(QString::fromUtf8(name)));
        return std::nullopt;
    }
    // The extra field's length is taken from the local header because it may differ from the one
    // in the directory. With localOffset 0, an 8-byte name and no extra field, the data starts at
    // 38.
    const qint64 start = entry.localOffset + localHeaderSize + name.size() + u16(header, 28);
    if (start + entry.packedSize > directory.offset) {
        *problem = damaged(
            QCoreApplication::translate("ZipEntryReader", "%1 reaches beyond its place").arg(QString::fromUtf8(name)));
        return std::nullopt;
    }
    return start;
}

// Copies the entry's bytes from zip (at its data) to out, unpacking deflate; checks size and CRC.
std::optional<QString> unpack(QIODevice &zip, const Entry &entry, const QString &name, QIODevice &out)
{
    z_stream stream {};
    const bool deflated = entry.method == methodDeflate;
    // The negative window size tells zlib to expect raw deflate data, as zip stores it, without a
    // zlib header or checksum.
    if (deflated && inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return QCoreApplication::translate("ZipEntryReader", "zlib could not be set up");
    // Releases zlib's state on each of the returns below, and only if inflateInit2 has set it up.
    struct End
    {
        z_stream *stream;
        bool active;
        ~End()
        {
            if (active)
                inflateEnd(stream);
        }
    } end {&stream, deflated};

    QByteArray output(chunkSize, Qt::Uninitialized);
    qint64 left = entry.packedSize;
    qint64 written = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    // Takes each piece of unpacked output in turn. The size is checked before the write, so out
    // never gets more than entry.size bytes, whatever the packed data expands to.
    const auto put = [&](const char *bytes, qint64 size) -> std::optional<QString> {
        written += size;
        if (written > entry.size)
            return damaged(
                QCoreApplication::translate("ZipEntryReader", "%1 unpacks to more than its recorded size").arg(name));
        crc = crc32(crc, reinterpret_cast<const Bytef *>(bytes), uInt(size));
        if (out.write(bytes, size) != size)
            return QCoreApplication::translate("ZipEntryReader", "could not write %1 (is the disk full?): %2")
                .arg(name, out.errorString());
        return std::nullopt;
    };
    // An empty stored entry has nothing to read; an empty deflated one still holds a stream whose
    // end must be seen.
    bool finished = !deflated && left == 0;
    while (!finished) {
        const QByteArray input = left > 0 ? zip.read(qMin(left, chunkSize)) : QByteArray();
        if (left > 0 && input.isEmpty())
            return damaged(QCoreApplication::translate("ZipEntryReader", "%1 is cut short").arg(name));
        left -= input.size();
        if (!deflated) {
            if (const auto problem = put(input.constData(), input.size()))
                return problem;
            finished = left == 0;
            continue;
        }
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
        stream.avail_in = uInt(input.size());
        // One input chunk may expand to many output chunks, so this repeats while the output came
        // back full or input remains.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(output.data());
            stream.avail_out = uInt(output.size());
            const int status = inflate(&stream, Z_NO_FLUSH);
            // Z_BUF_ERROR only means that no progress was possible, for instance when the last
            // call filled output exactly and used up the input; the next chunk then continues.
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
                return damaged(QCoreApplication::translate("ZipEntryReader", "%1 cannot be unpacked (%2)")
                                   .arg(name, QString::fromLatin1(stream.msg ? stream.msg : "zlib error")));
            if (const auto problem = put(output.constData(), output.size() - stream.avail_out))
                return problem;
            if (status == Z_STREAM_END) {
                finished = true;
                break;
            }
            if (status == Z_BUF_ERROR && left == 0 && stream.avail_in == 0)
                return damaged(QCoreApplication::translate("ZipEntryReader", "%1 is cut short").arg(name));
        } while (stream.avail_out == 0 || stream.avail_in > 0);
        // Once left is 0, one more round with empty input lets zlib hand over what it still holds;
        // if that does not end the stream, it is incomplete.
        if (!finished && left == 0 && stream.avail_in == 0 && input.isEmpty())
            return damaged(QCoreApplication::translate("ZipEntryReader", "%1 is cut short").arg(name));
    }
    if (written != entry.size)
        return damaged(
            QCoreApplication::translate("ZipEntryReader", "%1 unpacks to another size than recorded").arg(name));
    if (crc != entry.crc)
        return damaged(QCoreApplication::translate("ZipEntryReader", "the CRC-32 of %1 does not match").arg(name));
    return std::nullopt;
}

} // namespace

std::optional<QString> ZipEntryReader::extract(QIODevice &zip, const QString &name, QIODevice &out, qint64 maxSize)
{
    QString problem;
    const std::optional<Directory> directory = findDirectory(zip, &problem);
    if (!directory)
        return problem;
    const QByteArray wanted = name.toUtf8();
    const std::optional<Entry> entry = findEntry(zip, *directory, wanted, &problem);
    if (!entry)
        return problem;
    if (const std::optional<QString> wrong = entryProblem(*entry, name, maxSize))
        return wrong;
    const std::optional<qint64> start = dataOffset(zip, *entry, *directory, wanted, &problem);
    if (!start)
        return problem;
    if (!zip.seek(*start))
        return damaged(tr("%1 cannot be read").arg(name));
    return unpack(zip, *entry, name, out);
}
