// SPDX-License-Identifier: GPL-3.0-or-later
// File naming: whatever the title, the name is one path component of valid text, with no NUL,
// within the length limits and never empty; the working folder of a video holds no
// point, so it never passes for a finished file.
#include "core/download/file_naming.h"
#include "download_thread.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString title = fuzzUtf16(data, size);
    const QString sanitized = DownloadThread::sanitize_filename(title);
    FUZZ_REQUIRE(sanitized.toUcs4().size() <= 251); // 250 code points, and '_' after a device name

    const QString url = QStringLiteral("https://www.youtube.com/watch?v=") + title.left(20);
    // On its own, and sharing its title with another video (which appends the id).
    const QString alone = FileNaming::fileName(title, url);
    const QString shared = FileNaming::fileNames({{title, url}, {title, url + u'x'}}).at(1);
    for (const QString &name : {alone, shared}) {
        FUZZ_REQUIRE(!name.isEmpty());
        FUZZ_REQUIRE(!name.contains(u'/'));
        FUZZ_REQUIRE(!name.contains(u'\\'));
        FUZZ_REQUIRE(!name.contains(QChar(0)));
        FUZZ_REQUIRE(FileNaming::encodedSize(name) <= FileNaming::MAX_NAME_SIZE);
        FUZZ_REQUIRE(QString::fromUtf8(name.toUtf8()) == name);
    }
    FUZZ_REQUIRE(!FileNaming::workingFolderName(url).contains(u'.'));
    FUZZ_REQUIRE(!FileNaming::workingFolderName(url).contains(u'/'));
    return 0;
}
