// SPDX-License-Identifier: GPL-3.0-or-later
// A user's whole errand with the real yt-dlp and ffmpeg against a local playlist: Fetch lists the
// videos, Select All and Download fetch them, the rows turn "Complete", and a new session (a new
// window over the same folder) shows them complete again.
#include "core/download/file_naming.h"
#include "core/process/app_paths.h"
#include "dialog_watcher.h"
#include "fixture_server.h"
#include "settings_manager.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void fetchDownloadAndComeBack();
    void twoVideosWithOneTitle();

private:
    // Presses Fetch for address and waits until the rows are back.
    static void fetch(MainWindow &window, const QString &address);
    static QStringList progressTexts(const MainWindow &window);
};

void TestEndToEnd::fetch(MainWindow &window, const QString &address)
{
    addressField(window)->setText(address);
    QTest::mouseClick(fetchButton(window), Qt::LeftButton);
    QVERIFY(!fetchButton(window)->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(fetchButton(window)->isEnabled(), 60000);
}

QStringList TestEndToEnd::progressTexts(const MainWindow &window)
{
    QStringList texts;
    for (int row = 0; row < listModel(window)->rowCount(); ++row)
        texts << cellText(window, row, 3);
    return texts;
}

void TestEndToEnd::fetchDownloadAndComeBack()
{
    FixtureServer server;
    QVERIFY(server.isRunning());
    QTemporaryDir downloads;
    // The feed's query is decoded once by the server, so its enclosures read ".../Morning%20Walk.mp4".
    const QString address = server.url(QStringLiteral(
        "/feed.rss?e=/named/clip.mp4/Morning%2520Walk.mp4&e=/named/big.mp4/Night%2520Drive.mp4&list=PLlocal"));

    auto window = openMainWindow(downloads.path());
    DialogWatcher dialogs([&window] { return fetchButton(*window)->isEnabled(); });
    fetch(*window, address);
    QCOMPARE(listedRows(*window),
        VideoList({{QStringLiteral("Morning Walk"), server.url(QStringLiteral("/named/clip.mp4/Morning%20Walk.mp4"))},
            {QStringLiteral("Night Drive"), server.url(QStringLiteral("/named/big.mp4/Night%20Drive.mp4"))}}));
    QVERIFY(selectAllCheckBox(*window)->isVisible());
    QVERIFY(!downloadButton(*window)->isEnabled());

    QTest::mouseClick(
        selectAllCheckBox(*window), Qt::LeftButton, {}, QPoint(5, selectAllCheckBox(*window)->height() / 2));
    QVERIFY(downloadButton(*window)->isEnabled());
    QTest::mouseClick(downloadButton(*window), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(progressTexts(*window), QStringList({"Complete", "Complete"}), 120000);
    QVERIFY(dialogs.seen().isEmpty());

    QStringList files = QDir(downloads.path()).entryList(QDir::Files);
    files.sort();
    QCOMPARE(files, QStringList({"Morning_Walk.mp4", "Night_Drive.mp4"}));
    for (int row = 0; row < 2; ++row)
        QCOMPARE(listModel(*window)->index(row, 0).flags(), Qt::ItemIsSelectable | Qt::ItemIsUserTristate);
    QVERIFY(!downloadButton(*window)->isEnabled());

    // The next session finds both downloads complete.
    window.reset();
    window = openMainWindow(downloads.path());
    fetch(*window, address);
    waitForListScan(*window);
    QCOMPARE(progressTexts(*window), QStringList({"Complete", "Complete"}));
    QCOMPARE(listModel(*window)->index(1, 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(128, 128, 128));
}

// Two different videos of one list share a title: both are saved (under the title with each one's
// id) and both read "Complete", also in the next session. The start of a session also clears
// cookie copies that a killed run left behind.
void TestEndToEnd::twoVideosWithOneTitle()
{
    FixtureServer server;
    QVERIFY(server.isRunning());
    QTemporaryDir downloads;
    // Titled after the addresses' last pieces, as yt-dlp titles plain files.
    const QString address = server.url(QStringLiteral(
        "/feed.rss?e=/named/clip.mp4/Same%2520Title.mp4&e=/named/audio.m4a/Same%2520Title.m4a&list=PLsame"));
    const QString first = server.url(QStringLiteral("/named/clip.mp4/Same%20Title.mp4"));
    const QString second = server.url(QStringLiteral("/named/audio.m4a/Same%20Title.m4a"));
    const QString leftover = QDir(cookieCopyDirectory()).filePath(QStringLiteral("cookies-2147483600-killed.txt"));
    QFile copy(leftover);
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.close();

    auto window = openMainWindow(downloads.path());
    QVERIFY(!QFile::exists(leftover));
    DialogWatcher dialogs([&window] { return fetchButton(*window)->isEnabled(); });
    fetch(*window, address);
    QCOMPARE(listedRows(*window),
        VideoList({{QStringLiteral("Same Title"), first}, {QStringLiteral("Same Title"), second}}));
    QTest::mouseClick(
        selectAllCheckBox(*window), Qt::LeftButton, {}, QPoint(5, selectAllCheckBox(*window)->height() / 2));
    QTest::mouseClick(downloadButton(*window), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(progressTexts(*window), QStringList({"Complete", "Complete"}), 120000);
    QVERIFY(dialogs.seen().isEmpty());

    // Both files, and (once the jobs have ended) no working folder beside them.
    QStringList expected {QStringLiteral("Same_Title_%1.mp4").arg(FileNaming::videoId(first)),
        QStringLiteral("Same_Title_%1.m4a").arg(FileNaming::videoId(second))};
    expected.sort();
    const auto files = [&downloads] {
        QStringList names = QDir(downloads.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    };
    QTRY_COMPARE_WITH_TIMEOUT(files(), expected, 60000);

    window.reset();
    window = openMainWindow(downloads.path());
    fetch(*window, address);
    waitForListScan(*window);
    QCOMPARE(progressTexts(*window), QStringList({"Complete", "Complete"}));
}

QTEST_MAIN(TestEndToEnd)
#include "test_end_to_end.moc"
