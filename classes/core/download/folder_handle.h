// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
public:
    enum class EntryKind { Missing, File, Folder, Link, Other };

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
    // Removes name: a file or a link as itself, a folder with everything in it (links inside
    // are removed as links). True when nothing is left under that name.
    bool removeEntry(const QString &name) const;
    // Removes the folder name when it is empty and is still the folder that child is open on;
    // child is closed.
    bool removeEmptyFolder(const QString &name, FolderHandle &child) const;
    // Moves name into target under newName in one step, replacing whatever newName was (a link
    // there is replaced, never followed). Fails with a reason.
    bool moveEntry(const QString &name, const FolderHandle &target, const QString &newName, QString *problem) const;

private:
    void close();

    QString m_path;
#ifdef Q_OS_WIN
    void *m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};
