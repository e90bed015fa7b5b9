// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/openpgp_verifier.h"

#include "core/engine/openpgp_armour.h"
#include "core/engine/openpgp_key_checks.h"
#include "core/engine/openpgp_packets.h"

using namespace OpenPgp;

// Loads a keyring once into a list of keys and then judges detached signatures against that list.
// Both inputs take the same path, from optional armour through binaryOf() to packets through
// packetsOf(), and the first step that fails supplies the message. A result of problem() without a
// value means success.
std::optional<OpenPgpVerifier> OpenPgpVerifier::fromKeyring(const QByteArray &keyring, QString *error)
{
    const std::optional<QByteArray> bytes = binaryOf(keyring, "PGP PUBLIC KEY BLOCK", error);
    if (!bytes)
        return std::nullopt;
    const std::optional<QList<Packet>> packets = packetsOf(*bytes, error);
    if (!packets)
        return std::nullopt;
    OpenPgpVerifier verifier;
    verifier.m_keys = keysOfKeyring(*packets);
    if (verifier.m_keys.isEmpty()) {
        *error = tr("it holds no OpenPGP version 4 key");
        return std::nullopt;
    }
    return verifier;
}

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
        // Each signature in the input has to pass; a single bad one rejects the whole.
        ++count;
        if (std::optional<QString> problem = problemOfPacket(m_keys, data, packet.body))
            return problem;
    }
    // Empty input, or input holding only marker packets, passes the loop without any check.
    if (count == 0)
        return tr("it holds no signature");
    return std::nullopt;
}
