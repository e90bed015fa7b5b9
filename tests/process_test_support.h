// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QString>
#include <unistd.h>

#include <optional>

// One process as /proc tells it.
struct ProcessInfo
{
    qint64 pid = 0;
    QString comm;
    qint64 ppid = 0;
    qint64 pgrp = 0;
    char state = '?';
    qint64 session = 0;

    bool running() const { return state != 'Z' && state != 'X'; }
};

// The process pid; none once it is gone.
inline std::optional<ProcessInfo> readProcess(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // "pid (name) state ppid pgrp session ...": the name may hold spaces and parentheses.
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    if (open < 0 || close < 0)
        return std::nullopt;
    const QList<QByteArray> rest = line.mid(close + 2).split(' ');
    if (rest.size() < 4 || rest[0].isEmpty())
        return std::nullopt;
    return ProcessInfo {pid, QString::fromUtf8(line.mid(open + 1, close - open - 1)), rest[1].toLongLong(),
        rest[2].toLongLong(), rest[0].at(0), rest[3].toLongLong()};
}

inline QList<ProcessInfo> allProcesses()
{
    QList<ProcessInfo> result;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        if (const std::optional<ProcessInfo> process = readProcess(pid))
            result.append(*process);
    }
    return result;
}

// yt-dlp processes started by this process.
inline QList<ProcessInfo> ytDlpChildren()
{
    QList<ProcessInfo> children;
    for (const ProcessInfo &process : allProcesses()) {
        if (process.ppid == ::getpid() && process.comm == QLatin1String("yt-dlp"))
            children.append(process);
    }
    return children;
}

// Processes still alive in any of these process groups (yt-dlp and the ffmpeg it started).
inline QList<ProcessInfo> processesInGroups(const QSet<qint64> &groups)
{
    QList<ProcessInfo> left;
    for (const ProcessInfo &process : allProcesses()) {
        if (groups.contains(process.pgrp))
            left.append(process);
    }
    return left;
}

// An executable shell script at path that runs body.
inline QString writeScript(const QString &path, const QString &body)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(QStringLiteral("#!/bin/sh\n%1\n").arg(body).toUtf8());
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// A program that adds its process id to the file pids and then sleeps for ten minutes, answering
// nothing.
inline QString writeSleeper(const QString &path, const QString &pids)
{
    return writeScript(path, QStringLiteral("echo $$ >> '%1'\nexec sleep 600").arg(pids));
}

// The lines of a text file (the process ids a sleeper wrote).
inline QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
