// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <optional>

// Checks detached OpenPGP signatures (RFC 4880) against the RSA keys of a keyring, without gpg:
// v4 signatures of binary documents made with SHA-256, SHA-384 or SHA-512 by a v4 RSA key or
// subkey that the keyring certifies for signing. Everything read is bounded by the input, which
// may be hostile.
class OpenPgpVerifier
{
    Q_DECLARE_TR_FUNCTIONS(OpenPgpVerifier)

public:
    struct Key
    {
        QByteArray fingerprint; // 20 bytes
        bool subkey = false;
        int algorithm = 0; // OpenPGP public-key algorithm number
        int bits = 0; // of the RSA modulus; 0 for other algorithms
        QByteArray modulus;
        QByteArray exponent;
        qint64 created = 0; // seconds since the epoch
        std::optional<qint64> expires; // from its newest self-signature; none when it never expires
        bool revoked = false;
        // Certified by its primary key (and, for a subkey, cross-certified), allowed to sign, RSA.
        bool canSign = false;

        QByteArray keyId() const { return fingerprint.right(8); }
    };

    // The keys of a binary keyring or of an ASCII-armoured public key block. nullopt, with error
    // set, when the keyring cannot be read or holds no key.
    static std::optional<OpenPgpVerifier> fromKeyring(const QByteArray &keyring, QString *error);

    const QList<Key> &keys() const { return m_keys; }

    // nullopt when every signature in signature (binary or armoured) is good for data, else what
    // is wrong with it.
    std::optional<QString> problem(const QByteArray &data, const QByteArray &signature) const;

private:
    QList<Key> m_keys;
};
