// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/rsa_pkcs1_signature.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <memory>

namespace {

// Turns the raw modulus and exponent into an OpenSSL key and has EVP check the signature against a
// digest that was computed beforehand. verify picks the hash first, so an unknown algorithm fails
// before a key is built. Objects that OpenSSL allocates are held by owning pointers, which free
// them on each early return.
const EVP_MD *openSslHash(QCryptographicHash::Algorithm algorithm)
{
    switch (algorithm) {
    case QCryptographicHash::Sha256:
        return EVP_sha256();
    case QCryptographicHash::Sha384:
        return EVP_sha384();
    case QCryptographicHash::Sha512:
        return EVP_sha512();
    default:
        return nullptr;
    }
}

// The free function is a template argument, so the deleter has no function pointer to store.
template<typename T, void (*Free)(T *)> struct Deleter
{
    void operator()(T *pointer) const { Free(pointer); }
};
template<typename T, void (*Free)(T *)> using Owned = std::unique_ptr<T, Deleter<T, Free>>;

using OwnedNumber = Owned<BIGNUM, BN_free>;
using OwnedBuilder = Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>;
using OwnedParams = Owned<OSSL_PARAM, OSSL_PARAM_free>;
using OwnedContext = Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;
using OwnedKey = Owned<EVP_PKEY, EVP_PKEY_free>;

OwnedNumber number(const QByteArray &bytes)
{
    return OwnedNumber(
        BN_bin2bn(reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()), nullptr));
}

OwnedKey publicKey(const QByteArray &modulus, const QByteArray &exponent)
{
    const OwnedNumber n = number(modulus);
    const OwnedNumber e = number(exponent);
    const OwnedBuilder builder(OSSL_PARAM_BLD_new());
    if (!n || !e || !builder || !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get())
        || !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get()))
        return nullptr;
    // n and e must live until this call: the builder keeps only pointers to them and copies their
    // values here.
    const OwnedParams params(OSSL_PARAM_BLD_to_param(builder.get()));
    const OwnedContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY *key = nullptr;
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) <= 0
        || EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) <= 0)
        return nullptr;
    return OwnedKey(key);
}

} // namespace

bool RsaPkcs1Signature::verify(const QByteArray &modulus, const QByteArray &exponent,
    QCryptographicHash::Algorithm hashAlgorithm, const QByteArray &digest, const QByteArray &signature)
{
    const EVP_MD *hash = openSslHash(hashAlgorithm);
    const OwnedKey key = hash ? publicKey(modulus, exponent) : nullptr;
    if (!key)
        return false;
    const OwnedContext context(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    // With the hash named, OpenSSL also requires its identifier in the padded block.
    if (!context || EVP_PKEY_verify_init(context.get()) <= 0
        || EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0
        || EVP_PKEY_CTX_set_signature_md(context.get(), hash) <= 0)
        return false;
    // A 255-byte signature for a 256-byte modulus gets one zero byte in front.
    const QByteArray value = paddedTo(signature, modulus.size());
    // Only 1 means a match; a mismatch gives 0 and an error may give a negative number, which
    // would convert to true as a bool.
    return EVP_PKEY_verify(context.get(), reinterpret_cast<const unsigned char *>(value.constData()),
               size_t(value.size()), reinterpret_cast<const unsigned char *>(digest.constData()), size_t(digest.size()))
        == 1;
}
