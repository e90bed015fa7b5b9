// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace OpenPgp {

// The binary packets of a keyring or signature file that may be ASCII-armoured; when it is, the
// bytes of its first block of the given kind ("PGP SIGNATURE", ...) after the radix-64 decoding
// and the CRC-24 check. nullopt, with error set, when the input is too large or the block damaged.
std::optional<QByteArray> binaryOf(const QByteArray &input, const QByteArray &kind, QString *error);

} // namespace OpenPgp
