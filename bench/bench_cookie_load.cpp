// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a large cookie file into the jar, as the login window does at start and at every expiry
// check: lines of distinct cookies, then the same file loaded again into the filled jar (every
// line replaces a held cookie), then the rewrite. Also the refusal of a file past the size limit.
// Prints the times; the target is well under a second for 40,000 lines.
//   bench_cookie_load [lines]
#include "core/account/cookie_jar.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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

double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Wall time and this thread's processor time: on a shared machine the second is the steadier figure.
struct Timing
{
    double wallMs;
    double cpuMs;
};

Timing timingOf(const std::function<void()> &work)
{
    QElapsedTimer clock;
    const double cpuStart = threadCpuMs();
    clock.start();
    work();
    return {clock.nsecsElapsed() / 1e6, threadCpuMs() - cpuStart};
}

void print(const char *what, const Timing &timing)
{
    std::printf("  %-26s %8.1f ms wall %8.1f ms cpu\n", what, timing.wallMs, timing.cpuMs);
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
    const Timing first = timingOf([&] { jar.load(now); });
    const Timing again = timingOf([&] { jar.load(now); });
    const Timing save = timingOf([&] { jar.save(now); });
    std::printf("cookie file of %d lines (%.1f MB), %lld cookies held\n", lines, contents.size() / 1e6,
        static_cast<long long>(jar.cookies().size()));
    print("load into an empty jar:", first);
    print("load again (replacing):", again);
    print("rewrite the file:", save);

    // A file past the limit is refused after a look at its size, however large it is.
    QFile big(path);
    if (!big.open(QIODevice::WriteOnly) || !big.resize(100 * 1024 * 1024))
        return 1;
    big.close();
    CookieJar refusing(path);
    bool loaded = true;
    print("refuse a 100 MB file:", timingOf([&] { loaded = refusing.load(now); }));
    std::printf("  (the 100 MB file was %s)\n", loaded ? "LOADED" : "refused");
    return 0;
}
