// SPDX-License-Identifier: GPL-3.0-or-later
// A small tmpfs mounted on a folder for the life of the object: a disk that a test can fill, make
// read-only or take away. Mounting needs root; skipped() tells why a test cannot have one.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <sys/statvfs.h>
#include <unistd.h>
#endif

class TmpfsMount
{
public:
    // Mounts a tmpfs of sizeBytes on folder (created when missing).
    TmpfsMount(const QString &folder, qint64 sizeBytes)
        : m_folder(folder)
    {
#ifdef Q_OS_UNIX
        if (::geteuid() != 0) {
            m_problem = QStringLiteral("mounting a tmpfs needs root");
            return;
        }
        QDir().mkpath(folder);
        m_problem = run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
            QStringLiteral("size=%1").arg(sizeBytes), QStringLiteral("tmpfs"), folder});
        m_mounted = m_problem.isEmpty();
#else
        Q_UNUSED(sizeBytes);
        m_problem = QStringLiteral("tmpfs exists only on Linux");
#endif
    }
    ~TmpfsMount()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
    }
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool mounted() const
    {
        return m_mounted;
    }
    // Why there is no mount (empty when there is one).
    const QString &problem() const
    {
        return m_problem;
    }
    const QString &folder() const
    {
        return m_folder;
    }

    // Makes the whole file system read-only (or writable again); the reason when it cannot.
    QString setReadOnly(bool readOnly)
    {
        return run(
            {QStringLiteral("-o"), readOnly ? QStringLiteral("remount,ro") : QStringLiteral("remount,rw"), m_folder});
    }

    // Fills the file system to the last byte with a file of that name.
    bool fill(const QString &name = QStringLiteral("filler"))
    {
        QFile filler(QDir(m_folder).filePath(name));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray block(64 * 1024, 'x');
        while (filler.write(block) == block.size()) { }
        // Single bytes take what whole blocks could not.
        while (filler.write("x", 1) == 1) { }
        filler.close();
        return freeBytes() == 0;
    }

    qint64 freeBytes() const
    {
#ifdef Q_OS_UNIX
        struct statvfs status
        {
        };
        if (::statvfs(QFile::encodeName(m_folder).constData(), &status) != 0)
            return -1;
        return qint64(status.f_bavail) * qint64(status.f_frsize);
#else
        return -1;
#endif
    }

private:
    static QString run(const QStringList &arguments)
    {
        QProcess mount;
        mount.setProcessChannelMode(QProcess::MergedChannels);
        mount.start(QStringLiteral("mount"), arguments);
        if (!mount.waitForFinished(60000))
            return QStringLiteral("mount did not run: %1").arg(mount.errorString());
        if (mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
            return QStringLiteral("mount %1 failed: %2")
                .arg(arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(mount.readAll()).trimmed());
        return QString();
    }

    QString m_folder;
    QString m_problem;
    bool m_mounted = false;
};
