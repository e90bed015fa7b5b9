// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Puts a verified program file in place so that the target path always names a complete program:
// the new bytes go to a temporary file in the target's folder, are made executable and asked to
// answer, and only then renamed over the target in one step. The replaced program stays beside
// it as "<target>.previous" for one rollback.
class ProgramInstaller
{
public:
    // Whether a program at a path answers as expected: nullopt when it does, else what is wrong.
    using Check = std::function<std::optional<QString>(const QString &path)>;

    // Installs bytes as target. On failure nothing on disk has changed (no temporary file
    // remains) and the error says what failed.
    static std::optional<QString> install(const QByteArray &bytes, const QString &target, const Check &check);

    static QString previousPath(const QString &target);
    static bool hasPrevious(const QString &target);
    // Puts the previous copy back in place of target; false (and error set) when there is none or
    // the rename failed.
    static bool rollback(const QString &target, QString *error = nullptr);

    // The prefix of the temporary files, so that left-overs of a crash can be recognised.
    static QString temporaryPrefix(const QString &target);
};
