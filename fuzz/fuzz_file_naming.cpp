// SPDX-License-Identifier: GPL-3.0-or-later
// File naming: whatever the title, the name is one path component of valid text within the
// length limit, and the output pattern is the directory, the name and yt-dlp's extension field.
#include "download_thread.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString title = fuzzUtf16(data, size);
    const QString name = DownloadThread::sanitize_filename(title);

    FUZZ_REQUIRE(!name.contains(u'/'));
    FUZZ_REQUIRE(!name.contains(u'\\'));
    FUZZ_REQUIRE(name.toUcs4().size() <= 251); // 250 code points, and '_' after a device name
    FUZZ_REQUIRE(QString::fromUtf8(name.toUtf8()) == name);

    const QString directory = QStringLiteral("/downloads/100%");
    const QString pattern = DownloadThread::output_pattern(directory, name);
    FUZZ_REQUIRE(pattern.startsWith(QStringLiteral("/downloads/100%%/")));
    FUZZ_REQUIRE(pattern.endsWith(QStringLiteral(".%(ext)s")));
    return 0;
}
