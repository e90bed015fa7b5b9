// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/openpgp_bytes.h"

namespace OpenPgp {

// Reads big-endian fields from a byte string for the packet parsers; number(), take() and mpi() go
// through has(), whose failure moves the position to the end so that loops on atEnd() stop.
ByteReader::ByteReader(const QByteArray &bytes)
    : m_bytes(bytes)
{ }

quint32 ByteReader::number(int octets)
{
    if (!has(octets))
        return 0;
    quint32 value = 0;
    for (int i = 0; i < octets; ++i)
        value = (value << 8) | quint8(m_bytes.at(m_position++));
    return value;
}

QByteArray ByteReader::take(qint64 count)
{
    if (!has(count))
        return {};
    const QByteArray part = m_bytes.mid(m_position, qsizetype(count));
    m_position += qsizetype(count);
    return part;
}

QByteArray ByteReader::mpi(int maxBits)
{
    const int count = int(number(2));
    if (count > maxBits) {
        m_failed = true;
        return {};
    }
    // The count is in bits and rounds up to whole octets: 17 bits take (17 + 7) / 8 = 3.
    return take((count + 7) / 8);
}

bool ByteReader::has(qint64 count)
{
    if (count < 0 || count > m_bytes.size() - m_position) {
        m_failed = true;
        m_position = m_bytes.size();
        return false;
    }
    return true;
}

QByteArray bigEndian(quint32 value, int octets)
{
    QByteArray bytes(octets, '\0');
    for (int i = octets - 1; i >= 0; --i, value >>= 8)
        bytes[i] = char(value & 0xFF);
    return bytes;
}

} // namespace OpenPgp
