// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QString>
#include <functional>
#include <optional>

// A new file in a target's folder, named ".<target's name>.new-<random>" so that the left-overs of
// a crash can be recognised; removed again unless it was installed.
class StagedFile
{
    Q_DECLARE_TR_FUNCTIONS(StagedFile)

public:
    explicit StagedFile(const QString &target);
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    // Creates the file (never an existing one) and opens it for writing; nullopt when it did.
    std::optional<QString> create();
    QFile &file() { return m_file; }
    QString path() const { return m_file.fileName(); }
    // From now on the file is someone else's (it was renamed into place).
    void release() { m_released = true; }

private:
    QFile m_file;
    bool m_released = false;
};

// Held while an update works in a folder, across processes and threads: left-overs of a crash are
// removed only while nobody holds it.
class InstallLock
{
public:
    explicit InstallLock(const QString &folder);
    bool tryLock();

private:
    QLockFile m_file;
};

// Puts a verified program file in place so that the target path always names a complete program:
// the new bytes are in a staged file in the target's folder, flushed to the disk, made executable
// and asked to answer, and only then renamed over the target in one step. The replaced program
// stays beside it as "<target>.previous" for one rollback; the previous copy before it is kept
// until the new program is in place and has answered from there.
class ProgramInstaller
{
    Q_DECLARE_TR_FUNCTIONS(ProgramInstaller)

public:
    // Whether a program at a path answers as expected: nullopt when it does, else what is wrong.
    using Check = std::function<std::optional<QString>(const QString &path)>;

    // Installs the staged file (written, still open) as target. On failure nothing on disk has
    // changed (the staged file is removed with its object) and the error says what failed.
    static std::optional<QString> install(StagedFile &staged, const QString &target, const Check &check);

    static QString previousPath(const QString &target);
    static bool hasPrevious(const QString &target);
    // Puts the previous copy back in place of target (the user's choice: target is dropped);
    // false (and error set) when there is none or the rename failed.
    static bool rollback(const QString &target, QString *error = nullptr);
    // Puts the previous copy back in place of a target that does not start, keeping the failed
    // target beside it under a new name, which keptAs receives.
    static bool rollbackKeepingFailed(const QString &target, QString *keptAs, QString *error = nullptr);

    // Removes the staged and set-aside files that an interrupted update left in folder, unless an
    // update holds the folder's InstallLock.
    static void removeLeftovers(const QString &folder);
    // Whether a file name is one of those left-overs: ".<name>.new-<random>" or ".<name>.old-<random>".
    static bool isLeftover(const QString &fileName);
    // ".<name>.<kind>-<random>" beside target.
    static QString sidePath(const QString &target, const QString &kind);

private:
    // Writes what the file holds through to the disk.
    static bool flushToDisk(QFile &file);
    // Writes the folder's entries (a new name, a rename) through to the disk; Windows has no such
    // step (renames are written through instead).
    static void syncFolder(const QString &folder);
    // Renames from to to in one step, replacing to.
    static bool moveReplacing(const QString &from, const QString &to, QString *error);
    // Keeps a copy of target under aside. POSIX: a hard link (or a copy) so that target never goes
    // missing. Windows: a running program can be renamed but not replaced, so target is moved.
    static bool setAside(const QString &target, const QString &aside, QString *error);
    // Replaces to with from where to may still be in use (Windows: a running or mapped program
    // cannot be replaced, so it is renamed out of the way first and removed once it is free).
    static bool replaceInUse(const QString &from, const QString &to, QString *error);
};
