// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/windows_long_path.h"

#include <QtTest>

class TestWindowsLongPath : public QObject
{
    Q_OBJECT

private slots:
    void longPath_data();
    void longPath();
};

void TestWindowsLongPath::longPath_data()
{
    // Each row streams its values in the order of these columns, and QFETCH finds them by the same
    // names.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("longPath");

    QTest::newRow("drive path, backslashes") << R"(C:\Users\ann\Videos)"
                                             << R"(\\?\C:\Users\ann\Videos)";
    QTest::newRow("drive path as Qt writes it") << "C:/Users/ann/Videos/Intro.mp4"
                                                << R"(\\?\C:\Users\ann\Videos\Intro.mp4)";
    QTest::newRow("drive root") << "D:/"
                                << R"(\\?\D:\)";
    QTest::newRow("drive letter keeps its case") << "e:/x"
                                                 << R"(\\?\e:\x)";
    // A separator at the end is dropped, except after a bare drive, where it is what makes the
    // path the root.
    QTest::newRow("separator at the end") << "C:/Videos/"
                                          << R"(\\?\C:\Videos)";
    QTest::newRow("doubled and mixed separators") << R"(C:\\Videos//new\)"
                                                  << R"(\\?\C:\Videos\new)";
    QTest::newRow("points resolved") << "C:/a/./b/../c"
                                     << R"(\\?\C:\a\c)";
    QTest::newRow("never above the drive") << "C:/../../a"
                                           << R"(\\?\C:\a)";
    QTest::newRow("up to the root") << "C:/a/.."
                                    << R"(\\?\C:\)";
    // Only names that are exactly . or .. are steps; longer names keep their points, even one at
    // the end.
    QTest::newRow("names with points are names") << "C:/a/...b/.c/d."
                                                 << R"(\\?\C:\a\...b\.c\d.)";
    // For a share, the two leading backslashes give way to \\?\UNC\.
    QTest::newRow("share") << R"(\\server\share\Videos)"
                           << R"(\\?\UNC\server\share\Videos)";
    QTest::newRow("share as Qt writes it") << "//server/share/Videos/a b"
                                           << R"(\\?\UNC\server\share\Videos\a b)";
    QTest::newRow("share alone") << R"(\\server\share)"
                                 << R"(\\?\UNC\server\share)";
    // Server and share together are the root here, so the .. has nothing to remove and x follows
    // the share directly.
    QTest::newRow("never above the share") << "//server/share/../x/./y"
                                           << R"(\\?\UNC\server\share\x\y)";
    QTest::newRow("server without a share") << R"(\\server)"
                                            << R"(\\server)";
    QTest::newRow("already long") << R"(\\?\C:\Videos\a)"
                                  << R"(\\?\C:\Videos\a)";
    QTest::newRow("already long, share") << R"(\\?\UNC\server\share\a)"
                                         << R"(\\?\UNC\server\share\a)";
    QTest::newRow("device namespace") << R"(\\.\pipe\name)"
                                      << R"(\\.\pipe\name)";
    // The prefix only works with full paths, so this row and the ones down to the empty path
    // expect no change.
    QTest::newRow("relative") << "Videos/Intro"
                              << "Videos/Intro";
    QTest::newRow("drive-relative") << "C:Videos"
                                    << "C:Videos";
    QTest::newRow("rooted on the current drive") << R"(\Videos)"
                                                 << R"(\Videos)";
    QTest::newRow("drive alone") << "C:"
                                 << "C:";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("non-ASCII names") << QString::fromUtf8("C:/Vidéos/日本")
                                     << QString::fromUtf8(R"(\\?\C:\Vidéos\日本)");
    // Thirty names of 20 characters and 29 separators make 629, and the drive brings the input to
    // 632 characters.
    const QString deep = QStringLiteral("C:/") + QStringList(30, QString(20, u'd')).join(u'/');
    QTest::newRow("past 260 characters") << deep
                                         << QStringLiteral("\\\\?\\C:\\")
            + QStringList(30, QString(20, u'd')).join(u'\\');
}

void TestWindowsLongPath::longPath()
{
    QFETCH(QString, path);
    QFETCH(QString, longPath);
    QCOMPARE(windowsLongPath(path), longPath);
    // Once long, a path stays as it is.
    QCOMPARE(windowsLongPath(longPath), longPath);
}

QTEST_GUILESS_MAIN(TestWindowsLongPath)
#include "test_windows_long_path.moc"
