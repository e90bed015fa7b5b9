// SPDX-License-Identifier: GPL-3.0-or-later
// File naming: whatever the title, the name is one path component of valid text, with no control
// character, within the length limits of both platforms' rules and never empty; on Windows it
// neither ends in a point or a space nor begins with a device name; the working folder of a video
// holds no point, so it never passes for a finished file.
#include "core/download/file_naming.h"
#include "download_thread.h"
#include "fuzz_support.h"

namespace {

bool hasControl(const QString &name)
{
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            return true;
    }
    return false;
}

bool beginsWithDeviceName(const QString &name)
{
    const QString stem = name.left(name.indexOf(u'.')).toUpper();
    static const QStringList reserved {
        QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL")};
    if (reserved.contains(stem))
        return true;
    return stem.size() == 4 && (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT")))
        && stem.at(3) >= u'1' && stem.at(3) <= u'9';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString title = fuzzUtf16(data, size);
    const QString sanitized = DownloadThread::sanitize_filename(title);
    FUZZ_REQUIRE(sanitized.toUcs4().size() <= 251); // 250 code points, and '_' after a device name

    const QString url = QStringLiteral("https://www.youtube.com/watch?v=") + title.left(20);
    for (const NamePlatform platform : {NamePlatform::Windows, NamePlatform::Other}) {
        // On its own, and sharing its title with another video (which appends the id).
        const QString alone = FileNaming::fileName(title, url, platform);
        const QString shared = FileNaming::fileNames({{title, url}, {title, url + u'x'}}, platform).at(1);
        for (const QString &name : {alone, shared}) {
            FUZZ_REQUIRE(!name.isEmpty());
            FUZZ_REQUIRE(!name.contains(u'/'));
            FUZZ_REQUIRE(!name.contains(u'\\'));
            FUZZ_REQUIRE(!hasControl(name));
            FUZZ_REQUIRE(FileNaming::encodedSize(name, platform) <= FileNaming::MAX_NAME_SIZE);
            FUZZ_REQUIRE(QString::fromUtf8(name.toUtf8()) == name);
            if (platform == NamePlatform::Windows) {
                FUZZ_REQUIRE(!name.endsWith(u'.') && !name.endsWith(u' '));
                FUZZ_REQUIRE(!beginsWithDeviceName(name));
            }
        }
    }
    FUZZ_REQUIRE(!FileNaming::workingFolderName(url).contains(u'.'));
    FUZZ_REQUIRE(!FileNaming::workingFolderName(url).contains(u'/'));
    return 0;
}
