// SPDX-License-Identifier: GPL-3.0-or-later
// The OpenPGP keyring and signature reader. The input is a keyring and a signature: two bytes
// giving the keyring's length, the keyring, then the signature. Nothing may crash, every key read
// is whole, and no signature is ever good for data that nobody signed.
#include "core/engine/openpgp_verifier.h"
#include "fuzz_support.h"

#include <QFile>

// The shipped key is in the core library's resources, which nothing here has registered yet.
static void registerShippedKey()
{
    Q_INIT_RESOURCE(engine_keys);
}

namespace {

const QByteArray UNSIGNED_DATA = QByteArrayLiteral("data that no key in the corpus signed\n");

const OpenPgpVerifier &releaseKey()
{
    static const OpenPgpVerifier verifier = [] {
        registerShippedKey();
        QFile file(QStringLiteral(":/keys/yt-dlp-release-signing-key.gpg"));
        FUZZ_REQUIRE(file.open(QIODevice::ReadOnly));
        QString error;
        const std::optional<OpenPgpVerifier> read = OpenPgpVerifier::fromKeyring(file.readAll(), &error);
        FUZZ_REQUIRE(read && read->keys().size() == 1 && read->keys().constFirst().canSign);
        return *read;
    }();
    return verifier;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzBytes(data, size);
    const qsizetype keyringSize = size >= 2 ? qsizetype((data[0] << 8) | data[1]) : 0;
    const QByteArray keyring = input.mid(2, keyringSize);
    const QByteArray signature = input.mid(2 + keyring.size());

    QString error;
    const std::optional<OpenPgpVerifier> verifier = OpenPgpVerifier::fromKeyring(keyring, &error);
    FUZZ_REQUIRE(verifier.has_value() == error.isEmpty());
    if (verifier) {
        FUZZ_REQUIRE(!verifier->keys().isEmpty());
        for (const OpenPgpVerifier::Key &key : verifier->keys()) {
            FUZZ_REQUIRE(key.fingerprint.size() == 20);
            if (key.canSign)
                FUZZ_REQUIRE(key.bits >= 2048 && !key.modulus.isEmpty() && !key.exponent.isEmpty());
        }
        const std::optional<QString> problem = verifier->problem(UNSIGNED_DATA, signature);
        FUZZ_REQUIRE(problem && !problem->isEmpty());
    }
    FUZZ_REQUIRE(releaseKey().problem(UNSIGNED_DATA, signature).has_value());
    FUZZ_REQUIRE(releaseKey().problem(UNSIGNED_DATA, input).has_value());
    return 0;
}
