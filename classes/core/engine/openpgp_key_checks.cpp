// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/openpgp_key_checks.h"

#include "core/engine/openpgp_bytes.h"
#include "core/engine/rsa_pkcs1_signature.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>

#include <algorithm>

namespace OpenPgp {

namespace {

// Smaller RSA keys are no longer trusted to sign.
const int minModulusBits = 2048;

// A flags octet of 0x03 contains this bit and permits signing; 0x0C does not.
const int keyFlagSign = 0x02;

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// A number without a case here makes isMadeBy() fail, so self-signatures, bindings and document
// signatures alike need one of these three hashes.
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
    // The length counts the hashed part alone, without this trailer: 20 octets give 04 FF 00 00 00
    // 14.
    hash.addData(QByteArray("\x04\xFF", 2) + bigEndian(quint32(signature.hashed.size()), 4));
    return hash.result();
}

bool isMadeBy(const SignaturePacket &signature, const KeyPacket &key, const QList<QByteArray> &signedParts)
{
    const auto algorithm = acceptedHash(signature.hashAlgorithm);
    if (!algorithm || !key.isRsa() || signature.value.isEmpty())
        return false;
    const QByteArray digest = digestOf(signature, *algorithm, signedParts);
    // The packet carries the first two digest octets in the clear, so a mismatch here spares the
    // RSA operation.
    if (!digest.startsWith(signature.left16))
        return false;
    return RsaPkcs1Signature::isGood(key.modulus, key.exponent, *algorithm, digest, signature.value);
}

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

// Groups the flat packet sequence by position: a signature belongs to the key, user id or subkey
// most recently seen, which the signatures pointer tracks.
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
                // This points into a list element, and an append may move the elements, so it is
                // set again after each one.
                signatures = &blocks.last().direct;
            }
            continue;
        }
        // Also true before the first readable primary key, which keeps blocks.last() below from
        // being called on an empty list.
        if (skipping)
            continue;
        KeyBlock &block = blocks.last();
        if (packet.tag == UserIdTag || packet.tag == UserAttributeTag) {
            const char prefix = packet.tag == UserIdTag ? '\xB4' : '\xD1';
            // A user id of 5 octets is hashed as B4 00 00 00 05 followed by the body; an attribute
            // starts with D1 instead.
            block.userIds.append({prefix + bigEndian(quint32(packet.body.size()), 4) + packet.body, {}});
            signatures = &block.userIds.last().signatures;
        } else if (packet.tag == PublicSubkeyTag) {
            const std::optional<KeyPacket> key = keyPacketOf(packet.body);
            if (key) {
                block.subkeys.append({*key, {}});
                signatures = &block.subkeys.last().signatures;
            } else {
                // Signatures after an unreadable subkey are dropped; otherwise they would be filed
                // under the previous user id or subkey.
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
    // The cheap tests come first because check may run RSA. The comparison is strict, so of two
    // signatures with the same time the one found first stays. Passing an earlier result as newest
    // extends the search over several lists.
    for (const SignaturePacket &signature : signatures) {
        if (signature.created && !signature.unknownCritical && (!newest || *signature.created > *newest->created)
            && check(signature))
            newest = &signature;
    }
    return newest;
}

// In seconds since the epoch: created 1000 with keyExpiresAfter 500 gives 1500. Both come from
// 32-bit fields and are held in qint64, so the sum cannot overflow.
std::optional<qint64> expiryOf(const KeyPacket &key, const SignaturePacket &selfSignature)
{
    if (selfSignature.keyExpiresAfter == 0)
        return std::nullopt;
    return key.created + selfSignature.keyExpiresAfter;
}

// Absent flags count as permission, while flags that are present must include the signing bit.
bool allowsSigning(const KeyPacket &key, const SignaturePacket &selfSignature)
{
    return key.isRsa() && key.algorithm != RsaEncryptOnly && key.bits >= minModulusBits
        && (!selfSignature.keyFlags || (*selfSignature.keyFlags & keyFlagSign));
}

// Copies what the key packet itself states. Revocation, expiry and canSign depend on signatures
// and are filled in by keysOf().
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

// Creation times play no part, so a self-signature made after the revocation does not lift it. The
// revocation must come from the primary key, also when it concerns a subkey.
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
    // Builds a check for newestOf(): a type within the range, made by the primary key over the
    // given parts. The inner lambda copies its arguments because they are gone once the outer call
    // has returned.
    const auto selfSigned = [&](const QList<QByteArray> &parts, int lowType, int highType) {
        return [&, parts, lowType, highType](const SignaturePacket &signature) {
            return signature.type >= lowType && signature.type <= highType && signature.names(primary.fingerprint)
                && isMadeBy(signature, primary, parts);
        };
    };
    const SignaturePacket *newest = newestOf(block.direct, selfSigned({primaryForm}, DirectKey, DirectKey));
    // The search carries on from the direct signatures through each user id, so the single newest
    // self-signature decides the flags and expiry of the primary key.
    for (const CertifiedPacket &userId : block.userIds)
        newest = newestOf(userId.signatures,
            selfSigned({primaryForm, userId.hashForm}, GenericCertification, PositiveCertification), newest);
    QList<OpenPgpVerifier::Key> keys;
    OpenPgpVerifier::Key key = keyOf(primary, false);
    // Without a valid self-signature the keys are still listed, with the packet's own fields only,
    // so that problemOfPacket() finds them by name and does not report them as absent from the
    // keyring.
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
            // A subkey does not outlive its primary key: if that ends at 2000, a subkey ending at
            // 2500 or without an end gets 2000, and one ending at 1500 keeps 1500.
            if (key.expires)
                sub.expires = std::min(sub.expires.value_or(*key.expires), *key.expires);
            QString ignored;
            // An empty embedded field reads as version 0, so back is nullopt and the subkey cannot
            // sign.
            const std::optional<SignaturePacket> back = signatureOf(binding->embedded, &ignored);
            // The subkey must have signed the same two key forms as the binding, which shows that
            // its holder agreed to belong to this primary key. The binding alone would let a
            // primary key claim someone else's signing subkey.
            sub.canSign = allowsSigning(subkey.key, *binding) && back && back->type == PrimaryKeyBinding
                && isMadeBy(*back, subkey.key, parts);
        }
        keys.append(sub);
    }
    return keys;
}

} // namespace

QList<OpenPgpVerifier::Key> keysOfKeyring(const QList<Packet> &packets)
{
    QList<OpenPgpVerifier::Key> keys;
    for (const KeyBlock &block : keyBlocksOf(packets))
        keys += keysOf(block);
    return keys;
}

std::optional<QString> problemOfPacket(
    const QList<OpenPgpVerifier::Key> &keys, const QByteArray &data, const QByteArray &body)
{
    QString error;
    const std::optional<SignaturePacket> signature = signatureOf(body, &error);
    if (!signature)
        return error;
    if (signature->type != BinaryDocument)
        return QCoreApplication::translate("OpenPgpVerifier", "it is not a signature of a binary document");
    // Tested ahead of isMadeBy(), which would also refuse the hash but could not say why.
    if (!acceptedHash(signature->hashAlgorithm))
        return QCoreApplication::translate("OpenPgpVerifier", "it was made with %1, which is not accepted")
            .arg(hashName(signature->hashAlgorithm));
    if (signature->value.isEmpty())
        return QCoreApplication::translate("OpenPgpVerifier", "it was not made with an RSA key");
    if (!signature->created)
        return QCoreApplication::translate("OpenPgpVerifier", "it has no creation time");
    if (signature->unknownCritical)
        return QCoreApplication::translate("OpenPgpVerifier", "it has a critical subpacket that is not understood");
    // The end second itself counts as expired: created 1000 with expiresAfter 500 is refused from
    // 1500 on.
    if (signature->expiresAfter != 0
        && *signature->created + signature->expiresAfter <= QDateTime::currentSecsSinceEpoch())
        return QCoreApplication::translate("OpenPgpVerifier", "it has expired");
    // names() is true for a signature without an issuer. That lets such self-signatures be tried
    // in a keyring, but here it would match every key.
    if (signature->issuerKeyId.isEmpty() && signature->issuerFingerprint.isEmpty())
        return QCoreApplication::translate("OpenPgpVerifier", "it does not name the key that made it");
    std::optional<QString> problem
        = QCoreApplication::translate("OpenPgpVerifier", "it was made by a key that is not in the keyring");
    // Several entries can match, for instance two copies of one key, so a failure only records its
    // reason and the loop goes on. One entry that verifies is enough; otherwise the reason from
    // the last match is returned.
    for (const OpenPgpVerifier::Key &key : keys) {
        if (!signature->names(key.fingerprint))
            continue;
        const QString id = hex(key.keyId());
        // Revocation counts whatever the age of the signature. Expiry is compared with the
        // signature's creation time and not with the present, so a signature made before the key
        // expired stays good.
        if (!key.canSign)
            problem = QCoreApplication::translate("OpenPgpVerifier", "the key %1 is not certified for signing").arg(id);
        else if (key.revoked)
            problem = QCoreApplication::translate("OpenPgpVerifier", "the key %1 is revoked").arg(id);
        else if (*signature->created < key.created)
            problem = QCoreApplication::translate("OpenPgpVerifier", "it is older than the key %1").arg(id);
        else if (key.expires && *signature->created >= *key.expires)
            problem = QCoreApplication::translate("OpenPgpVerifier", "it was made after the key %1 expired").arg(id);
        else {
            // isMadeBy() uses only the modulus and exponent of a key, so the other fields can keep
            // their defaults.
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

} // namespace OpenPgp
