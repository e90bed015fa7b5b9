// SPDX-License-Identifier: GPL-3.0-or-later
// The download history's file and yt-dlp's download archive, as read from disk: whatever the
// bytes, what is read is written so that it reads back the same, with nothing damaged.
#include "core/history/download_archive.h"
#include "core/history/history_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzBytes(data, size);

    const HistoryFile::Parsed parsed = HistoryFile::parse(input);
    const QByteArray written = HistoryFile::serialize(parsed.entries);
    FUZZ_REQUIRE(written.count('\n') == parsed.entries.size()); // one line per entry
    const HistoryFile::Parsed reread = HistoryFile::parse(written);
    FUZZ_REQUIRE(reread.damagedLines == 0);
    FUZZ_REQUIRE(reread.entries == parsed.entries);
    FUZZ_REQUIRE(HistoryFile::serialize(reread.entries) == written);

    const DownloadArchive::Parsed archive = DownloadArchive::parse(input);
    for (const QString &id : archive.ids)
        FUZZ_REQUIRE(DownloadArchive::isVideoId(id));
    const DownloadArchive::Parsed again = DownloadArchive::parse(DownloadArchive::format(archive.ids));
    FUZZ_REQUIRE(again.ids == archive.ids);
    FUZZ_REQUIRE(again.skipped == 0);
    return 0;
}
