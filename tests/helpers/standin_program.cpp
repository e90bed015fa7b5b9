// SPDX-License-Identifier: GPL-3.0-or-later
// A small stand-in for the programs Velmora starts, built for every platform the tests run on
// (also Windows, where the tests' shell and Python stand-ins do not run):
//   standin_program version        prints a version line and ends
//   standin_program sleep          sleeps for ten minutes
//   standin_program tree           starts "standin_program sleep" as its own child, prints the
//                                  child's process id on a line, then sleeps for ten minutes
#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString mode = app.arguments().value(1);
    if (mode == QLatin1String("version")) {
        std::printf("standin 1.0\n");
        return 0;
    }
    if (mode == QLatin1String("tree")) {
        auto *child = new QProcess(&app);
        child->setProgram(QCoreApplication::applicationFilePath());
        child->setArguments({QStringLiteral("sleep")});
        child->setProcessChannelMode(QProcess::ForwardedChannels);
        child->start();
        if (!child->waitForStarted(-1))
            return 2;
        std::printf("%lld\n", static_cast<long long>(child->processId()));
        std::fflush(stdout);
        QThread::sleep(600);
        return 0;
    }
    if (mode == QLatin1String("sleep")) {
        QThread::sleep(600);
        return 0;
    }
    std::fprintf(stderr, "unknown mode\n");
    return 1;
}
