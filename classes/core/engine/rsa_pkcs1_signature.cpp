// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/rsa_pkcs1_signature.h"

namespace {

// Strips the key's numbers and refuses impossible sizes before the platform's verify runs, so that
// verify can take the modulus's byte count as the key's real length.
QByteArray withoutLeadingZeros(const QByteArray &number)
{
    qsizetype start = 0;
    while (start < number.size() && number.at(start) == '\0')
        ++start;
    return number.mid(start);
}

} // namespace

// The signature as long as the modulus, as both libraries expect.
QByteArray RsaPkcs1Signature::paddedTo(const QByteArray &signature, qsizetype size)
{
    if (signature.size() >= size)
        return signature;
    return QByteArray(size - signature.size(), '\0') + signature;
}

bool RsaPkcs1Signature::isGood(const QByteArray &modulus, const QByteArray &exponent,
    QCryptographicHash::Algorithm hashAlgorithm, const QByteArray &digest, const QByteArray &signature)
{
    const QByteArray n = withoutLeadingZeros(modulus);
    const QByteArray e = withoutLeadingZeros(exponent);
    // The size limit uses the stripped modulus: 257 bytes with a leading zero become 256, and a
    // 257-byte signature is then refused.
    if (n.isEmpty() || e.isEmpty() || signature.size() > n.size())
        return false;
    return verify(n, e, hashAlgorithm, digest, signature);
}
