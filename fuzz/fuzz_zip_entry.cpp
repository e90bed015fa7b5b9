// SPDX-License-Identifier: GPL-3.0-or-later
// The zip reader that unpacks deno from its release archive: any input is either unpacked within
// the size limit or refused with a reason, never read beyond its end, never unpacked beyond the
// limit.
#include "core/engine/zip_entry_reader.h"
#include "fuzz_support.h"

#include <QBuffer>

namespace {

const qint64 LIMIT = 1024 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray input = fuzzBytes(data, size);
    QBuffer zip(&input);
    zip.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const std::optional<QString> refused = ZipEntryReader::extract(zip, QStringLiteral("deno"), out, LIMIT);
    FUZZ_REQUIRE(out.size() <= LIMIT);
    if (refused)
        FUZZ_REQUIRE(!refused->isEmpty());
    return 0;
}
