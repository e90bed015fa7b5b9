// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_working_folder.h"

#include "core/download/downloaded_files.h"
#include "core/process/diagnostics.h"

#include <QDir>
#include <QRegularExpression>

// Carries one download's working folder from opening to removal. open() finds and locks the
// folder, prepare() keeps or clears what lies in it by comparing the stored record with the
// download's key, moveOut() hands a result to the directory above, and remove() or removeIfEmpty()
// ends the folder. m_parent and m_folder are filled together when open() succeeds, so it has to
// come first: before that, prepare(), prune() and the removals do nothing, and moveOut() returns a
// message. An empty directory stands for the current one, ".".
DownloadWorkingFolder::DownloadWorkingFolder(
    const QString &directory, const QString &folderName, const QString &fileName)
    : m_directory(directory.isEmpty() ? QStringLiteral(".") : directory)
    , m_folderName(folderName)
    , m_fileName(fileName)
{ }

namespace {

// Attempts to open and lock a folder that its previous holder removes meanwhile.
constexpr int OPEN_ATTEMPTS = 5;
// The record is one short text; anything bigger is no record of Velmora's.
constexpr qint64 MAX_RECORD_SIZE = 64 * 1024;

} // namespace

// workFiles() leaves this name out, so neither prune() nor the clearing in prepare() deletes the
// record; remove() and removeIfEmpty() do.
const QString DownloadWorkingFolder::RECORD_NAME = QStringLiteral(".velmora-download");

std::optional<QString> DownloadWorkingFolder::open()
{
    QString problem;
    std::optional<FolderHandle> parent = FolderHandle::open(m_directory, &problem);
    if (!parent)
        return problem;
    // Each round opens the folder by its name again, because the handle of the round before may
    // belong to a folder that is already gone. Only a failed isEntryOf() leads to another round;
    // the other problems return at once.
    for (int attempt = 0; attempt < OPEN_ATTEMPTS; ++attempt) {
        std::optional<FolderHandle> folder = FolderHandle::openPrivate(*parent, m_folderName, &problem);
        if (!folder)
            return problem;
        switch (folder->lock(&problem)) {
        case FolderHandle::LockResult::Busy:
            return tr("The working folder %1 is in use by another download (another Velmora, or "
                      "another program, holds its lock); it was left as it is")
                .arg(QDir::toNativeSeparators(path()));
        case FolderHandle::LockResult::Failed:
            //: %2: the system's reason
            return tr("The working folder %1 cannot be locked: %2").arg(QDir::toNativeSeparators(path()), problem);
        case FolderHandle::LockResult::Locked:
            break;
        }
        // A program left running by a Velmora that ended holds no lock, but may still write here.
        if (const QList<qint64> holders = folder->openedElsewhere(); !holders.isEmpty())
            //: %2: the process id of the program
            return tr("The working folder %1 is in use by a program that is still running (process %2), "
                      "perhaps left by a Velmora that ended; it was left as it is")
                .arg(QDir::toNativeSeparators(path()))
                .arg(holders.first());
        // Its holder may have removed it between our open and our lock: then it is made anew.
        if (folder->isEntryOf(*parent, m_folderName)) {
            // The members are set only after the lock, the search for other holders and the check
            // of the name, so an early return leaves them as they were.
            m_parent = std::move(*parent);
            m_folder = std::move(*folder);
            return std::nullopt;
        }
    }
    return tr("The working folder %1 keeps being replaced").arg(QDir::toNativeSeparators(path()));
}

void DownloadWorkingFolder::prepare(const QString &key)
{
    if (!m_folder.isOpen())
        return;
    const QByteArray record = key.toUtf8();
    // The key has to match byte for byte. A key that differs in the format options alone counts as
    // another download, and its files are cleared below.
    if (m_folder.readFile(RECORD_NAME, MAX_RECORD_SIZE) == record) {
        prune();
        return;
    }
    // The leftovers go before the new record is written. Should the run end in between, the folder
    // still carries the old record, and the next run clears it again instead of resuming files of
    // another download.
    const QStringList leftovers = workFiles();
    for (const QString &entry : leftovers)
        m_folder.removeEntry(entry);
    if (!leftovers.isEmpty())
        printDiagnostic(QStringLiteral("Started over in %1: its unfinished files were not of this download")
                            .arg(QDir::toNativeSeparators(path())));
    // Without the record, the next run starts over too: no worse than a lost partial file.
    if (!m_folder.writeFile(RECORD_NAME, record))
        printDiagnostic(QStringLiteral("Could not write %1").arg(QDir(path()).filePath(RECORD_NAME)));
}

QStringList DownloadWorkingFolder::workFiles() const
{
    // The names are read anew at each call into a list of their own, so callers can remove entries
    // while they go through the result.
    QStringList names = m_folder.entryNames();
    names.removeAll(RECORD_NAME);
    return names;
}

QString DownloadWorkingFolder::path() const
{
    // Built from the names alone, not from a handle, so it also works before open() and in the
    // messages of an open() that fails.
    return QDir(m_directory).filePath(m_folderName);
}

QString DownloadWorkingFolder::pathForChildren() const
{
    return m_folder.pathForChildren();
}

// The fragment mark is looked for anywhere in the name because a number follows it:
// "A.mp4.part-Frag12" ends with neither of the two suffixes.
bool DownloadWorkingFolder::isPartial(const QString &entry)
{
    return entry.endsWith(QLatin1String(".part")) || entry.endsWith(QLatin1String(".ytdl"))
        || entry.contains(QLatin1String(".part-Frag"));
}

// For the file name "A.b", "A.b.f137.mp4" matches. "A.b.mp4" has no format part, and
// "A.b.f137.mp4.part" fails because nothing may follow the extension. The name is escaped so that
// its points and brackets stand for themselves in the pattern.
bool DownloadWorkingFolder::isSingleStream(const QString &entry) const
{
    // yt-dlp renames a stream to <name>.f<format id>.<ext> only once it is complete.
    const QRegularExpression stream(
        QStringLiteral("\\A%1\\.f[^./]+\\.[A-Za-z0-9]+\\z").arg(QRegularExpression::escape(m_fileName)));
    return stream.match(entry).hasMatch();
}

int DownloadWorkingFolder::prune() const
{
    if (!m_folder.isOpen())
        return 0;
    int removed = 0;
    for (const QString &entry : workFiles()) {
        const FolderHandle::EntryKind kind = m_folder.kind(entry);
        if (kind == FolderHandle::EntryKind::Folder)
            continue;
        // Only a real file is resumed: yt-dlp would write through a link.
        if (kind == FolderHandle::EntryKind::File && (isPartial(entry) || isSingleStream(entry)))
            continue;
        // What gets this far is no folder and nothing to resume: for the file name "A", say,
        // "A.mp4", "A.en.srt" or a link named "A.mp4.part". Only entries really removed are
        // counted.
        if (m_folder.removeEntry(entry)) {
            printDiagnostic(QStringLiteral("Removed the unfinished file %1").arg(QDir(path()).filePath(entry)));
            ++removed;
        }
    }
    return removed;
}

bool DownloadWorkingFolder::holdsFile(const QString &name) const
{
    return m_folder.isOpen() && m_folder.kind(name) == FolderHandle::EntryKind::File;
}

QStringList DownloadWorkingFolder::filesOf(const QString &suffix) const
{
    QStringList names;
    if (!m_folder.isOpen())
        return names;
    // The point keeps "AB.en.srt" out of the files of "A". It may be the same point the suffix
    // begins with, so with ".srt" both "A.en.srt" and "A.srt" are found.
    const QString prefix = m_fileName + QLatin1Char('.');
    for (const QString &entry : workFiles()) {
        if (entry.startsWith(prefix) && entry.endsWith(suffix) && m_folder.kind(entry) == FolderHandle::EntryKind::File)
            names.append(entry);
    }
    return names;
}

bool DownloadWorkingFolder::holdsSingleStreams() const
{
    if (!m_folder.isOpen())
        return false;
    // The record needs no filtering here: its name has a single point, and that of a stream has at
    // least two.
    for (const QString &entry : m_folder.entryNames()) {
        if (isSingleStream(entry) && m_folder.kind(entry) == FolderHandle::EntryKind::File)
            return true;
    }
    return false;
}

std::optional<QString> DownloadWorkingFolder::moveOut(const QString &name) const
{
    QString problem;
    if (m_folder.isOpen() && m_folder.moveEntry(name, m_parent, name, &problem))
        return std::nullopt;
    return tr("The finished file cannot be moved to %1: %2")
        .arg(QDir::toNativeSeparators(DownloadedFiles::joinPath(m_directory, name)), problem);
}

void DownloadWorkingFolder::remove()
{
    if (!m_folder.isOpen())
        return;
    bool emptied = true;
    // removeEntry() stands before emptied so that it runs for every entry. The other way round,
    // the first failure would keep the rest from being tried.
    for (const QString &entry : m_folder.entryNames())
        emptied = m_folder.removeEntry(entry) && emptied;
    if (!emptied || !m_parent.removeEmptyFolder(m_folderName, m_folder))
        printDiagnostic(QStringLiteral("Could not remove the working folder %1").arg(path()));
}

void DownloadWorkingFolder::removeIfEmpty()
{
    // The record is removed only when no work file is left. While there is something to resume it
    // has to stay, or prepare() could not recognise the files on the retry.
    if (m_folder.isOpen() && workFiles().isEmpty() && m_folder.removeEntry(RECORD_NAME))
        m_parent.removeEmptyFolder(m_folderName, m_folder);
}
