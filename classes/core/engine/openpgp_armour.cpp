// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/openpgp_armour.h"

#include "core/engine/openpgp_bytes.h"

#include <QCoreApplication>

namespace OpenPgp {

namespace {

// A keyring or signature file is small; anything larger is refused before it is read.
const qsizetype maxInputBytes = 4 * 1024 * 1024;

quint32 crc24(const QByteArray &bytes)
{
    quint32 crc = 0xB704CE;
    for (const char byte : bytes) {
        crc ^= quint32(quint8(byte)) << 16;
        for (int bit = 0; bit < 8; ++bit) {
            crc <<= 1;
            if (crc & 0x1000000)
                crc ^= 0x1864CFB;
        }
    }
    return crc & 0xFFFFFF;
}

// The lines of a text, one at a time, without their line ends and surrounding spaces.
class LineReader
{
public:
    explicit LineReader(const QByteArray &text)
        : m_text(text)
    { }

    // False at the end of the text.
    bool next(QByteArray *line)
    {
        if (m_position >= m_text.size())
            return false;
        qsizetype end = m_text.indexOf('\n', m_position);
        if (end < 0)
            end = m_text.size();
        *line = m_text.mid(m_position, end - m_position).trimmed();
        m_position = end + 1;
        return true;
    }

private:
    QByteArray m_text;
    qsizetype m_position = 0;
};

// The bytes of the first armoured block of the given kind ("PGP SIGNATURE", ...).
std::optional<QByteArray> dearmoured(const QByteArray &text, const QByteArray &kind, QString *error)
{
    const QByteArray begin = "-----BEGIN " + kind + "-----";
    const QByteArray end = "-----END " + kind + "-----";
    const QString name = QString::fromLatin1(kind);
    LineReader lines(text);
    QByteArray line;
    bool more = true;
    while ((more = lines.next(&line)) && line != begin) { }
    if (!more) {
        *error = QCoreApplication::translate("OpenPgpVerifier", "no %1 block in the armoured text").arg(name);
        return std::nullopt;
    }
    // Armour headers ("Version: ...") up to a blank line.
    while ((more = lines.next(&line)) && !line.isEmpty() && line.contains(": ")) { }
    if (more && line.isEmpty())
        more = lines.next(&line);
    QByteArray base64;
    QByteArray checksum;
    for (; more && line != end && checksum.isEmpty(); more = lines.next(&line)) {
        if (line.startsWith('='))
            checksum = line.mid(1);
        else
            base64 += line;
    }
    if (!more || line != end) {
        *error = QCoreApplication::translate("OpenPgpVerifier", "the armoured %1 block is cut short").arg(name);
        return std::nullopt;
    }
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        *error = QCoreApplication::translate("OpenPgpVerifier", "the armoured %1 block is not valid base64").arg(name);
        return std::nullopt;
    }
    if (!checksum.isEmpty()) {
        const auto sum = QByteArray::fromBase64Encoding(checksum, QByteArray::AbortOnBase64DecodingErrors);
        if (!sum || sum.decoded.size() != 3 || ByteReader(sum.decoded).number(3) != crc24(*decoded)) {
            *error
                = QCoreApplication::translate("OpenPgpVerifier", "the armour checksum of the %1 block does not match")
                      .arg(name);
            return std::nullopt;
        }
    }
    return *decoded;
}

} // namespace

// The binary packets of a file that may be armoured.
std::optional<QByteArray> binaryOf(const QByteArray &input, const QByteArray &kind, QString *error)
{
    if (input.size() > maxInputBytes) {
        *error
            = QCoreApplication::translate("OpenPgpVerifier", "it is larger than any keyring or signature that is read");
        return std::nullopt;
    }
    qsizetype start = 0;
    while (start < input.size() && QChar::isSpace(uchar(input.at(start))))
        ++start;
    if (input.mid(start, 15) == "-----BEGIN PGP ")
        return dearmoured(input, kind, error);
    return input;
}

} // namespace OpenPgp
