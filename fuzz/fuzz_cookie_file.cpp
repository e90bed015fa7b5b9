// SPDX-License-Identifier: GPL-3.0-or-later
// The cookie file reader and writer: whatever is read is written, the written file reads back as
// the same cookies and is written the same again, and no diagnostic holds text of the file.
#include "core/account/cookie_file.h"
#include "core/account/cookie_jar.h"
#include "core/account/cookie_redaction.h"
#include "fuzz_support.h"

#include <QRegularExpression>

namespace {

const qint64 NOW = 1'800'000'000;
const QString PATH = QStringLiteral("/fuzz/cookies.txt");

// What is left of a diagnostic once the path and the numbers are taken out must be one of the
// fixed texts: then no text of the file is in it.
bool holdsOnlyFixedText(const QString &message)
{
    QString skeleton = message;
    skeleton.replace(PATH, QStringLiteral("PATH"));
    skeleton.remove(QRegularExpression(QStringLiteral("[0-9]+")));
    CookieFileContents one;
    one.skippedLines = 1;
    CookieFileContents many;
    many.skippedLines = 2;
    for (const CookieFileContents &sample : {one, many}) {
        QString fixed = CookieFile::skippedLinesMessage(QStringLiteral("PATH"), sample);
        fixed.remove(QRegularExpression(QStringLiteral("[0-9]+")));
        if (skeleton == fixed)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzBytes(data, size);
    const CookieFileContents read = CookieFile::parse(input, NOW);
    if (read.skippedLines > 0)
        FUZZ_REQUIRE(holdsOnlyFixedText(CookieFile::skippedLinesMessage(PATH, read)));

    CookieJar jar(PATH);
    for (const JarCookie &cookie : read.cookies) {
        FUZZ_REQUIRE(CookieFile::representable(cookie));
        FUZZ_REQUIRE(jar.put(cookie));
        CookieJar::toBrowserCookie(cookie);
    }
    const QByteArray written = CookieFile::serialize(jar.cookies(), NOW);
    const CookieFileContents reread = CookieFile::parse(written, NOW);
    FUZZ_REQUIRE(reread.skippedLines == 0);
    FUZZ_REQUIRE(reread.cookies == jar.cookies());
    FUZZ_REQUIRE(CookieFile::serialize(reread.cookies, NOW) == written);
    FUZZ_REQUIRE(written.count('\n') == jar.cookies().size() + 1);
    FUZZ_REQUIRE(!written.contains('\r'));

    // The input as a message of yt-dlp: no value of the cookies read is left in it.
    CookieRedaction redaction;
    for (const JarCookie &cookie : read.cookies)
        redaction.addValue(cookie.value);
    const QString message = QString::fromUtf8(input);
    const QStringList kept = redaction.apply(message).split(CookieRedaction::PLACEHOLDER);
    for (const JarCookie &cookie : read.cookies) {
        if (cookie.value.size() < CookieRedaction::MIN_LENGTH)
            continue;
        for (const QString &piece : kept)
            FUZZ_REQUIRE(!piece.contains(cookie.value));
    }
    return 0;
}
