// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_install.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <filesystem>
#include <system_error>

namespace {

// A new file with a unique name, removed again unless kept.
class TemporaryProgram : public QFile
{
public:
    explicit TemporaryProgram(const QString &prefix)
        : QFile(prefix + QString::number(QRandomGenerator::global()->generate64(), 36))
    { }
    ~TemporaryProgram() override
    {
        if (!m_keep) {
            close();
            remove();
        }
    }
    bool openNew() { return QFile::open(QIODevice::WriteOnly | QIODevice::NewOnly); }
    void keep() { m_keep = true; }

private:
    bool m_keep = false;
};

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// Replaces to with from in one step (rename(2); MoveFileEx with replace on Windows).
bool replaceFile(const QString &from, const QString &to, QString *error)
{
    std::error_code code;
    std::filesystem::rename(fsPath(from), fsPath(to), code);
    if (code && error)
        *error = QString::fromStdString(code.message());
    return !code;
}

// Keeps the program at target as its previous copy, without a moment in which target is missing:
// a hard link where the file system allows one, else a copy.
bool keepPrevious(const QString &target, QString *error)
{
    if (!QFileInfo::exists(target))
        return true;
    const QString previous = ProgramInstaller::previousPath(target);
    const QString staging = previous + QStringLiteral(".new");
    QFile::remove(staging);
    std::error_code code;
    std::filesystem::create_hard_link(fsPath(target), fsPath(staging), code);
    if (code && !QFile::copy(target, staging)) {
        *error = QStringLiteral("could not keep the current copy as %1").arg(previous);
        QFile::remove(staging);
        return false;
    }
    if (!replaceFile(staging, previous, error)) {
        QFile::remove(staging);
        return false;
    }
    return true;
}

} // namespace

QString ProgramInstaller::previousPath(const QString &target)
{
    return target + QStringLiteral(".previous");
}

QString ProgramInstaller::temporaryPrefix(const QString &target)
{
    return QStringLiteral(".") + QFileInfo(target).fileName() + QStringLiteral(".new-");
}

bool ProgramInstaller::hasPrevious(const QString &target)
{
    return QFileInfo(previousPath(target)).isFile();
}

std::optional<QString> ProgramInstaller::install(const QByteArray &bytes, const QString &target, const Check &check)
{
    const QFileInfo info(target);
    if (!QDir().mkpath(info.absolutePath()))
        return QStringLiteral("could not create the folder %1").arg(info.absolutePath());

    // A named file of our own: QTemporaryFile may keep its file nameless (O_TMPFILE) until it is
    // renamed, and a nameless file cannot be run for the check.
    TemporaryProgram file(QDir(info.absolutePath()).filePath(temporaryPrefix(target)));
    if (!file.openNew())
        return QStringLiteral("could not write in %1: %2").arg(info.absolutePath(), file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        return QStringLiteral("could not write the new program (is the disk full?): %1").arg(file.errorString());
    file.close();
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther))
        return QStringLiteral("could not make the new program executable");
    if (const std::optional<QString> wrong = check(file.fileName()))
        return *wrong;

    const bool replacing = QFileInfo::exists(target);
    QString error;
    if (!keepPrevious(target, &error))
        return error;
    if (!replaceFile(file.fileName(), target, &error))
        return QStringLiteral("could not put the new program in place: %1").arg(error);
    file.keep();

    // The same check on the installed file: a program that starts from one name may still fail
    // from another (a file system mounted noexec, a name its loader looks for).
    if (const std::optional<QString> wrong = check(target)) {
        if (replacing)
            rollback(target);
        else
            QFile::remove(target);
        return QStringLiteral("the new program did not start once installed (%1)").arg(*wrong);
    }
    return std::nullopt;
}

bool ProgramInstaller::rollback(const QString &target, QString *error)
{
    if (!hasPrevious(target)) {
        if (error)
            *error = QStringLiteral("there is no previous copy");
        return false;
    }
    QString reason;
    if (!replaceFile(previousPath(target), target, &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    return true;
}
