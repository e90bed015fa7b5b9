// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_disk_check.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

QString shown(const QString &directory)
{
    return QDir::toNativeSeparators(directory);
}

} // namespace

// Looks for the system's wording in any letter case, but for the error codes exactly as written.
// Errno 28 is ENOSPC on Linux, as Python prints it.
bool DownloadDiskCheck::saysNoSpace(const QString &message)
{
    return message.contains(QLatin1String("No space left on device"), Qt::CaseInsensitive)
        || message.contains(QLatin1String("[Errno 28]")) || message.contains(QLatin1String("ENOSPC"))
        || message.contains(QLatin1String("not enough space on the disk"), Qt::CaseInsensitive);
}

// A disk whose free space cannot be told counts as not full: bytesAvailable gives -1 then, which
// would otherwise pass as below the limit. Exactly FULL_BELOW_BYTES free is not full either.
bool DownloadDiskCheck::isFull(const QString &directory)
{
    const QStorageInfo storage(directory);
    return storage.isValid() && storage.isReady() && storage.bytesAvailable() >= 0
        && storage.bytesAvailable() < FULL_BELOW_BYTES;
}

// Existence is tested first, so a missing directory is reported as gone and not as unwritable. A
// plain file at that path counts as missing too.
std::optional<QString> DownloadDiskCheck::directoryProblem(const QString &directory)
{
    if (!QFileInfo(directory).isDir())
        return tr("The download directory %1 no longer exists: it was removed, renamed or unmounted while the "
                  "download ran.")
            .arg(shown(directory));
    const QString reason = unwritableReason(directory);
    if (!reason.isEmpty())
        //: %2: the system's reason, such as "Permission denied"
        return tr("The download directory %1 cannot be written to: %2.").arg(shown(directory), reason);
    return std::nullopt;
}

QString DownloadDiskCheck::noSpaceMessage(const QString &directory, const QString &detail)
{
    const QString message
        = tr("No space left on device: the disk of the download directory %1 is full.").arg(shown(directory));
    return detail.isEmpty() ? message : message + QLatin1Char(' ') + detail;
}

// A directory problem comes before lack of space, and its flag is false because the disk's room is
// not to blame.
std::optional<DownloadDiskCheck::Trouble> DownloadDiskCheck::explain(const QString &directory, const QString &message)
{
    if (directory.isEmpty())
        return std::nullopt;
    if (const std::optional<QString> problem = directoryProblem(directory))
        return Trouble {*problem, false};
    // ffmpeg's own words about the disk stay in its output; yt-dlp passes on only "Conversion failed!".
    const bool postProcessing
        = message.contains(QLatin1String("Postprocessing")) || message.contains(QLatin1String("Conversion failed"));
    // A full disk alone proves nothing: a network error on one gives nullopt here, while
    // "Conversion failed!" on the same disk is put down to lack of space. The original message is
    // kept as the detail.
    if (saysNoSpace(message) || (postProcessing && isFull(directory)))
        return Trouble {noSpaceMessage(directory, message), true};
    return std::nullopt;
}
