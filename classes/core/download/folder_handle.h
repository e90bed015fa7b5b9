// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// An open folder that names inside it are resolved against, so that no one who may write to the
// folder or to its parent can redirect Velmora elsewhere between a check and a use: no link is ever
// followed below the handle, a link is removed as a link, never its target. On POSIX the handle is
// a descriptor (openat, fstatat without following, unlinkat, renameat). On Windows it is a handle
// that forbids renaming or deleting the folder while it is held; names below it are checked for
// reparse points (symbolic links, junctions), which are never entered.
class FolderHandle
{
    Q_DECLARE_TR_FUNCTIONS(FolderHandle)

public:
#ifdef Q_OS_WIN
    static constexpr const wchar_t *LOCK_FILE_NAME = L".velmora-lock";
#endif
    enum class EntryKind { Missing, File, Folder, Link, Other };
    enum class LockResult { Locked, Busy, Failed };

    FolderHandle() = default;
    FolderHandle(FolderHandle &&other) noexcept;
    FolderHandle &operator=(FolderHandle &&other) noexcept;
    FolderHandle(const FolderHandle &) = delete;
    FolderHandle &operator=(const FolderHandle &) = delete;
    ~FolderHandle();

    // The folder at path, whatever links lead to it (the user chose it). Fails with a reason.
    static std::optional<FolderHandle> open(const QString &path, QString *problem);
    // The folder name inside parent, created (owner only) when it is missing. Refuses, with a
    // reason that names the path, anything but a real folder of the current user: a link, a
    // junction, a file, another user's folder.
    static std::optional<FolderHandle> openPrivate(const FolderHandle &parent, const QString &name, QString *problem);

    bool isOpen() const;
    QString path() const;
    // The path under which a child program reaches this very folder, also after its name was
    // taken by something else: on Linux the handle's entry in /proc; on Windows the path in its
    // long form ("\\?\C:\..."); elsewhere the path.
    QString pathForChildren() const;

    QStringList entryNames() const;
    // What name is, without following a link.
    EntryKind kind(const QString &name) const;
    // How deep removeEntry goes: deeper than anything yt-dlp makes; a tree deeper than this is
    // left in place instead of exhausting the stack.
    static constexpr int MAX_REMOVAL_DEPTH = 64;
    // Removes name: a file or a link as itself, a folder with everything in it (links inside
    // are removed as links). True when nothing is left under that name.
    bool removeEntry(const QString &name) const;
    // Removes the folder name when it is empty and is still the folder that child is open on;
    // child is closed.
    bool removeEmptyFolder(const QString &name, FolderHandle &child) const;
    // Takes the folder's exclusive lock, held until the handle is closed: Busy while anyone else
    // holds it (another process, or another handle of this one). On POSIX a flock on the folder's
    // descriptor; on Windows a lock file inside the folder (LOCK_FILE_NAME, hidden from
    // entryNames) opened without sharing and deleted when closed.
    LockResult lock(QString *problem);
    // The processes other than this one that hold a file below the folder open (on Linux, from
    // /proc; none elsewhere): a program left running by a Velmora that ended holds no lock. Our
    // own children do not count: one being started holds copies of our descriptors until its exec.
    QList<qint64> openedElsewhere() const;
    // Whether name in parent is still this very folder (it may have been removed and made anew
    // since it was opened).
    bool isEntryOf(const FolderHandle &parent, const QString &name) const;
    // The regular file name (never through a link), at most maxSize bytes of it; none when it is
    // missing or anything else.
    std::optional<QByteArray> readFile(const QString &name, qint64 maxSize) const;
    // Replaces the file name with contents in one step (a link there is replaced, never followed).
    bool writeFile(const QString &name, const QByteArray &contents) const;
    // Moves name into target under newName in one step, replacing whatever newName was (a link
    // there is replaced, never followed). Fails with a reason.
    bool moveEntry(const QString &name, const FolderHandle &target, const QString &newName, QString *problem) const;

private:
    // The platform's open of the folder at path as this handle; false, with the system's reason,
    // when it fails.
    bool openHandle(const QString &path, QString *why);
    void close();

    QString m_path;
#ifdef Q_OS_WIN
    void *m_handle = nullptr;
    void *m_lock = nullptr;
#else
    int m_fd = -1;
#endif
};
