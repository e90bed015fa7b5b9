// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a large cookie file into the jar, as the login window does at start and at every expiry
// check: lines of distinct cookies, then the same file loaded again into the filled jar (every
// line replaces a held cookie), then the rewrite. Also the refusal of a file past the size limit.
// Prints the times; the target is well under a second for 40,000 lines.
//   bench_cookie_load [lines]
#include "cookie_jar.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

QByteArray cookieFile(int lines)
{
    QByteArray file = "# Netscape HTTP Cookie File\n";
    file.reserve(lines * 110);
    for (int i = 0; i < lines; ++i) {
        const bool domain = i % 2;
        file += (domain ? ".host" : "host") + QByteArray::number(i % 500) + ".example.test\t"
            + (domain ? "TRUE" : "FALSE") + "\t/path" + QByteArray::number(i % 13) + "\tTRUE\t2000000000\tcookie"
            + QByteArray::number(i) + "\tv" + QByteArray::number(i * 7919) + "-ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\n";
    }
    return file;
}

double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    const int lines = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cookies.txt"));
    const QByteArray contents = cookieFile(lines);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            return 1;
    }
    const qint64 now = 1'800'000'000;

    CookieJar jar(path);
    const double firstMs = millisecondsOf([&] { jar.load(now); });
    const double againMs = millisecondsOf([&] { jar.load(now); });
    const double saveMs = millisecondsOf([&] { jar.save(now); });
    std::printf("cookie file of %d lines (%.1f MB), %lld cookies held\n", lines, contents.size() / 1e6,
        static_cast<long long>(jar.cookies().size()));
    std::printf("  load into an empty jar:   %8.1f ms\n", firstMs);
    std::printf("  load again (replacing):   %8.1f ms\n", againMs);
    std::printf("  rewrite the file:         %8.1f ms\n", saveMs);

    // A file past the limit is refused after a look at its size, however large it is.
    QFile big(path);
    if (!big.open(QIODevice::WriteOnly) || !big.resize(100 * 1024 * 1024))
        return 1;
    big.close();
    CookieJar refusing(path);
    bool loaded = true;
    const double refuseMs = millisecondsOf([&] { loaded = refusing.load(now); });
    std::printf("  refuse a 100 MB file:     %8.1f ms (%s)\n", refuseMs, loaded ? "loaded!" : "refused");
    return 0;
}
