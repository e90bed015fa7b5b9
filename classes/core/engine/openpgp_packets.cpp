// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/openpgp_packets.h"

#include "core/engine/openpgp_bytes.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <bit>

namespace OpenPgp {

namespace {

// Bounds for hostile input: a packet count grows with the input, numbers have a size of their own.
const qsizetype maxPackets = 4096;
// mpi() fails on a longer bit count, which bounds the cost of the RSA arithmetic done with these
// numbers.
const int maxModulusBits = 16384;
const int maxExponentBits = 64;

enum SubpacketType {
    CreationTime = 2,
    SignatureExpiry = 3,
    Exportable = 4,
    TrustSignature = 5,
    RegularExpression = 6,
    Revocable = 7,
    KeyExpiry = 9,
    PreferredSymmetric = 11,
    RevocationKey = 12,
    Issuer = 16,
    PreferredHash = 21,
    PreferredCompression = 22,
    KeyServerPreferences = 23,
    PreferredKeyServer = 24,
    PrimaryUserId = 25,
    PolicyUri = 26,
    KeyFlags = 27,
    SignersUserId = 28,
    RevocationReason = 29,
    Features = 30,
    SignatureTarget = 31,
    EmbeddedSignature = 32,
    IssuerFingerprint = 33,
};

// Being listed means that a critical mark does not disqualify the signature, not that the content
// is used: PolicyUri is accepted and then ignored. RegularExpression is not listed, so a critical
// one in the hashed area sets unknownCritical.
bool isUnderstood(int type)
{
    switch (type) {
    case CreationTime:
    case SignatureExpiry:
    case Exportable:
    case TrustSignature:
    case Revocable:
    case KeyExpiry:
    case PreferredSymmetric:
    case RevocationKey:
    case Issuer:
    case PreferredHash:
    case PreferredCompression:
    case KeyServerPreferences:
    case PreferredKeyServer:
    case PrimaryUserId:
    case PolicyUri:
    case KeyFlags:
    case SignersUserId:
    case RevocationReason:
    case Features:
    case SignatureTarget:
    case EmbeddedSignature:
    case IssuerFingerprint:
        return true;
    default:
        return false;
    }
}

// Reads the subpackets of one area into signature; false when they are damaged.
bool readSubpackets(const QByteArray &area, bool hashed, SignaturePacket *signature)
{
    ByteReader reader(area);
    while (!reader.atEnd()) {
        // Below 192 the first octet is the length itself, from 192 to 254 a second octet follows,
        // and 255 announces four more. The octets C5 10 give (197 - 192) * 256 + 16 + 192 = 1488.
        const quint32 first = reader.number(1);
        qint64 length = first;
        if (first >= 255)
            length = reader.number(4);
        else if (first >= 192)
            length = (qint64(first - 192) << 8) + reader.number(1) + 192;
        // The length includes the type octet, so a subpacket of length 0 is damaged.
        const QByteArray subpacket = reader.take(length);
        if (reader.failed() || subpacket.isEmpty())
            return false;
        // The top bit is the critical mark and the rest is the type: 0x90 is a critical Issuer
        // (16).
        const int type = quint8(subpacket.at(0)) & 0x7F;
        const bool critical = quint8(subpacket.at(0)) & 0x80;
        const QByteArray content = subpacket.mid(1);
        ByteReader field(content);
        const auto seconds
            = [&] { return content.size() == 4 ? std::optional<qint64>(field.number(4)) : std::nullopt; };
        // The unhashed area is not covered by the signature, so only the issuer hints and the
        // embedded signature are taken from it. A wrong issuer merely selects a key that then
        // fails to verify, and keysOf() checks the embedded signature by itself. Times and flags
        // count only when hashed.
        if (type == Issuer && content.size() == 8) {
            signature->issuerKeyId = content;
        } else if (type == IssuerFingerprint && content.size() == 21 && content.at(0) == 4) {
            signature->issuerFingerprint = content.mid(1);
        } else if (type == EmbeddedSignature) {
            signature->embedded = content;
        } else if (hashed && type == CreationTime) {
            if (!(signature->created = seconds()))
                return false;
        } else if (hashed && type == SignatureExpiry) {
            const auto after = seconds();
            if (!after)
                return false;
            signature->expiresAfter = *after;
        } else if (hashed && type == KeyExpiry) {
            const auto after = seconds();
            if (!after)
                return false;
            signature->keyExpiresAfter = *after;
        } else if (hashed && type == KeyFlags && !content.isEmpty()) {
            signature->keyFlags = quint8(content.at(0));
        } else if (hashed && critical && !isUnderstood(type)) {
            signature->unknownCritical = true;
        }
    }
    return true;
}

} // namespace

std::optional<QList<Packet>> packetsOf(const QByteArray &bytes, QString *error)
{
    QList<Packet> packets;
    ByteReader reader(bytes);
    while (!reader.atEnd()) {
        if (packets.size() >= maxPackets) {
            *error = QCoreApplication::translate("OpenPgpVerifier", "it holds too many packets");
            return std::nullopt;
        }
        const quint32 header = reader.number(1);
        if (!(header & 0x80)) {
            *error = QCoreApplication::translate("OpenPgpVerifier", "it is not made of OpenPGP packets");
            return std::nullopt;
        }
        Packet packet;
        qint64 length = 0;
        // This bit tells the two header formats apart. 0xC2 is the new one with tag 2 in the low
        // six bits; 0x99 is the old one with tag 6 in bits 2 to 5 and length type 1, a two-octet
        // length.
        if (header & 0x40) {
            packet.tag = int(header & 0x3F);
            const quint32 first = reader.number(1);
            if (first < 192) {
                length = first;
            } else if (first < 224) {
                length = (qint64(first - 192) << 8) + reader.number(1) + 192;
            } else if (first == 255) {
                length = reader.number(4);
            } else {
                // Partial lengths belong to data packets, never to keys or signatures.
                *error = QCoreApplication::translate("OpenPgpVerifier", "it has a packet of partial length");
                return std::nullopt;
            }
        } else {
            packet.tag = int((header >> 2) & 0x0F);
            switch (header & 0x03) {
            case 0:
                length = reader.number(1);
                break;
            case 1:
                length = reader.number(2);
                break;
            case 2:
                length = reader.number(4);
                break;
            default:
                *error = QCoreApplication::translate("OpenPgpVerifier", "it has a packet of indeterminate length");
                return std::nullopt;
            }
        }
        packet.body = reader.take(length);
        // One test covers the header, length and body reads above, since a failed reader stays
        // failed.
        if (reader.failed() || packet.tag == 0) {
            *error = QCoreApplication::translate("OpenPgpVerifier", "it has a damaged or cut short packet");
            return std::nullopt;
        }
        packets.append(packet);
    }
    return packets;
}

QByteArray KeyPacket::hashForm() const
{
    // Two octets suffice for the length because keyPacketOf() refuses a body above 0xFFFF.
    return '\x99' + bigEndian(quint32(body.size()), 2) + body;
}

std::optional<KeyPacket> keyPacketOf(const QByteArray &body)
{
    ByteReader reader(body);
    if (body.size() > 0xFFFF || reader.number(1) != 4)
        return std::nullopt;
    KeyPacket key;
    key.body = body;
    key.created = reader.number(4);
    key.algorithm = int(reader.number(1));
    // A key of another algorithm is kept with its fingerprint but no modulus, so it can be found
    // by name while isRsa() is false.
    if (key.algorithm == RsaAny || key.algorithm == RsaEncryptOnly || key.algorithm == RsaSignOnly) {
        key.modulus = reader.mpi(maxModulusBits);
        key.exponent = reader.mpi(maxExponentBits);
        // A leading zero octet is refused because the bit size below is counted from the first
        // octet.
        if (reader.failed() || key.modulus.isEmpty() || key.exponent.isEmpty() || key.modulus.at(0) == '\0')
            return std::nullopt;
        // 256 octets starting with 0x80 give 255 * 8 + 8 = 2048 bits; starting with 0x7F they give
        // 2047.
        key.bits = int(key.modulus.size() - 1) * 8 + std::bit_width(quint8(key.modulus.at(0)));
    }
    if (reader.failed())
        return std::nullopt;
    // This needs key.body to be set already, since hashForm() reads it.
    key.fingerprint = QCryptographicHash::hash(key.hashForm(), QCryptographicHash::Sha1);
    return key;
}

bool SignaturePacket::names(const QByteArray &fingerprint) const
{
    // The full fingerprint takes precedence over the key id, which is just its last 8 octets. With
    // neither present the answer is true, so callers that need a named issuer must test for that
    // themselves.
    if (!issuerFingerprint.isEmpty())
        return issuerFingerprint == fingerprint;
    return issuerKeyId.isEmpty() || issuerKeyId == fingerprint.right(8);
}

std::optional<SignaturePacket> signatureOf(const QByteArray &body, QString *error)
{
    ByteReader reader(body);
    const quint32 version = reader.number(1);
    if (version != 4) {
        *error = QCoreApplication::translate("OpenPgpVerifier", "it is a version %1 signature, which is not supported")
                     .arg(version);
        return std::nullopt;
    }
    SignaturePacket signature;
    signature.type = int(reader.number(1));
    signature.publicKeyAlgorithm = int(reader.number(1));
    signature.hashAlgorithm = int(reader.number(1));
    const QByteArray hashedArea = reader.take(reader.number(2));
    // The position must be taken before reading on: with a hashed area of 14 octets it is 4 + 2 +
    // 14 = 20, exactly the octets that enter the digest.
    signature.hashed = body.left(reader.position());
    const QByteArray unhashedArea = reader.take(reader.number(2));
    signature.left16 = reader.take(2);
    // For other algorithms value stays empty, which problemOfPacket() reports as not being an RSA
    // signature.
    if (signature.publicKeyAlgorithm == RsaAny || signature.publicKeyAlgorithm == RsaSignOnly)
        signature.value = reader.mpi(maxModulusBits);
    if (reader.failed() || !readSubpackets(hashedArea, true, &signature)
        || !readSubpackets(unhashedArea, false, &signature)) {
        *error = QCoreApplication::translate("OpenPgpVerifier", "its signature packet is damaged");
        return std::nullopt;
    }
    return signature;
}

} // namespace OpenPgp
