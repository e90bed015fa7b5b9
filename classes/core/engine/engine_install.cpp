// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine/engine_install.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// Puts a new program in place through files beside the target, so that each step is a rename
// within one folder. A StagedFile is created and filled by the caller, then install() flushes it,
// checks it, renames it over the target and checks it again from there, going back to the old
// program if that fails. The replaced program becomes the previous copy, which the two rollbacks
// use up. InstallLock keeps the clean-up of left-overs away from files that an update still needs.
QString randomSuffix()
{
    return QString::number(QRandomGenerator::global()->generate64(), 36);
}

} // namespace

// Only makes up a name and creates nothing: for "/opt/tool" and "new" it gives "/opt/.tool.new-"
// and the random part. isLeftover() must keep recognising this form.
QString ProgramInstaller::sidePath(const QString &target, const QString &kind)
{
    const QFileInfo info(target);
    return QDir(info.absolutePath()).filePath(QStringLiteral(".%1.%2-%3").arg(info.fileName(), kind, randomSuffix()));
}

StagedFile::StagedFile(const QString &target)
    : m_file(ProgramInstaller::sidePath(target, QStringLiteral("new")))
{ }

StagedFile::~StagedFile()
{
    // After release() the bytes live under the target's name, and the clean-up of the staged name
    // is no longer this object's task.
    if (!m_released) {
        m_file.close();
        m_file.remove();
    }
}

std::optional<QString> StagedFile::create()
{
    const QString folder = QFileInfo(m_file.fileName()).absolutePath();
    if (!QDir().mkpath(folder))
        return tr("could not create the folder %1").arg(folder);
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::NewOnly))
        return tr("could not write in %1: %2").arg(folder, m_file.errorString());
    return std::nullopt;
}

InstallLock::InstallLock(const QString &folder)
    : m_file(QDir(folder).filePath(QStringLiteral(".update.lock")))
{
    QDir().mkpath(folder);
    // An update may take minutes: only a lock whose process is gone is stale.
    m_file.setStaleLockTime(0);
}

bool InstallLock::tryLock()
{
    // Does not wait: a folder in use gives false at once.
    return m_file.tryLock(0);
}

QString ProgramInstaller::previousPath(const QString &target)
{
    return target + QStringLiteral(".previous");
}

bool ProgramInstaller::hasPrevious(const QString &target)
{
    return QFileInfo(previousPath(target)).isFile();
}

std::optional<QString> ProgramInstaller::install(StagedFile &staged, const QString &target, const Check &check)
{
    const QString folder = QFileInfo(target).absolutePath();
    QFile &file = staged.file();
    if (!flushToDisk(file))
        return tr("could not write the new program (is the disk full?): %1").arg(file.errorString());
    // Closed before the check, since Linux refuses to run a program that is still open for
    // writing.
    file.close();
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther))
        return tr("could not make the new program executable");
    // The target has not been touched yet, so a program that fails here needs no undoing.
    if (const std::optional<QString> wrong = check(staged.path()))
        return *wrong;
    syncFolder(folder);

    // The current program is kept aside until the new one has answered from its place; only then
    // does it become the previous copy, replacing the one before it.
    const bool replacing = QFileInfo::exists(target);
    const QString aside = sidePath(target, QStringLiteral("old"));
    QString error;
    if (replacing && !setAside(target, aside, &error))
        return error;
    if (!moveReplacing(staged.path(), target, &error)) {
        if (replacing)
            moveReplacing(aside, target, nullptr);
        return tr("could not put the new program in place: %1").arg(error);
    }
    staged.release();

    // The same check on the installed file: a program that starts from one name may still fail
    // from another (a file system mounted noexec, a name its loader looks for).
    if (const std::optional<QString> wrong = check(target)) {
        // The target has just been started and may still be in use, hence replaceInUse() rather
        // than a plain move. On a first installation there is nothing to go back to, and the new
        // file is removed.
        if (replacing)
            replaceInUse(aside, target, nullptr);
        else
            QFile::remove(target);
        return tr("the new program did not start once installed (%1)").arg(*wrong);
    }
    // The new program already works here, so failing to keep the old one as the previous copy does
    // not fail the installation; the copy set aside is dropped.
    if (replacing && !replaceInUse(aside, previousPath(target), &error))
        QFile::remove(aside);
    return std::nullopt;
}

bool ProgramInstaller::rollback(const QString &target, QString *error)
{
    if (!hasPrevious(target)) {
        if (error)
            *error = tr("there is no previous copy");
        return false;
    }
    // The previous copy is moved, not duplicated, so a second rollback finds none until another
    // program is installed.
    return replaceInUse(previousPath(target), target, error);
}

bool ProgramInstaller::rollbackKeepingFailed(const QString &target, QString *keptAs, QString *error)
{
    if (!hasPrevious(target)) {
        if (error)
            *error = tr("there is no previous copy");
        return false;
    }
    const QString base = target + QStringLiteral(".failed-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString failed = base;
    // Two failures within the same second would share a name; the later one gets "-2", then "-3",
    // so no kept program is overwritten.
    for (int number = 2; QFileInfo::exists(failed); ++number)
        failed = base + QStringLiteral("-%1").arg(number);
    if (!moveReplacing(target, failed, error))
        return false;
    if (!moveReplacing(previousPath(target), target, error)) {
        // The target has already been moved away, so it is moved back to leave its path filled.
        // keptAs is set only on success and, unlike error, must not be null.
        moveReplacing(failed, target, nullptr);
        return false;
    }
    *keptAs = failed;
    return true;
}

bool ProgramInstaller::isLeftover(const QString &fileName)
{
    // A 64-bit number in base 36 has at most 13 digits. ".tool.old-3k9" matches, while
    // "tool.previous", the ".failed-" copies and ".update.lock" do not and survive the clean-up.
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.(new|old)-[0-9a-z]{1,13}$"));
    return pattern.match(fileName).hasMatch();
}

void ProgramInstaller::removeLeftovers(const QString &folder)
{
    // Tested before the lock is made, because InstallLock creates a folder that does not exist.
    if (!QFileInfo(folder).isDir())
        return;
    InstallLock lock(folder);
    // The staged file of a running update looks just like a left-over, so nothing is removed while
    // another holds the lock.
    if (!lock.tryLock())
        return;
    // The names begin with a dot, so hidden files have to be asked for.
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (isLeftover(name))
            QFile::remove(QDir(folder).filePath(name));
    }
}
