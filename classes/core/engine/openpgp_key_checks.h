// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/engine/openpgp_packets.h"
#include "core/engine/openpgp_verifier.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace OpenPgp {

// The keys of a keyring's packets as their own signatures describe them: certified, revoked,
// expiring, allowed to sign.
QList<OpenPgpVerifier::Key> keysOfKeyring(const QList<Packet> &packets);

// nullopt when the signature packet of body is a good signature of data by one of keys, else
// what is wrong with it.
std::optional<QString> problemOfPacket(
    const QList<OpenPgpVerifier::Key> &keys, const QByteArray &data, const QByteArray &body);

} // namespace OpenPgp
