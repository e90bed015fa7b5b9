// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/openpgp_verifier.h"

#include "core/engine/rsa_pkcs1_signature.h"

#include <QCryptographicHash>
#include <QDateTime>

#include <algorithm>
#include <bit>

namespace {

// Bounds for hostile input: a keyring or signature file is small, a packet count grows with it.
const qsizetype maxInputBytes = 4 * 1024 * 1024;
const qsizetype maxPackets = 4096;
const int maxModulusBits = 16384;
const int maxExponentBits = 64;
const int minModulusBits = 2048;

enum PacketTag {
    SignatureTag = 2,
    PublicKeyTag = 6,
    MarkerTag = 10,
    TrustTag = 12,
    UserIdTag = 13,
    PublicSubkeyTag = 14,
    UserAttributeTag = 17,
};

enum SignatureType {
    BinaryDocument = 0x00,
    GenericCertification = 0x10,
    PositiveCertification = 0x13,
    SubkeyBinding = 0x18,
    PrimaryKeyBinding = 0x19,
    DirectKey = 0x1F,
    KeyRevocation = 0x20,
    SubkeyRevocation = 0x28,
};

enum PublicKeyAlgorithm { RsaAny = 1, RsaEncryptOnly = 2, RsaSignOnly = 3 };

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

const int keyFlagSign = 0x02;

// Big-endian fields of a byte string. A read past the end marks the reader failed and yields
// zeros, so that a caller checks once after a group of reads.
class ByteReader
{
public:
    explicit ByteReader(const QByteArray &bytes)
        : m_bytes(bytes)
    { }

    bool failed() const { return m_failed; }
    bool atEnd() const { return m_position >= m_bytes.size(); }
    qsizetype position() const { return m_position; }

    quint32 number(int octets)
    {
        if (!has(octets))
            return 0;
        quint32 value = 0;
        for (int i = 0; i < octets; ++i)
            value = (value << 8) | quint8(m_bytes.at(m_position++));
        return value;
    }

    QByteArray take(qint64 count)
    {
        if (!has(count))
            return {};
        const QByteArray part = m_bytes.mid(m_position, qsizetype(count));
        m_position += qsizetype(count);
        return part;
    }

    // A multiprecision integer: a bit count, then the big-endian bytes.
    QByteArray mpi(int maxBits)
    {
        const int count = int(number(2));
        if (count > maxBits) {
            m_failed = true;
            return {};
        }
        return take((count + 7) / 8);
    }

private:
    bool has(qint64 count)
    {
        if (count < 0 || count > m_bytes.size() - m_position) {
            m_failed = true;
            m_position = m_bytes.size();
            return false;
        }
        return true;
    }

    QByteArray m_bytes;
    qsizetype m_position = 0;
    bool m_failed = false;
};

QByteArray bigEndian(quint32 value, int octets)
{
    QByteArray bytes(octets, '\0');
    for (int i = octets - 1; i >= 0; --i, value >>= 8)
        bytes[i] = char(value & 0xFF);
    return bytes;
}

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// ---- ASCII armour ----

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

// ---- packets ----

struct Packet
{
    int tag = 0;
    QByteArray body;
};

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
        if (reader.failed() || packet.tag == 0) {
            *error = QCoreApplication::translate("OpenPgpVerifier", "it has a damaged or cut short packet");
            return std::nullopt;
        }
        packets.append(packet);
    }
    return packets;
}

// ---- keys ----

struct KeyPacket
{
    QByteArray body;
    QByteArray fingerprint;
    int algorithm = 0;
    qint64 created = 0;
    QByteArray modulus;
    QByteArray exponent;
    int bits = 0;

    bool isRsa() const { return !modulus.isEmpty(); }
    // The form in which a key enters the hash of a signature over it.
    QByteArray hashForm() const { return '\x99' + bigEndian(quint32(body.size()), 2) + body; }
};

// A v4 public key or subkey; nullopt for other versions and damaged packets, which are skipped.
std::optional<KeyPacket> keyPacketOf(const QByteArray &body)
{
    ByteReader reader(body);
    if (body.size() > 0xFFFF || reader.number(1) != 4)
        return std::nullopt;
    KeyPacket key;
    key.body = body;
    key.created = reader.number(4);
    key.algorithm = int(reader.number(1));
    if (key.algorithm == RsaAny || key.algorithm == RsaEncryptOnly || key.algorithm == RsaSignOnly) {
        key.modulus = reader.mpi(maxModulusBits);
        key.exponent = reader.mpi(maxExponentBits);
        if (reader.failed() || key.modulus.isEmpty() || key.exponent.isEmpty() || key.modulus.at(0) == '\0')
            return std::nullopt;
        key.bits = int(key.modulus.size() - 1) * 8 + std::bit_width(quint8(key.modulus.at(0)));
    }
    if (reader.failed())
        return std::nullopt;
    key.fingerprint = QCryptographicHash::hash(key.hashForm(), QCryptographicHash::Sha1);
    return key;
}

// ---- signatures ----

struct SignaturePacket
{
    int type = 0;
    int publicKeyAlgorithm = 0;
    int hashAlgorithm = 0;
    QByteArray hashed; // version up to the end of the hashed subpackets
    QByteArray left16;
    QByteArray value; // the RSA signature
    std::optional<qint64> created;
    qint64 expiresAfter = 0; // 0: never
    qint64 keyExpiresAfter = 0; // 0: never
    std::optional<int> keyFlags;
    QByteArray issuerKeyId;
    QByteArray issuerFingerprint;
    QByteArray embedded;
    bool unknownCritical = false;

    bool names(const QByteArray &fingerprint) const
    {
        if (!issuerFingerprint.isEmpty())
            return issuerFingerprint == fingerprint;
        return issuerKeyId.isEmpty() || issuerKeyId == fingerprint.right(8);
    }
};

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
        const quint32 first = reader.number(1);
        qint64 length = first;
        if (first >= 255)
            length = reader.number(4);
        else if (first >= 192)
            length = (qint64(first - 192) << 8) + reader.number(1) + 192;
        const QByteArray subpacket = reader.take(length);
        if (reader.failed() || subpacket.isEmpty())
            return false;
        const int type = quint8(subpacket.at(0)) & 0x7F;
        const bool critical = quint8(subpacket.at(0)) & 0x80;
        const QByteArray content = subpacket.mid(1);
        ByteReader field(content);
        const auto seconds
            = [&] { return content.size() == 4 ? std::optional<qint64>(field.number(4)) : std::nullopt; };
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
    signature.hashed = body.left(reader.position());
    const QByteArray unhashedArea = reader.take(reader.number(2));
    signature.left16 = reader.take(2);
    if (signature.publicKeyAlgorithm == RsaAny || signature.publicKeyAlgorithm == RsaSignOnly)
        signature.value = reader.mpi(maxModulusBits);
    if (reader.failed() || !readSubpackets(hashedArea, true, &signature)
        || !readSubpackets(unhashedArea, false, &signature)) {
        *error = QCoreApplication::translate("OpenPgpVerifier", "its signature packet is damaged");
        return std::nullopt;
    }
    return signature;
}

std::optional<QCryptographicHash::Algorithm> acceptedHash(int algorithm)
{
    switch (algorithm) {
    case 8:
        return QCryptographicHash::Sha256;
    case 9:
        return QCryptographicHash::Sha384;
    case 10:
        return QCryptographicHash::Sha512;
    default:
        return std::nullopt;
    }
}

QString hashName(int algorithm)
{
    switch (algorithm) {
    case 1:
        return QStringLiteral("MD5");
    case 2:
        return QStringLiteral("SHA-1");
    case 3:
        return QStringLiteral("RIPEMD-160");
    case 11:
        return QStringLiteral("SHA-224");
    default:
        return QCoreApplication::translate("OpenPgpVerifier", "hash algorithm %1").arg(algorithm);
    }
}

// The hash of a v4 signature: what it signs, then its hashed part and the trailer.
QByteArray digestOf(
    const SignaturePacket &signature, QCryptographicHash::Algorithm algorithm, const QList<QByteArray> &signedParts)
{
    QCryptographicHash hash(algorithm);
    for (const QByteArray &part : signedParts)
        hash.addData(part);
    hash.addData(signature.hashed);
    hash.addData(QByteArray("\x04\xFF", 2) + bigEndian(quint32(signature.hashed.size()), 4));
    return hash.result();
}

bool isMadeBy(const SignaturePacket &signature, const KeyPacket &key, const QList<QByteArray> &signedParts)
{
    const auto algorithm = acceptedHash(signature.hashAlgorithm);
    if (!algorithm || !key.isRsa() || signature.value.isEmpty())
        return false;
    const QByteArray digest = digestOf(signature, *algorithm, signedParts);
    if (!digest.startsWith(signature.left16))
        return false;
    return RsaPkcs1Signature::isGood(key.modulus, key.exponent, *algorithm, digest, signature.value);
}

// ---- the keyring ----

struct CertifiedPacket
{
    QByteArray hashForm;
    QList<SignaturePacket> signatures;
};

struct SubkeyBlock
{
    KeyPacket key;
    QList<SignaturePacket> signatures;
};

// A primary key with what follows it up to the next one.
struct KeyBlock
{
    KeyPacket primary;
    QList<SignaturePacket> direct;
    QList<CertifiedPacket> userIds;
    QList<SubkeyBlock> subkeys;
};

QList<KeyBlock> keyBlocksOf(const QList<Packet> &packets)
{
    QList<KeyBlock> blocks;
    bool skipping = true; // inside the block of a key that is not read
    QList<SignaturePacket> *signatures = nullptr;
    for (const Packet &packet : packets) {
        if (packet.tag == PublicKeyTag) {
            const std::optional<KeyPacket> key = keyPacketOf(packet.body);
            skipping = !key;
            if (key) {
                blocks.append(KeyBlock {*key, {}, {}, {}});
                signatures = &blocks.last().direct;
            }
            continue;
        }
        if (skipping)
            continue;
        KeyBlock &block = blocks.last();
        if (packet.tag == UserIdTag || packet.tag == UserAttributeTag) {
            const char prefix = packet.tag == UserIdTag ? '\xB4' : '\xD1';
            block.userIds.append({prefix + bigEndian(quint32(packet.body.size()), 4) + packet.body, {}});
            signatures = &block.userIds.last().signatures;
        } else if (packet.tag == PublicSubkeyTag) {
            const std::optional<KeyPacket> key = keyPacketOf(packet.body);
            if (key) {
                block.subkeys.append({*key, {}});
                signatures = &block.subkeys.last().signatures;
            } else {
                signatures = nullptr;
            }
        } else if (packet.tag == SignatureTag && signatures) {
            QString ignored;
            if (const auto signature = signatureOf(packet.body, &ignored))
                signatures->append(*signature);
        }
    }
    return blocks;
}

// The newest of the signatures that pass the check.
template<typename Check>
const SignaturePacket *newestOf(
    const QList<SignaturePacket> &signatures, const Check &check, const SignaturePacket *newest = nullptr)
{
    for (const SignaturePacket &signature : signatures) {
        if (signature.created && !signature.unknownCritical && (!newest || *signature.created > *newest->created)
            && check(signature))
            newest = &signature;
    }
    return newest;
}

std::optional<qint64> expiryOf(const KeyPacket &key, const SignaturePacket &selfSignature)
{
    if (selfSignature.keyExpiresAfter == 0)
        return std::nullopt;
    return key.created + selfSignature.keyExpiresAfter;
}

bool allowsSigning(const KeyPacket &key, const SignaturePacket &selfSignature)
{
    return key.isRsa() && key.algorithm != RsaEncryptOnly && key.bits >= minModulusBits
        && (!selfSignature.keyFlags || (*selfSignature.keyFlags & keyFlagSign));
}

OpenPgpVerifier::Key keyOf(const KeyPacket &packet, bool subkey)
{
    OpenPgpVerifier::Key key;
    key.fingerprint = packet.fingerprint;
    key.subkey = subkey;
    key.algorithm = packet.algorithm;
    key.bits = packet.bits;
    key.modulus = packet.modulus;
    key.exponent = packet.exponent;
    key.created = packet.created;
    return key;
}

bool isRevokedBy(
    const QList<SignaturePacket> &signatures, int type, const KeyPacket &primary, const QList<QByteArray> &signedParts)
{
    return std::any_of(signatures.begin(), signatures.end(), [&](const SignaturePacket &signature) {
        return signature.type == type && signature.names(primary.fingerprint)
            && isMadeBy(signature, primary, signedParts);
    });
}

// The keys of a block as its own signatures describe them. A key counts only when the primary key
// certified it: itself through a user id or a direct signature, a subkey through a binding that
// the subkey signed back when it may sign.
QList<OpenPgpVerifier::Key> keysOf(const KeyBlock &block)
{
    const KeyPacket &primary = block.primary;
    const QByteArray primaryForm = primary.hashForm();
    const auto selfSigned = [&](const QList<QByteArray> &parts, int lowType, int highType) {
        return [&, parts, lowType, highType](const SignaturePacket &signature) {
            return signature.type >= lowType && signature.type <= highType && signature.names(primary.fingerprint)
                && isMadeBy(signature, primary, parts);
        };
    };
    const SignaturePacket *newest = newestOf(block.direct, selfSigned({primaryForm}, DirectKey, DirectKey));
    for (const CertifiedPacket &userId : block.userIds)
        newest = newestOf(userId.signatures,
            selfSigned({primaryForm, userId.hashForm}, GenericCertification, PositiveCertification), newest);
    QList<OpenPgpVerifier::Key> keys;
    OpenPgpVerifier::Key key = keyOf(primary, false);
    if (!newest) {
        keys.append(key);
        for (const SubkeyBlock &subkey : block.subkeys)
            keys.append(keyOf(subkey.key, true));
        return keys;
    }
    key.revoked = isRevokedBy(block.direct, KeyRevocation, primary, {primaryForm});
    key.expires = expiryOf(primary, *newest);
    key.canSign = allowsSigning(primary, *newest);
    keys.append(key);

    for (const SubkeyBlock &subkey : block.subkeys) {
        const QList<QByteArray> parts {primaryForm, subkey.key.hashForm()};
        OpenPgpVerifier::Key sub = keyOf(subkey.key, true);
        const SignaturePacket *binding = newestOf(subkey.signatures, selfSigned(parts, SubkeyBinding, SubkeyBinding));
        if (binding) {
            sub.revoked = key.revoked || isRevokedBy(subkey.signatures, SubkeyRevocation, primary, parts);
            sub.expires = expiryOf(subkey.key, *binding);
            if (key.expires)
                sub.expires = std::min(sub.expires.value_or(*key.expires), *key.expires);
            QString ignored;
            const std::optional<SignaturePacket> back = signatureOf(binding->embedded, &ignored);
            sub.canSign = allowsSigning(subkey.key, *binding) && back && back->type == PrimaryKeyBinding
                && isMadeBy(*back, subkey.key, parts);
        }
        keys.append(sub);
    }
    return keys;
}

} // namespace

std::optional<OpenPgpVerifier> OpenPgpVerifier::fromKeyring(const QByteArray &keyring, QString *error)
{
    const std::optional<QByteArray> bytes = binaryOf(keyring, "PGP PUBLIC KEY BLOCK", error);
    if (!bytes)
        return std::nullopt;
    const std::optional<QList<Packet>> packets = packetsOf(*bytes, error);
    if (!packets)
        return std::nullopt;
    OpenPgpVerifier verifier;
    for (const KeyBlock &block : keyBlocksOf(*packets))
        verifier.m_keys += keysOf(block);
    if (verifier.m_keys.isEmpty()) {
        *error = tr("it holds no OpenPGP version 4 key");
        return std::nullopt;
    }
    return verifier;
}

namespace {

std::optional<QString> problemOfPacket(
    const QList<OpenPgpVerifier::Key> &keys, const QByteArray &data, const QByteArray &body)
{
    QString error;
    const std::optional<SignaturePacket> signature = signatureOf(body, &error);
    if (!signature)
        return error;
    if (signature->type != BinaryDocument)
        return QCoreApplication::translate("OpenPgpVerifier", "it is not a signature of a binary document");
    if (!acceptedHash(signature->hashAlgorithm))
        return QCoreApplication::translate("OpenPgpVerifier", "it was made with %1, which is not accepted")
            .arg(hashName(signature->hashAlgorithm));
    if (signature->value.isEmpty())
        return QCoreApplication::translate("OpenPgpVerifier", "it was not made with an RSA key");
    if (!signature->created)
        return QCoreApplication::translate("OpenPgpVerifier", "it has no creation time");
    if (signature->unknownCritical)
        return QCoreApplication::translate("OpenPgpVerifier", "it has a critical subpacket that is not understood");
    if (signature->expiresAfter != 0
        && *signature->created + signature->expiresAfter <= QDateTime::currentSecsSinceEpoch())
        return QCoreApplication::translate("OpenPgpVerifier", "it has expired");
    if (signature->issuerKeyId.isEmpty() && signature->issuerFingerprint.isEmpty())
        return QCoreApplication::translate("OpenPgpVerifier", "it does not name the key that made it");
    std::optional<QString> problem
        = QCoreApplication::translate("OpenPgpVerifier", "it was made by a key that is not in the keyring");
    for (const OpenPgpVerifier::Key &key : keys) {
        if (!signature->names(key.fingerprint))
            continue;
        const QString id = hex(key.keyId());
        if (!key.canSign)
            problem = QCoreApplication::translate("OpenPgpVerifier", "the key %1 is not certified for signing").arg(id);
        else if (key.revoked)
            problem = QCoreApplication::translate("OpenPgpVerifier", "the key %1 is revoked").arg(id);
        else if (*signature->created < key.created)
            problem = QCoreApplication::translate("OpenPgpVerifier", "it is older than the key %1").arg(id);
        else if (key.expires && *signature->created >= *key.expires)
            problem = QCoreApplication::translate("OpenPgpVerifier", "it was made after the key %1 expired").arg(id);
        else {
            KeyPacket packet;
            packet.modulus = key.modulus;
            packet.exponent = key.exponent;
            if (isMadeBy(*signature, packet, {data}))
                return std::nullopt;
            problem = QCoreApplication::translate("OpenPgpVerifier", "it does not match the data");
        }
    }
    return problem;
}

} // namespace

std::optional<QString> OpenPgpVerifier::problem(const QByteArray &data, const QByteArray &signature) const
{
    QString error;
    const std::optional<QByteArray> bytes = binaryOf(signature, "PGP SIGNATURE", &error);
    if (!bytes)
        return error;
    const std::optional<QList<Packet>> packets = packetsOf(*bytes, &error);
    if (!packets)
        return error;
    int count = 0;
    for (const Packet &packet : *packets) {
        if (packet.tag == MarkerTag)
            continue;
        if (packet.tag != SignatureTag)
            return tr("it holds something other than signatures");
        ++count;
        if (std::optional<QString> problem = problemOfPacket(m_keys, data, packet.body))
            return problem;
    }
    if (count == 0)
        return tr("it holds no signature");
    return std::nullopt;
}
