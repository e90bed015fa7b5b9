// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

// Runs body with the process's standard output sent to a file, and returns what it printed.
template<typename Body> QString captureStdout(Body body)
{
    QTemporaryFile file;
    if (!file.open())
        return QString();
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(file.handle(), STDOUT_FILENO);
    body();
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    QFile reader(file.fileName());
    reader.open(QIODevice::ReadOnly);
    return QString::fromLocal8Bit(reader.readAll());
}
