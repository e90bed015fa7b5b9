// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/rsa_pkcs1_signature.h"

#include <windows.h>

#include <bcrypt.h>

namespace {

// Packs the key into a CNG public key blob, imports it and has CNG check the signature against the
// digest. Once the provider is open, failures only leave good false, so control still reaches the
// calls that release the key and the provider.
const wchar_t *cngHashName(QCryptographicHash::Algorithm algorithm)
{
    switch (algorithm) {
    case QCryptographicHash::Sha256:
        return BCRYPT_SHA256_ALGORITHM;
    case QCryptographicHash::Sha384:
        return BCRYPT_SHA384_ALGORITHM;
    case QCryptographicHash::Sha512:
        return BCRYPT_SHA512_ALGORITHM;
    default:
        return nullptr;
    }
}

} // namespace

bool RsaPkcs1Signature::verify(const QByteArray &modulus, const QByteArray &exponent,
    QCryptographicHash::Algorithm hashAlgorithm, const QByteArray &digest, const QByteArray &signature)
{
    const wchar_t *hashName = cngHashName(hashAlgorithm);
    if (!hashName)
        return false;
    // The blob is this header, then the exponent, then the modulus, both big-endian; the sizes in
    // the header tell CNG where each ends. A 256-byte modulus gives a BitLength of 2048.
    BCRYPT_RSAKEY_BLOB header {};
    header.Magic = BCRYPT_RSAPUBLIC_MAGIC;
    header.BitLength = ULONG(modulus.size() * 8);
    header.cbPublicExp = ULONG(exponent.size());
    header.cbModulus = ULONG(modulus.size());
    QByteArray blob(reinterpret_cast<const char *>(&header), sizeof header);
    blob += exponent;
    blob += modulus;

    BCRYPT_ALG_HANDLE provider = nullptr;
    if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&provider, BCRYPT_RSA_ALGORITHM, nullptr, 0)))
        return false;
    BCRYPT_KEY_HANDLE key = nullptr;
    bool good = false;
    if (BCRYPT_SUCCESS(BCryptImportKeyPair(provider, nullptr, BCRYPT_RSAPUBLIC_BLOB, &key,
            reinterpret_cast<PUCHAR>(blob.data()), ULONG(blob.size()), 0))) {
        BCRYPT_PKCS1_PADDING_INFO padding {hashName};
        // CNG's parameters are pointers to non-const bytes, so the const digest is copied first.
        QByteArray hash = digest;
        QByteArray value = paddedTo(signature, modulus.size());
        good = BCRYPT_SUCCESS(BCryptVerifySignature(key, &padding, reinterpret_cast<PUCHAR>(hash.data()),
            ULONG(hash.size()), reinterpret_cast<PUCHAR>(value.data()), ULONG(value.size()), BCRYPT_PAD_PKCS1));
        BCryptDestroyKey(key);
    }
    BCryptCloseAlgorithmProvider(provider, 0);
    return good;
}
