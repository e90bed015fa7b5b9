// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The packets of OpenPGP keyrings and signatures (RFC 4880) as far as the verifier reads them.
namespace OpenPgp {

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

struct Packet
{
    int tag = 0;
    QByteArray body;
};

// The packets of binary OpenPGP data; nullopt, with error set, when it is not made of whole packets.
std::optional<QList<Packet>> packetsOf(const QByteArray &bytes, QString *error);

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
    QByteArray hashForm() const;
};

// A v4 public key or subkey; nullopt for other versions and damaged packets, which are skipped.
std::optional<KeyPacket> keyPacketOf(const QByteArray &body);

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

    // Whether the issuer it names (when it names one) is the key of this fingerprint.
    bool names(const QByteArray &fingerprint) const;
};

// A v4 signature; nullopt, with error set, for other versions and damaged packets.
std::optional<SignaturePacket> signatureOf(const QByteArray &body, QString *error);

} // namespace OpenPgp
