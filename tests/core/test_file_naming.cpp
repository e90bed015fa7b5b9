// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/completion_scan.h"
#include "core/download/downloaded_files.h"
#include "core/download/file_naming.h"
#include "download_thread.h"
#include "text_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

// Checks how video titles become file names, and how a directory listing decides whether a video
// is already downloaded. Tables of rows feed FileNaming, DownloadedFiles, CompletionScan and the
// static functions of DownloadThread, and the tests compare the answers with literal expectations.
// Where a function accepts a NamePlatform, the Windows rules and the others are both exercised on
// whichever system runs the tests; calls without one follow the host. The completeness tests
// create real, empty files in a temporary directory of their own, so they share no files with each
// other.
Q_DECLARE_METATYPE(NamePlatform)

namespace {

// Leaves an empty file at path, emptying one that exists already; the destructor of QFile closes
// it. A failed QVERIFY2 marks the running test as failed but returns from this helper alone, so
// the caller goes on to its next statement.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

// Files (and, with a trailing '/', folders) in dir.
void create(const QTemporaryDir &dir, const QStringList &entries)
{
    // Entries are made in list order, and mkdir makes a single level, so a parent has to exist
    // before its child. A folder that cannot be made ends the loop and leaves the later entries
    // out.
    for (const QString &entry : entries) {
        if (entry.endsWith(u'/'))
            QVERIFY(QDir(dir.path()).mkdir(entry.chopped(1)));
        else
            touch(dir.filePath(entry));
    }
}

// U+0001 to U+001F, U+007F to U+009F.
QString controlCharacters()
{
    // NUL is left out here because it has rows of its own, built with QChar since a plain C string
    // would end at it.
    QString controls;
    for (char16_t c = 0x01; c <= 0x1F; ++c)
        controls += QChar(c);
    for (char16_t c = 0x7F; c <= 0x9F; ++c)
        controls += QChar(c);
    return controls;
}

// The text goes through a %s in QTest::addRow, hence a C string rather than a QString.
const char *platformName(NamePlatform platform)
{
    return platform == NamePlatform::Windows ? "Windows" : "elsewhere";
}

} // namespace

// QtTest runs the private slots in the order they are declared. Before a slot x it calls x_data,
// if there is one, and then runs x once for each row added there; the two are matched by name
// alone, so they must be renamed together. Slots without a table run once.
class TestFileNaming : public QObject
{
    Q_OBJECT

private slots:
    void sanitize_data();
    void sanitize();
    void sanitizeByPlatform_data();
    void sanitizeByPlatform();
    void nameAndLongestSuffixFit_data();
    void nameAndLongestSuffixFit();
    void complete_data();
    void complete();
    void completeByPlatform_data();
    void completeByPlatform();
    void scanComparesAsThePlatform_data();
    void scanComparesAsThePlatform();
    void completeInWorkingDirectory();
    void missingDirectoryIsEmpty();
    void indexListsOnceAndAgreesAcrossPaths();
    void joinPath_data();
    void joinPath();
    void videoId_data();
    void videoId();
    void listNames_data();
    void listNames();
    void sharedNamesByPlatform();
    void emptyNameIsTheVideoId();
    void fittedKeepsClusters_data();
    void fittedKeepsClusters();
};

void TestFileNaming::videoId_data()
{
    // The column names and types must match the QFETCH lines in videoId(); QtTest checks them when
    // the test runs, not when it is compiled.
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("id");
    QTest::newRow("watch address") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ&t=1"
                                   << "dQw4w9WgXcQ";
    // The id must be found by its parameter name: here list=PLx stands in front of it, while in
    // the row above &t=1 follows it and must not become part of it.
    QTest::newRow("v= later in the query") << "https://www.youtube.com/watch?list=PLx&v=abcdefghijk"
                                           << "abcdefghijk";
    QTest::newRow("Shorts") << "https://www.youtube.com/shorts/abc_def-123"
                            << "abc_def-123";
    QTest::newRow("short link") << "https://youtu.be/abc_def-123?si=x"
                                << "abc_def-123";
    QTest::newRow("bare id") << "abc_def-123"
                             << "abc_def-123";
}

void TestFileNaming::videoId()
{
    QFETCH(QString, url);
    QFETCH(QString, id);
    QCOMPARE(FileNaming::videoId(url), id);
}

void TestFileNaming::listNames_data()
{
    // One row holds a whole list, because the name of a video depends on the other videos beside
    // it. The expected names stand in the order of the videos.
    QTest::addColumn<VideoList>("videos");
    QTest::addColumn<QStringList>("names");
    const QString a = QStringLiteral("https://www.youtube.com/watch?v=aaaaaaaaaaa");
    const QString b = QStringLiteral("https://www.youtube.com/watch?v=bbbbbbbbbbb");
    const QString c = QStringLiteral("https://www.youtube.com/watch?v=ccccccccccc");
    QTest::newRow("different titles keep their plain names")
        << VideoList {{"Intro", a}, {"Outro", b}} << QStringList {"Intro", "Outro"};
    QTest::newRow("one title, two videos: both get their ids") << VideoList {
        {"Intro", a}, {"Outro", c}, {"Intro", b}} << QStringList {"Intro_aaaaaaaaaaa", "Outro", "Intro_bbbbbbbbbbb"};
    // The clash is looked for among sanitised names, not titles: "What?" and "What" both give
    // "What" and would otherwise share one file.
    QTest::newRow("titles that sanitise alike count as one")
        << VideoList {{"What?", a}, {"What", b}} << QStringList {"What_aaaaaaaaaaa", "What_bbbbbbbbbbb"};
    // Both entries carry the same address, so one file serves both and no id is needed to tell
    // them apart.
    QTest::newRow("one video listed twice is no clash")
        << VideoList {{"Intro", a}, {"Intro", a}} << QStringList {"Intro", "Intro"};
    QTest::newRow("order does not matter")
        << VideoList {{"Intro", b}, {"Intro", a}} << QStringList {"Intro_bbbbbbbbbbb", "Intro_aaaaaaaaaaa"};
    // The underscore and the 11 characters of the id take 12 of the 200 allowed, which leaves 188
    // for the title. Cutting after the id was added would remove the very part that keeps the
    // names apart.
    QTest::newRow("a long shared title is cut so that the id fits")
        << VideoList {{QString(300, u'x'), a}, {QString(300, u'x'), b}}
        << QStringList {QString(188, u'x') + "_aaaaaaaaaaa", QString(188, u'x') + "_bbbbbbbbbbb"};
}

void TestFileNaming::listNames()
{
    QFETCH(VideoList, videos);
    QFETCH(QStringList, names);
    QCOMPARE(FileNaming::fileNames(videos), names);
}

void TestFileNaming::emptyNameIsTheVideoId()
{
    QTemporaryDir dir;
    // A dot-file of the directory would pass for a video stored as ".mp4".
    touch(dir.filePath(QStringLiteral(".mp4")));
    const QString watch = QStringLiteral("https://www.youtube.com/watch?v=aaaaaaaaaaa");
    const QString other = QStringLiteral("http://127.0.0.1:8000/clip.mp4");
    // Both titles sanitise to nothing, one through removed punctuation and the other through
    // removed emoji, so the name has to come from the address.
    for (const QString &title : {QStringLiteral("???"), codePoints({0x1F600, 0x1F389})}) {
        QCOMPARE(FileNaming::fileName(title, watch), QStringLiteral("aaaaaaaaaaa"));
        // This address has no video id. The substitute must come out the same on each call, or a
        // finished file would not be found again, and it must hold no point although the address
        // has several.
        const QString stable = FileNaming::fileName(title, other);
        QCOMPARE(stable.size(), 11);
        QCOMPARE(FileNaming::fileName(title, other), stable);
        QVERIFY(!stable.contains(QLatin1Char('.')));
        QVERIFY(!DownloadThread::is_download_complete(dir.filePath(FileNaming::fileName(title, watch))));
    }
    // A plain empty name would have read complete on the strength of the dot-file.
    QVERIFY(DownloadThread::is_download_complete(dir.path() + QLatin1Char('/')));
    QVERIFY(!FileNaming::workingFolderName(other).contains(QLatin1Char('.')));
}

void TestFileNaming::fittedKeepsClusters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("fitted");
    QTest::newRow("fits as it is") << "abc" << 3 << "abc";
    // The bytes are 1 + 1 + 2 + 2 = 6. A limit of 4 has room for a, e and the first mark, but that
    // would tear the letter from its second mark, so the whole cluster goes and "a" remains.
    QTest::newRow("letter with two marks is not split") << codePoints({'a', 'e', 0x301, 0x302}) << 4 << "a";
    // The bytes are 1 + 4 + 3 + 4 = 12. Cutting by code points at 9 would keep x, the first person
    // and a dangling joiner (8 bytes); the joined emoji counts as one cluster and goes entirely.
    QTest::newRow("family emoji (joined) is not split") << codePoints({'x', 0x1F469, 0x200D, 0x1F467}) << 9 << "x";
    // The one cluster has 1 + 2 + 2 + 2 = 7 bytes. Keeping clusters whole would leave nothing
    // within 5, so here the cut falls between code points and keeps the letter with two marks,
    // exactly 5 bytes.
    QTest::newRow("one cluster too long for the limit is cut between code points")
        << codePoints({'e', 0x301, 0x301, 0x301}) << 5 << codePoints({'e', 0x301, 0x301});
}

void TestFileNaming::fittedKeepsClusters()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QString, fitted);
    // The sizes of these rows are UTF-8 bytes, the measure outside Windows.
    QCOMPARE(FileNaming::fitted(name, size, NamePlatform::Other), fitted);
}

void TestFileNaming::sanitize_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");

    QTest::newRow("outer white space goes, inner space becomes _") << "  Hello World  "
                                                                   << "Hello_World";
    // Trimming covers Unicode white space and the separator control U+001C as well as ASCII
    // blanks, at both ends.
    QTest::newRow("outer tab, line feed, U+3000, U+205F") << codePoints({0x09, 0x0A, 0x3000, 'a', 0x205F, 0x1C}) << "a";
    QTest::newRow("removed characters") << "Rock & Roll #1 [Live]"
                                        << "Rock_&_Roll_1_Live";
    QTest::newRow("question mark and colon") << "What? Why: Because"
                                             << "What_Why_Because";
    QTest::newRow("every removed character") << "a\\b/c*d?e:f\"g<h>i|j[k]l#m"
                                             << "abcdefghijklm";
    // U+FF1A folds to an ordinary colon, which is a removed character. Folding has to come before
    // removal, or the colon would appear in the finished name.
    QTest::newRow("full-width forms fold, then go") << codePoints({0xFF21, 0xFF1A, 0xFF22}) << "AB";
    QTest::newRow("trade mark sign becomes TM, copyright goes") << codePoints({'X', 0x2122, ' ', 0xA9, '1'}) << "XTM_1";
    // Each space becomes its own underscore and runs are not merged, so removing the emoji between
    // two spaces leaves two underscores side by side.
    QTest::newRow("emoji between spaces leaves both underscores")
        << codePoints({'B', 'e', 's', 't', ' ', 0x1F600, ' ', 'D', 'a', 'y'}) << "Best__Day";
    // The selector left behind by the heart is not white space. It keeps the following space away
    // from the start of the name, so that space turns into an underscore instead of being trimmed.
    QTest::newRow("variation selector stays, heart goes")
        << codePoints({0x2764, 0xFE0F, ' ', 'L', 'o', 'v', 'e'}) << codePoints({0xFE0F, '_', 'L', 'o', 'v', 'e'});
    QTest::newRow("joiner and skin tone stay, pictographs go")
        << codePoints({0x1F469, 0x1F3FD, 0x200D, 0x1F4BB, 'x'}) << codePoints({0x1F3FD, 0x200D, 'x'});
    QTest::newRow("flag (regional indicators) goes") << codePoints({0x1F1FA, 0x1F1F8, 'u', 's'}) << "us";
    QTest::newRow("unassigned code point stays") << codePoints({'a', 0x1FAE8}) << codePoints({'a', 0x1FAE8});
    // U+00A8 folds to a space followed by the combining mark U+0308. The space did not exist in
    // the title, yet it becomes an underscore, so spaces are replaced after folding.
    QTest::newRow("decomposition creates a space after trimming")
        << codePoints({'a', 0xA8}) << codePoints({'a', '_', 0x308});
    // U+1680 is white space but has no compatibility mapping to the ordinary space, so it is not
    // turned into an underscore. U+00A0 and U+3000, in a row further down, do fold to a space and
    // are replaced.
    QTest::newRow("inner tab and line feed go, U+1680 stays")
        << codePoints({'a', 0x09, 'b', 0x0A, 'c', 0x1680, 'd'}) << codePoints({'a', 'b', 'c', 0x1680, 'd'});
    // Control characters would forge lines or send terminal commands wherever a name is shown.
    QTest::newRow("escape sequences") << codePoints({'a', 0x1B, '[', '2', 'J', 'b', 0x1B, ']', '0', ';', 'x', 0x07,
        'c'}) << "a2Jb0;xc";
    QTest::newRow("carriage return") << QStringLiteral("Intro\rFAKE") << "IntroFAKE";
    QTest::newRow("line feed") << QStringLiteral("Intro\nFAKE LINE") << "IntroFAKE_LINE";
    QTest::newRow("DEL") << codePoints({'a', 0x7F, 'b'}) << "ab";
    QTest::newRow("NEL trimmed at the ends, removed inside") << codePoints({0x85, 'a', 0x85, 'b', 0x85}) << "ab";
    QTest::newRow("C1 control sequence introducer") << codePoints({'a', 0x9B, '2', 'J', 'b'}) << "a2Jb";
    QTest::newRow("every C0 and C1 control, DEL") << QStringLiteral("x") + controlCharacters() + u'y' << "xy";
    QTest::newRow("outer white-space controls are still trimmed")
        << codePoints({0x0B, 0x0C, 0x0D, 0x1C, 0x1F, 'a', 0x1D, 'b', 0x1E, 0x09}) << "ab";
    QTest::newRow("inner no-break space and U+3000 become _") << codePoints({'a', 0xA0, 'b', 0x3000, 'c'}) << "a_b_c";
    // Names fit the file system: 255 bytes less room for yt-dlp's suffixes, 200 bytes in all.
    QTest::newRow("300 letters fit in 200 bytes") << QString(300, u'a') << QString(200, u'a');
    // Each letter decomposes into e (1 byte) and U+0301 (2 bytes). 66 of them take 198 bytes; a
    // 67th would need 201, and the 2 bytes left over stay unused rather than hold half a letter.
    QTest::newRow("accented letters stay whole (3 bytes each)")
        << QString(200, QChar(0xE9)) << repeated(codePoints({'e', 0x301}), 66);
    QTest::newRow("4-byte characters: 50 of them")
        << repeated(codePoints({0x20000}), 260) << repeated(codePoints({0x20000}), 50);
    // One syllable decomposes into three jamo of 3 bytes each. 22 syllables take 198 bytes, and
    // the next one is dropped whole although 2 bytes are free.
    QTest::newRow("Hangul syllables stay whole (3 jamo, 9 bytes)")
        << QString(100, QChar(0xD55C)) << repeated(codePoints({0x1112, 0x1161, 0x11AB}), 22);
    // The ten question marks must not use up room: cutting to 200 first and removing them
    // afterwards would leave 190 letters.
    QTest::newRow("cut after removal") << QString(10, u'?') + QString(250, u'b') + u'c' << QString(200, u'b');
    QTest::newRow("NUL removed") << QStringLiteral("abc") + QChar(u'\0') + QStringLiteral("def") << "abcdef";
    QTest::newRow("NUL first") << QChar(u'\0') + QStringLiteral("tail") << "tail";
    QTest::newRow("reserved name, lower case") << "con"
                                               << "con_";
    QTest::newRow("reserved name, mixed case") << "Com1"
                                               << "Com1_";
    // The superscript one folds to the digit 1, so the test for reserved names has to look at the
    // folded text.
    QTest::newRow("reserved name after folding superscript") << codePoints({'C', 'O', 'M', 0xB9}) << "COM1_";
    QTest::newRow("reserved name after trimming") << " lpt9 "
                                                  << "lpt9_";
    QTest::newRow("COM0 is not reserved") << "COM0"
                                          << "COM0";
    QTest::newRow("longer name beginning with a reserved one") << "CONSOLE"
                                                               << "CONSOLE";
    QTest::newRow("reserved name with extension") << "CON.txt"
                                                  << "CON.txt";
    QTest::newRow("only removed characters") << "???"
                                             << "";
    // U+2028 and U+0085 count as white space too, so trimming uses up the whole title. An empty
    // result is allowed at this level; fileName is what replaces it.
    QTest::newRow("only white space") << codePoints({0x20, 0x2028, 0x85}) << "";
}

void TestFileNaming::sanitize()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    // The expected names follow the rules outside Windows (whose own rows are below); the job's
    // interface applies the rules of the system it runs on.
    QCOMPARE(FileNaming::sanitized(title, NamePlatform::Other), name);
    QCOMPARE(DownloadThread::sanitize_filename(title), FileNaming::sanitized(title, hostNamePlatform()));
}

void TestFileNaming::complete_data()
{
    QTest::addColumn<QStringList>("entries"); // names; a trailing '/' makes a folder
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("complete");

    // A name is complete when a finished video file stands beside no partial file of the same
    // name. The rows below vary one of these conditions at a time.
    QTest::newRow("finished file") << QStringList {"Intro.mp4"} << "Intro" << true;
    QTest::newRow("finished file beside its .part") << QStringList {"Intro.mp4", "Intro.mp4.part"} << "Intro" << false;
    QTest::newRow(".ytdl alone") << QStringList {"Intro.webm.ytdl"} << "Intro" << false;
    QTest::newRow("finished file beside its .ytdl") << QStringList {"Intro.mkv", "Intro.mkv.ytdl"} << "Intro" << false;
    QTest::newRow("empty directory") << QStringList {} << "Intro" << false;
    // The last entry begins with "Intro." as well, but it is a partial file of the title
    // "Intro.1". A match on the name and a point is therefore not enough to tie a partial file to
    // a title.
    QTest::newRow("another title's partial file does not count")
        << QStringList {"Intro.mp4", "Intro_part_2.mp4.part", "Intro.1.mp4.part"} << "Intro" << true;
    QTest::newRow("longer title only") << QStringList {"Intro_extended.mp4"} << "Intro" << false;
    QTest::newRow("name and a point alone") << QStringList {"Intro."} << "Intro" << false;
    QTest::newRow("name alone, no point") << QStringList {"Intro"} << "Intro" << false;
    QTest::newRow("a folder is no download") << QStringList {"Intro.mp4/"} << "Intro" << false;
    // Finished downloads must be files, as the row above shows, but a folder ending in .part still
    // marks the download as unfinished.
    QTest::newRow("partial folder counts") << QStringList {"Intro.mp4", "Intro.f1.part/"} << "Intro" << false;
    // Here .part belongs to the title. Partial suffixes are to be looked for behind the name, or
    // this finished video would count as incomplete for good.
    QTest::newRow("suffix may not overlap the name") << QStringList {"x.part.mp4"} << "x.part" << true;
    QTest::newRow("suffix must end the entry") << QStringList {"Intro.mp4", "Intro.part.txt"} << "Intro" << true;
    QTest::newRow("other titles only") << QStringList {"Outro.mp4", "Intra.mp4", "Intrn.mp4.part"} << "Intro" << false;
    QTest::newRow("hidden file counts for the empty name") << QStringList {".mp4"} << "" << true;
    QTest::newRow("partial of the empty name") << QStringList {".mp4", ".mp4.part"} << "" << false;
    QTest::newRow("subtitles beside a deleted video")
        << QStringList {"Intro.en.srt", "Intro.de.vtt"} << "Intro" << false;
    QTest::newRow("video with its subtitles") << QStringList {"Intro.mp4", "Intro.en.srt"} << "Intro" << true;
    QTest::newRow("name with non-ASCII letters")
        << QStringList {QString::fromUtf8("Caf\u00e9.mp4")} << QString::fromUtf8("Caf\u00e9") << true;
#ifdef Q_OS_WIN
    // This table runs through is_download_complete, which takes no platform, so the rows on letter
    // case depend on the system the tests are built for. completeByPlatform covers both rules on
    // one host.
    QTest::newRow("case ignored on Windows") << QStringList {"INTRO.MP4"} << "Intro" << true;
#else
    QTest::newRow("case counts off Windows") << QStringList {"INTRO.MP4"} << "Intro" << false;
    QTest::newRow("partial in other case does not count")
        << QStringList {"Intro.mp4", "intro.mp4.part"} << "Intro" << true;
#endif
}

void TestFileNaming::complete()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, name);
    QFETCH(bool, complete);

    // Checked before anything is created. On Windows "Intro." would be stored as "Intro" and the
    // row would test a different directory; QSKIP leaves out just this row and the others still
    // run.
    if (hostNamePlatform() == NamePlatform::Windows
        && std::any_of(entries.cbegin(), entries.cend(), [](const QString &entry) { return entry.endsWith('.'); }))
        QSKIP("Windows drops a trailing point from the names it creates");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    create(dir, entries);
    const QString path = DownloadedFiles::joinPath(dir.path(), name);
    QCOMPARE(DownloadThread::is_download_complete(path), complete);
    // joinPath uses the native separator, a backslash on Windows. Paths written with a forward
    // slash must give the same answer.
    QCOMPARE(DownloadThread::is_download_complete(dir.path() + u'/' + name), complete);
}

void TestFileNaming::completeInWorkingDirectory()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    touch(dir.filePath(QStringLiteral("Intro.mp4")));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // The working directory belongs to the whole process, and a failing QVERIFY returns at once.
    // The answers are therefore stored first and checked after the old directory is back, so a
    // failure here does not move the later tests or leave the process inside the directory about
    // to be deleted.
    const bool bare = DownloadThread::is_download_complete(QStringLiteral("Intro"));
    const bool dotted = DownloadThread::is_download_complete(QStringLiteral("./Intro"));
    const bool other = DownloadThread::is_download_complete(QStringLiteral("Outro"));
    QDir::setCurrent(previous);
    QVERIFY(bare);
    QVERIFY(dotted);
    QVERIFY(!other);
}

void TestFileNaming::missingDirectoryIsEmpty()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    touch(dir.filePath(QStringLiteral("gone.mp4")));
    // A directory that cannot be listed counts as one without files: the answer is "not complete"
    // rather than an error.
    QVERIFY(!DownloadThread::is_download_complete(dir.filePath(QStringLiteral("missing/Intro"))));
    // A file standing where the directory should be is not a directory either.
    QVERIFY(!DownloadThread::is_download_complete(dir.filePath(QStringLiteral("gone.mp4/Intro"))));
}

void TestFileNaming::indexListsOnceAndAgreesAcrossPaths()
{
    // One index serves paths in two directories and keeps the listing it took: rows of one
    // rebuild see one snapshot.
    QTemporaryDir first, second;
    QVERIFY(first.isValid() && second.isValid());
    touch(first.filePath(QStringLiteral("A.mp4")));
    touch(second.filePath(QStringLiteral("B.mp4")));
    touch(second.filePath(QStringLiteral("A.mp4.part")));

    DownloadedFiles index;
    QVERIFY(index.isComplete(first.filePath(QStringLiteral("A"))));
    // B is finished in the other directory only, and A is partial there but finished here, so
    // these four checks fail if the listings of the two directories are mixed up.
    QVERIFY(!index.isComplete(first.filePath(QStringLiteral("B"))));
    QVERIFY(index.isComplete(second.filePath(QStringLiteral("B"))));
    QVERIFY(!index.isComplete(second.filePath(QStringLiteral("A"))));

    // Removing the file makes the snapshot visible: the index still answers from the listing it
    // holds, while is_download_complete looks at the disk again. To see changes, a caller needs a
    // new index.
    QVERIFY(QFile::remove(first.filePath(QStringLiteral("A.mp4"))));
    QVERIFY(index.isComplete(first.filePath(QStringLiteral("A"))));
    QVERIFY(!DownloadThread::is_download_complete(first.filePath(QStringLiteral("A"))));
}

void TestFileNaming::joinPath_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");

    const QString sep = QDir::separator();
    QTest::newRow("plain") << "/videos"
                           << "Intro"
                           << "/videos" + sep + "Intro";
    // The slash already at the end is kept as it is and no second separator follows, even where
    // the native one is a backslash.
    QTest::newRow("trailing separator") << "/videos/"
                                        << "Intro"
                                        << "/videos/Intro";
    QTest::newRow("default directory") << "./"
                                       << "Intro"
                                       << "./Intro";
    // With no directory the result stays relative; a separator in front would turn it into a path
    // from the root.
    QTest::newRow("empty directory") << ""
                                     << "Intro"
                                     << "Intro";
    // The separator stays although no name follows. Without it the path would read as the name
    // "videos" in the root directory.
    QTest::newRow("empty name") << "/videos"
                                << ""
                                << "/videos" + sep;
}

void TestFileNaming::joinPath()
{
    QFETCH(QString, directory);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(DownloadedFiles::joinPath(directory, name), path);
}

void TestFileNaming::sanitizeByPlatform_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QString>("elsewhere");

    // Windows cannot open a name that ends in a point; elsewhere the rule keeps it.
    QTest::newRow("points at the end") << "Intro..."
                                       << "Intro"
                                       << "Intro...";
    QTest::newRow("only points") << "..."
                                 << ""
                                 << "...";
    // The cut at 200 leaves 199 letters and the point. On Windows that point must go too, giving
    // 199 characters, so points at the end are removed after the cut as well.
    QTest::newRow("a point left at the end by the length cut")
        << QString(199, u'a') + QStringLiteral(".bbbb") << QString(199, u'a') << QString(199, u'a') + u'.';
    QTest::newRow("points inside stay") << "a.b"
                                        << "a.b"
                                        << "a.b";
    // Windows takes a device name followed by an extension for the device (CON.txt.mp4 is CON).
    QTest::newRow("device name") << "con"
                                 << "con_"
                                 << "con_";
    QTest::newRow("device name with an extension") << "CON.txt"
                                                   << "CON_.txt"
                                                   << "CON.txt";
    QTest::newRow("device name with two extensions") << "nul.tar.gz"
                                                     << "nul_.tar.gz"
                                                     << "nul.tar.gz";
    // The points have to go before the name is compared with the device names; what is left is
    // COM1, which then gets its underscore.
    QTest::newRow("device name once the points at the end go") << "COM1.."
                                                               << "COM1_"
                                                               << "COM1..";
    QTest::newRow("device name after folding, with an extension")
        << codePoints({'L', 'P', 'T', 0xB3, '.', 'x'}) << "LPT3_.x"
        << "LPT3.x";
    QTest::newRow("longer name with an extension") << "CONSOLE.txt"
                                                   << "CONSOLE.txt"
                                                   << "CONSOLE.txt";
    QTest::newRow("COM0 with an extension") << "COM0.txt"
                                            << "COM0.txt"
                                            << "COM0.txt";
    // The added underscore counts towards the limit: 5 characters and 195 x on Windows, 4 and 196
    // elsewhere, 200 in both cases.
    QTest::newRow("device name with an extension at the length limit")
        << QStringLiteral("CON.") + QString(250, u'x') << QStringLiteral("CON_.") + QString(195, u'x')
        << QStringLiteral("CON.") + QString(196, u'x');
    // Lengths: UTF-16 units on Windows, UTF-8 bytes elsewhere; 250 code points at most.
    QTest::newRow("ASCII") << QString(300, u'a') << QString(200, u'a') << QString(200, u'a');
    // The same title keeps more letters on Windows: 100 letters of 2 units fill the 200 exactly,
    // while 66 letters of 3 bytes make 198 elsewhere.
    QTest::newRow("accented letters (decomposed: 2 units, 3 bytes)") << QString(
        200, QChar(0xE9)) << repeated(codePoints({'e', 0x301}), 100) << repeated(codePoints({'e', 0x301}), 66);
    QTest::newRow("outside the Basic Plane (2 units, 4 bytes)") << repeated(codePoints({0x20000}),
        260) << repeated(codePoints({0x20000}), 100) << repeated(codePoints({0x20000}), 50);
    QTest::newRow("Chinese (1 unit, 3 bytes)")
        << QString(300, QChar(0x4E2D)) << QString(200, QChar(0x4E2D)) << QString(66, QChar(0x4E2D));
    QTest::newRow("control characters go on both") << QStringLiteral("a\tb\x1b[0mc\r\n") << "ab0mc"
                                                   << "ab0mc";
}

void TestFileNaming::sanitizeByPlatform()
{
    QFETCH(QString, title);
    QFETCH(QString, windows);
    QFETCH(QString, elsewhere);
    QCOMPARE(FileNaming::sanitized(title, NamePlatform::Windows), windows);
    QCOMPARE(FileNaming::sanitized(title, NamePlatform::Other), elsewhere);
    QCOMPARE(
        DownloadThread::sanitize_filename(title), hostNamePlatform() == NamePlatform::Windows ? windows : elsewhere);
}

void TestFileNaming::nameAndLongestSuffixFit_data()
{
    QTest::addColumn<NamePlatform>("platform");
    QTest::addColumn<QString>("title");
    const QList<QPair<const char *, QString>> titles {
        {"ASCII", QString(300, u'a')},
        {"accented letters", QString(250, QChar(0xE9))},
        {"decomposed accents", repeated(codePoints({'e', 0x301}), 250)},
        {"outside the Basic Plane", repeated(codePoints({0x10400}), 260)},
        {"Chinese", QString(300, QChar(0x4E2D))},
        {"Hangul (3 jamo each)", QString(250, QChar(0xD55C))},
        {"letter and mark outside the Basic Plane", repeated(codePoints({0x10400, 0x1D167}), 200)},
    };
    // Each title is paired with each platform, seven by two, and the platform is part of the row
    // name so that a failure shows which rule broke.
    for (const NamePlatform platform : {NamePlatform::Windows, NamePlatform::Other}) {
        for (const auto &[name, title] : titles)
            QTest::addRow("%s, %s", platformName(platform), name) << platform << title;
    }
}

void TestFileNaming::nameAndLongestSuffixFit()
{
    QFETCH(NamePlatform, platform);
    QFETCH(QString, title);
    // The longest name yt-dlp gives a file while it works on a download: a fragment of one stream
    // of a format whose id has 20 characters, in a webm container, fragment 99999.
    const QString longestSuffix
        = QStringLiteral(".f") + QString(20, u'9') + QStringLiteral(".webm.part-Frag99999.part");
    const QString url = QStringLiteral("https://www.youtube.com/watch?v=aaaaaaaaaaa");
    const QString other = QStringLiteral("https://www.youtube.com/watch?v=bbbbbbbbbbb");
    const QString alone = FileNaming::fileName(title, url, platform);
    // The second video has the same title, which forces the form with the id; first() is the name
    // of the video at url.
    const QString shared = FileNaming::fileNames({{title, url}, {title, other}}, platform).first();
    QVERIFY(shared.endsWith(QStringLiteral("_aaaaaaaaaaa")));
    for (const QString &name : {alone, shared}) {
        QVERIFY(name.toUcs4().size() <= 250);
        // Well filled: the cut takes no more than it must.
        QVERIFY2(FileNaming::encodedSize(name, platform) > FileNaming::MAX_NAME_SIZE - 12, qPrintable(name));
        const QString longest = name + longestSuffix;
        // Measured here directly instead of through encodedSize, so that a mistake in that
        // function cannot hide an overlong name. The suffix has 47 ASCII characters, which brings
        // a name of 200 to 247.
        const qsizetype size = platform == NamePlatform::Windows ? longest.size() : longest.toUtf8().size();
        QVERIFY2(size <= FileNaming::MAX_COMPONENT_SIZE, qPrintable(QString::number(size)));
    }
}

void TestFileNaming::completeByPlatform_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<bool>("elsewhere");

    QTest::newRow("finished file in other case") << QStringList {"INTRO.MP4"} << "Intro" << true << false;
    // On Windows the second entry is the partial file of Intro and blocks it; elsewhere it belongs
    // to a different name and the finished file counts.
    QTest::newRow("partial file in other case")
        << QStringList {"Intro.mp4", "intro.MP4.PART"} << "Intro" << false << true;
    QTest::newRow(".ytdl in other case") << QStringList {"Intro.mkv", "INTRO.MKV.YTDL"} << "Intro" << false << true;
    QTest::newRow("another title's partial file in other case")
        << QStringList {"Intro.mp4", "INTRO_PART_2.mp4.Part"} << "Intro" << true << true;
    // The entry is a Greek word in capitals and the name is the same word in small letters, so
    // ignoring case must cover more than A to Z.
    QTest::newRow("letters outside ASCII")
        << QStringList {codePoints({0x3A3, 0x39F, 0x3A6, 0x399, 0x391, '.', 'm', 'p', '4'})}
        << codePoints({0x3C3, 0x3BF, 0x3C6, 0x3B9, 0x3B1}) << true << false;
    QTest::newRow("same case") << QStringList {"Intro.mp4"} << "Intro" << true << true;
    QTest::newRow("other title") << QStringList {"INTRA.MP4"} << "Intro" << false << false;
}

void TestFileNaming::completeByPlatform()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, name);
    QFETCH(bool, windows);
    QFETCH(bool, elsewhere);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    create(dir, entries);
    const QString path = DownloadedFiles::joinPath(dir.path(), name);
    // The platform decides how listed names are compared, not how the disk stores them. The
    // entries in each row differ by more than case, so they can be created side by side on a file
    // system that ignores case.
    QCOMPARE(DownloadedFiles(NamePlatform::Windows).isComplete(path), windows);
    QCOMPARE(DownloadedFiles(NamePlatform::Other).isComplete(path), elsewhere);
}

void TestFileNaming::scanComparesAsThePlatform_data()
{
    QTest::addColumn<NamePlatform>("platform");
    // One value for each video in list order: Intro first, then Outro.
    QTest::addColumn<QList<bool>>("complete");
    QTest::newRow("Windows") << NamePlatform::Windows << QList<bool> {true, false};
    QTest::newRow("elsewhere") << NamePlatform::Other << QList<bool> {false, true};
}

void TestFileNaming::scanComparesAsThePlatform()
{
    QFETCH(NamePlatform, platform);
    QFETCH(QList<bool>, complete);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Intro is finished under other case; Outro is finished, and its partial file is in other case.
    create(dir, {"INTRO.MP4", "Outro.mp4", "OUTRO.mp4.part"});
    const QString intro = QStringLiteral("https://www.youtube.com/watch?v=aaaaaaaaaaa");
    const QString outro = QStringLiteral("https://www.youtube.com/watch?v=bbbbbbbbbbb");
    const VideoList videos {{"Intro", intro}, {"Outro", outro}};

    const CompletionScan::ListAnswer scan = CompletionScan::scanList(7, videos, dir.path(), {}, {}, platform);
    // The number passed in comes back unchanged, which lets an answer be matched with its request.
    QCOMPARE(scan.generation, quint64(7));
    QCOMPARE(scan.complete, complete);

    // The expected rows are derived from the same column, row 0 on Windows and row 1 elsewhere, so
    // the scan of the list and the check of single rows have to agree.
    QList<int> finished;
    for (int row = 0; row < complete.size(); ++row) {
        if (complete.at(row))
            finished.append(row);
    }
    // The paths come from the first scan. Both steps must be given the same platform, or they
    // would judge the same files by different rules.
    const CompletionScan::RowsAnswer rows
        = CompletionScan::finishedRows(8, {0, 1}, {intro, outro}, scan.pathsByUrl, {}, platform);
    QCOMPARE(rows.finishedRows, finished);
}

void TestFileNaming::sharedNamesByPlatform()
{
    // Names that differ only in case are one file on Windows: both videos get their ids there.
    const QString a = QStringLiteral("https://www.youtube.com/watch?v=aaaaaaaaaaa");
    const QString b = QStringLiteral("https://www.youtube.com/watch?v=bbbbbbbbbbb");
    const VideoList videos {{"Intro", a}, {"INTRO", b}};
    // Case is ignored for the comparison but not changed in the result: each name keeps the
    // spelling of its own title in front of the id.
    QCOMPARE(
        FileNaming::fileNames(videos, NamePlatform::Windows), QStringList({"Intro_aaaaaaaaaaa", "INTRO_bbbbbbbbbbb"}));
    QCOMPARE(FileNaming::fileNames(videos, NamePlatform::Other), QStringList({"Intro", "INTRO"}));
}

// Starts a QCoreApplication without a GUI, so the tests need no display. The .moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFileNaming)
#include "test_file_naming.moc"
