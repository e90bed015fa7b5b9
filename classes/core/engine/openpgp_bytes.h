// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace OpenPgp {

// Big-endian fields of a byte string. A read past the end marks the reader failed and yields
// zeros, so that a caller checks once after a group of reads.
class ByteReader
{
public:
    explicit ByteReader(const QByteArray &bytes);

    bool failed() const { return m_failed; }
    bool atEnd() const { return m_position >= m_bytes.size(); }
    qsizetype position() const { return m_position; }

    quint32 number(int octets);
    QByteArray take(qint64 count);
    // A multiprecision integer: a bit count, then the big-endian bytes.
    QByteArray mpi(int maxBits);

private:
    bool has(qint64 count);

    QByteArray m_bytes;
    qsizetype m_position = 0;
    bool m_failed = false;
};

QByteArray bigEndian(quint32 value, int octets);

} // namespace OpenPgp
