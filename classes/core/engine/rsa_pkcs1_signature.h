// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCryptographicHash>

// Checks an RSA PKCS#1 v1.5 signature over a digest with the platform's cryptography: OpenSSL's
// libcrypto on Linux, CNG on Windows. The key and the signature are big-endian numbers; the
// signature may be shorter than the modulus (OpenPGP drops leading zero bytes).
class RsaPkcs1Signature
{
public:
    // Only SHA-256, SHA-384 and SHA-512 are known; anything else is never good.
    static bool isGood(const QByteArray &modulus, const QByteArray &exponent,
        QCryptographicHash::Algorithm hashAlgorithm, const QByteArray &digest, const QByteArray &signature);

private:
    // The platform library's check, given a key without leading zero bytes.
    static bool verify(const QByteArray &modulus, const QByteArray &exponent,
        QCryptographicHash::Algorithm hashAlgorithm, const QByteArray &digest, const QByteArray &signature);
    static QByteArray paddedTo(const QByteArray &signature, qsizetype size);
};
