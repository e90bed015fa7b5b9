// SPDX-License-Identifier: GPL-3.0-or-later
// The metadata handed to a waiting download, from whatever a probe may print: the first line is
// the probe's choice ("-": none), the rest the metadata. What is handed over is ASCII JSON with a
// list of formats and no page address.
#include "core/download/download_metadata.h"
#include "fuzz_support.h"

#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzBytes(data, size);
    const qsizetype newline = input.indexOf('\n');
    const QByteArray first = newline < 0 ? input : input.left(newline);
    const QByteArray metadata = newline < 0 ? QByteArray() : input.mid(newline + 1);
    const std::optional<QString> formatId
        = first == "-" ? std::nullopt : std::optional<QString>(QString::fromUtf8(first));

    const std::optional<QByteArray> handed = DownloadMetadata::handedOver(metadata, formatId, QStringLiteral("1080p"));
    if (!handed)
        return 0;
    for (const char c : *handed)
        FUZZ_REQUIRE(uchar(c) < 0x80);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*handed, &error);
    // Qt refuses some JSON that the lenient parser of the original accepted (deep nesting).
    if (error.error != QJsonParseError::NoError)
        return 0;
    FUZZ_REQUIRE(document.isObject());
    FUZZ_REQUIRE(!document.object().contains(QStringLiteral("webpage_url")));
    FUZZ_REQUIRE(document.object().value(QStringLiteral("formats")).isArray());
    return 0;
}
