// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a video is downloaded and which file is its download: one answer for
// the row's mark and its "Open file", by the file's exact name or by the
// history.
#include "core/download/downloaded_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Creates small folders on disk and checks what DownloadedFiles answers for a stem, which is the
// folder path joined to a name without its extension. The tables give the folder's entries and the
// expected file, and each test compares isComplete and fileOf with it. The name rules run with
// both platform values on one host, while the history rules use the host's own platform and a
// lambda in place of the history. A last test deletes a file between two questions to show how
// long an instance keeps its listing. The metatype declaration lets NamePlatform be a table
// column.
Q_DECLARE_METATYPE(NamePlatform)

namespace {

// A new folder holding entries (a trailing '/' makes a folder); nullptr when it cannot be made.
std::unique_ptr<QTemporaryDir> folderWith(const QStringList &entries)
{
    // The returned pointer owns the folder: it is deleted from disk with the pointer, so a caller
    // keeps it for as long as it uses paths inside.
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid())
        return nullptr;
    for (const QString &entry : entries) {
        // "Lecture_1.mp4/" loses its last character and becomes a directory. For other entries,
        // opening for writing creates an empty file, which the temporary QFile closes at once, so
        // only names and kinds can decide the answers.
        const bool made = entry.endsWith(u'/') ? QDir(dir->path()).mkdir(entry.chopped(1))
                                               : QFile(dir->filePath(entry)).open(QIODevice::WriteOnly);
        if (!made)
            return nullptr;
    }
    return dir;
}

// Its video id is the one the history lambda in byHistory answers for, so the two must change
// together.
const QString URL = QStringLiteral("https://www.youtube.com/watch?v=aaaaaaaaaaa");

} // namespace

// Qt Test runs each private slot as a test and calls a slot once per row of the table filled by
// its namesake ending in _data.
class TestDownloadedFiles : public QObject
{
    Q_OBJECT

private slots:
    void byName_data();
    void byName();
    void byHistory_data();
    void byHistory();
    void oneListingPerDirectory();
};

void TestDownloadedFiles::byName_data()
{
    // Rows must stream their values in this column order, and the QFETCH variables in byName must
    // carry these names and types.
    QTest::addColumn<NamePlatform>("platform");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file"); // the download found, empty: none

    for (const NamePlatform platform : {NamePlatform::Other, NamePlatform::Windows}) {
        // Streams the platform first, so each call below adds only the remaining three columns.
        // The suffix keeps the row names of the two passes apart.
        const auto row = [platform](const char *name) -> QTestData & {
            return QTest::addRow("%s, %s", name, platform == NamePlatform::Windows ? "Windows" : "elsewhere")
                << platform;
        };
        // The entry does begin with "Lecture_1.", but what follows is "1_Sets.mp4" and not a bare
        // media extension, so a prefix match would be wrong here.
        row("a longer title beginning with the name") << QStringList {"Lecture_1.1_Sets.mp4"} << "Lecture_1"
                                                      << "";
        row("its own file") << QStringList {"Lecture_1.mp4"} << "Lecture_1"
                            << "Lecture_1.mp4";
        row("its own file beside a longer title's")
            << QStringList {"Lecture_1.1_Sets.mp4", "Lecture_1.mp4"} << "Lecture_1"
            << "Lecture_1.mp4";
        row("the longer title's own file")
            << QStringList {"Lecture_1.1_Sets.mp4", "Lecture_1.mp4"} << "Lecture_1.1_Sets"
            << "Lecture_1.1_Sets.mp4";
        // An unfinished piece overrides a file that looks finished: Lecture_1.mp4 exists, yet the
        // answer is none.
        row("a .part beside it") << QStringList {"Lecture_1.mp4", "Lecture_1.mp4.part"} << "Lecture_1"
                                 << "";
        // The piece need not share the finished file's extension: an .mp4 stream's .part also
        // rules out the .mkv.
        row("a stream's .part beside it") << QStringList {"Lecture_1.mkv", "Lecture_1.f137.mp4.part"} << "Lecture_1"
                                          << "";
        row("a fragment beside it") << QStringList {"Lecture_1.mp4", "Lecture_1.f137.mp4.part-Frag12.part"}
                                    << "Lecture_1"
                                    << "";
        row("a .ytdl beside it") << QStringList {"Lecture_1.webm", "Lecture_1.webm.ytdl"} << "Lecture_1"
                                 << "";
        // This .part belongs to the stem "Lecture_1.1_Sets", so it must not hold back
        // Lecture_1.mp4.
        row("a longer title's .part") << QStringList {"Lecture_1.mp4", "Lecture_1.1_Sets.mp4.part"} << "Lecture_1"
                                      << "Lecture_1.mp4";
        row("a .f137.mp4 leftover alone") << QStringList {"Lecture_1.f137.mp4"} << "Lecture_1"
                                          << "";
        // Without a .part ending, the single stream's file neither counts as the download nor
        // blocks the real one.
        row("a .f137.mp4 leftover beside it") << QStringList {"Lecture_1.f137.mp4", "Lecture_1.mp4"} << "Lecture_1"
                                              << "Lecture_1.mp4";
        row("subtitles, thumbnail and description alone")
            << QStringList {"Lecture_1.en.srt", "Lecture_1.vtt", "Lecture_1.webp", "Lecture_1.description"}
            << "Lecture_1"
            << "";
        row("audio") << QStringList {"Lecture_1.opus"} << "Lecture_1"
                     << "Lecture_1.opus";
        row("no media extension") << QStringList {"Lecture_1.txt", "Lecture_1."} << "Lecture_1"
                                  << "";
        row("a folder of the name") << QStringList {"Lecture_1.mp4/"} << "Lecture_1"
                                    << "";
        // The entries are listed with .webm first, so the expected .mkv shows that creation order
        // does not matter.
        row("two finished files: the first by name") << QStringList {"Lecture_1.webm", "Lecture_1.mkv"} << "Lecture_1"
                                                     << "Lecture_1.mkv";
        // The stem itself ends in ".part"; only what comes after the stem may mark a file as
        // unfinished.
        row("a name with points") << QStringList {"x.part.mp4"} << "x.part"
                                  << "x.part.mp4";
    }
    // The answer keeps the spelling found on disk, not that of the name asked for.
    QTest::newRow("other case, Windows") << NamePlatform::Windows << QStringList {"LECTURE_1.MP4"} << "Lecture_1"
                                         << "LECTURE_1.MP4";
    QTest::newRow("other case, elsewhere") << NamePlatform::Other << QStringList {"LECTURE_1.MP4"} << "Lecture_1"
                                           << "";
    // Ignoring case covers the unfinished marks too; in the next row the same entry is a
    // stranger's file and blocks nothing.
    QTest::newRow(".part in other case, Windows")
        << NamePlatform::Windows << QStringList {"Lecture_1.mp4", "LECTURE_1.MP4.PART"} << "Lecture_1"
        << "";
    QTest::newRow(".part in other case, elsewhere")
        << NamePlatform::Other << QStringList {"Lecture_1.mp4", "LECTURE_1.MP4.PART"} << "Lecture_1"
        << "Lecture_1.mp4";
}

void TestDownloadedFiles::byName()
{
    QFETCH(NamePlatform, platform);
    QFETCH(QStringList, entries);
    QFETCH(QString, name);
    QFETCH(QString, file);
    const auto dir = folderWith(entries);
    QVERIFY(dir);
    const QString stem = DownloadedFiles::joinPath(dir->path(), name);
    const QString expected = file.isEmpty() ? QString() : DownloadedFiles::joinPath(dir->path(), file);

    // The row's mark and its "Open file" agree, whichever is asked first.
    DownloadedFiles marks(platform);
    QCOMPARE(marks.isComplete(stem), !file.isEmpty());
    QCOMPARE(marks.fileOf(stem), expected);
    // A fresh instance has answered nothing yet, so fileOf has to get its result without an
    // isComplete call before it.
    QCOMPARE(DownloadedFiles(platform).fileOf(stem), expected);
}

void TestDownloadedFiles::byHistory_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("recorded"); // the file the history holds for the video, in the folder
    QTest::addColumn<QString>("file");

    QTest::newRow("saved under another name") << QStringList {"Renamed.webm"} << "Renamed.webm"
                                              << "Renamed.webm";
    // A recorded path alone is not enough: the file must still be there.
    QTest::newRow("its file gone") << QStringList {"Other.webm"} << "Renamed.webm"
                                   << "";
    QTest::newRow("imported, no file") << QStringList {"Other.webm"} << ""
                                       << "";
    // The history is a fallback; a finished file of the exact name comes before the recorded one.
    QTest::newRow("its name wins") << QStringList {"Lecture_1.mp4", "Renamed.webm"} << "Renamed.webm"
                                   << "Lecture_1.mp4";
    QTest::newRow("a folder where the file was") << QStringList {"Renamed.webm/"} << "Renamed.webm"
                                                 << "";
    // The history's file is a finished download: it was recorded when the job
    // ended.
    QTest::newRow("its name unfinished, the recorded file there")
        << QStringList {"Lecture_1.mp4.part", "Renamed.webm"} << "Renamed.webm"
        << "Renamed.webm";
}

void TestDownloadedFiles::byHistory()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, recorded);
    QFETCH(QString, file);
    const auto dir = folderWith(entries);
    QVERIFY(dir);
    const QString recordedPath = recorded.isEmpty() ? QString() : dir->filePath(recorded);
    QStringList asked;
    // Notes every id it is asked for, so the test can also prove that no question was put. It
    // captures by reference, so the locals above must outlive the DownloadedFiles instance.
    const DownloadedFiles::RecordedFiles history = [&](const QString &videoId) {
        asked.append(videoId);
        return videoId == QLatin1String("aaaaaaaaaaa") ? recordedPath : QString();
    };
    const QString stem = DownloadedFiles::joinPath(dir->path(), QStringLiteral("Lecture_1"));
    // A file found through the history is expected as the very path the history gave; one found by
    // name is expected as the joined path.
    const QString expected = file.isEmpty() ? QString()
        : file == recorded                  ? recordedPath
                                            : DownloadedFiles::joinPath(dir->path(), file);

    DownloadedFiles files(hostNamePlatform(), history);
    QCOMPARE(files.isComplete(stem, URL), !file.isEmpty());
    QCOMPARE(files.fileOf(stem, URL), expected);
    // Another video is not taken for this one, and without an address the history
    // is not asked.
    QCOMPARE(files.fileOf(stem, QStringLiteral("https://www.youtube.com/watch?v=bbbbbbbbbbb")),
        file == recorded ? QString() : expected);
    // The calls above may have left ids here; emptied, the list speaks only for the call without
    // an address.
    asked.clear();
    // Only a match by name can count now: "Renamed.webm" alone gives false, while Lecture_1.mp4
    // beside it still gives true.
    QCOMPARE(files.isComplete(stem), !file.isEmpty() && file != recorded);
    QVERIFY(asked.isEmpty());
}

void TestDownloadedFiles::oneListingPerDirectory()
{
    // The rows of one search see one snapshot of their folder; a new instance
    // sees it anew.
    const auto dir = folderWith({"A.mp4"});
    QVERIFY(dir);
    DownloadedFiles files;
    const QString stem = dir->filePath(QStringLiteral("A"));
    QVERIFY(files.isComplete(stem));
    // Deleting the file between the questions separates a remembered listing from a new one: the
    // same instance still says yes, a new one says no.
    QVERIFY(QFile::remove(dir->filePath(QStringLiteral("A.mp4"))));
    QVERIFY(files.isComplete(stem));
    QVERIFY(!DownloadedFiles().isComplete(stem));
}

// Supplies main() with a core application and no GUI. The moc include after it is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestDownloadedFiles)
#include "test_downloaded_files.moc"
