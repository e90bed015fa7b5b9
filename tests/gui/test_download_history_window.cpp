// SPDX-License-Identifier: GPL-3.0-or-later
// The history as the user meets it: a video downloaded with the real yt-dlp whose file was moved
// reads "Downloaded earlier" (also after a restart), and Help › "Download history" lists, searches,
// removes, clears, imports and exports, driven through its widgets and file dialogs.
#include "constants.h"
#include "core/download/download_queue.h"
#include "core/history/download_history.h"
#include "core/history/history_file.h"
#include "fixture_server.h"
#include "gui/history_model.h"
#include "settings_manager.h"
#include "window_fixture.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <functional>

namespace {

// A file that can't be opened reads as empty, so a missing export shows up as a failed comparison
// with the expected bytes.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds a history entry whose link is WATCH_URL_PREFIX plus the id. The size is 1000 whatever the
// file on disk holds, and only the day varies the date, so a higher day means a newer entry.
HistoryEntry entryOf(const QString &id, const QString &title, const QString &path, int day)
{
    return {id, WATCH_URL_PREFIX + id, title, path, 1000, QDateTime(QDate(2026, 12, day), QTime(12, 0), Qt::UTC)};
}

// Answers the next modal dialog once it shows: a file dialog with path, a question with Yes.
void answerNextDialog(const QString &path = QString())
{
    // A modal dialog runs its own event loop inside the click that opens it, so the answer has to
    // be armed before that click. The timer keeps firing in the dialog's loop and so can reach it
    // while the test's own code is blocked.
    auto *poll = new QTimer;
    // The path is captured by value because this function returns long before the timer first
    // fires.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            // Typed into the dialog's name field, and Enter, as a user does.
            auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // Returning early leaves the timer running, so the lookup is tried again at the next
            // tick.
            if (!name)
                return;
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        } else if (auto *question = qobject_cast<QMessageBox *>(modal)) {
            QAbstractButton *yes = question->button(QMessageBox::Yes);
            if (!yes)
                return;
            yes->click();
        } else {
            // No modal dialog is up yet, or it is of another kind: keep polling.
            return;
        }
        // Reached only once a dialog has been answered, so one call answers one dialog. The timer
        // is inside its own timeout signal here, hence deleteLater() and not delete.
        poll->deleteLater();
    });
    poll->start(20);
}

} // namespace

// Each test opens its own main window on the fresh folder from init(). Where a test needs a
// history to start with, it writes the file before openWindow(), because the window loads it on
// opening.
class TestDownloadHistoryWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void movedFileReadsDownloadedEarlier();
    void windowListsSearchesAndRemoves();
    void archiveImportAndExportThroughTheWindow();

private:
    void openWindow();
    DownloadHistory *history() const
    {
        // Looked up in the current window on every call, so after a restart it gives the new
        // window's history. Pointers taken from it must not be used once m_window is reset.
        return windowChild<DownloadHistory>(*m_window, QStringLiteral("downloadHistory"));
    }
    // Opens Help › "Download history".
    QDialog *openHistoryWindow() const;
    // Finds a widget of the history window by object name. The QVERIFY macros return without a
    // value and so can't be used in a function that returns one; qFatal stops the run before a
    // null pointer is used.
    template<class T> T *part(const QDialog *window, const QString &name) const
    {
        T *child = window->findChild<T *>(name);
        if (!child)
            qFatal("the history window has no %s", qPrintable(name));
        return child;
    }
    QStringList shownTitles(const QDialog *window) const;
    void selectRow(const QDialog *window, int row) const;
    QString text(int row) const { return cellText(*m_window, row, ListModel::ProgressColumn); }
    QVariant cell(int row, int role) const
    {
        return listModel(*m_window)->index(row, ListModel::ProgressColumn).data(role);
    }

    // Members are destroyed in reverse order: the window goes first, then the folder it saves to,
    // then the server it downloads from.
    std::unique_ptr<FixtureServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void TestDownloadHistoryWindow::initTestCase()
{
    m_server = std::make_unique<FixtureServer>();
    QVERIFY(m_server->isRunning());
}

// The history's default path is the same for each test, so the file left by the previous one is
// removed while no window is open. The settings are shared through one instance and are set before
// the window is made.
void TestDownloadHistoryWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QFile::remove(DownloadHistory::defaultFilePath());
    SettingsRecord &settings = SettingsManager::instance().get_settings();
    settings.setFlag(QStringLiteral("audio_only"), true);
    settings.setText(QStringLiteral("preferred_audio_format"), QStringLiteral("Any"));
}

// Runs after a failed test too, so the window is gone before init() replaces the folder and
// removes the history file.
void TestDownloadHistoryWindow::cleanup()
{
    m_window.reset();
}

void TestDownloadHistoryWindow::openWindow()
{
    m_window = openMainWindow(m_dir->path());
    // Loading may end after the window is up. Until then a lookup could miss entries that are in
    // the file.
    QTRY_VERIFY_WITH_TIMEOUT(history()->isLoaded(), 60000);
}

// Opens the window the way a user does and returns it. It is expected to be visible as soon as
// trigger() returns, and not modal, since the tests go on using the main window beside it.
QDialog *TestDownloadHistoryWindow::openHistoryWindow() const
{
    QAction *action = windowChild<QAction>(*m_window, QStringLiteral("actionDownload_history"));
    // The action could exist as a child of the window without being in the menu, so its place
    // there is checked separately.
    if (!windowChild<QMenu>(*m_window, QStringLiteral("menuHelp"))->actions().contains(action))
        qFatal("\"Download history\" is not in the Help menu");
    action->trigger();
    auto *window = m_window->findChild<QDialog *>(QStringLiteral("downloadHistoryWindow"));
    if (!window || !window->isVisible() || window->isModal())
        qFatal("the history window did not open beside the main window");
    return window;
}

// Reads the model the view itself shows, so the result reflects the current search and sort order.
QStringList TestDownloadHistoryWindow::shownTitles(const QDialog *window) const
{
    const QAbstractItemModel *model = part<QTreeView>(window, QStringLiteral("historyView"))->model();
    QStringList titles;
    for (int row = 0; row < model->rowCount(); ++row)
        titles.append(model->index(row, HistoryModel::TitleColumn).data().toString());
    return titles;
}

// The row counts in the order shown at that moment, after searching and sorting. ClearAndSelect
// drops the former selection, so the buttons act on this row alone.
void TestDownloadHistoryWindow::selectRow(const QDialog *window, int row) const
{
    auto *view = part<QTreeView>(window, QStringLiteral("historyView"));
    view->selectionModel()->select(
        view->model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TestDownloadHistoryWindow::movedFileReadsDownloadedEarlier()
{
    openWindow();
    const QString url = m_server->url(QStringLiteral("/clip.mp4?history"));
    m_window->handle_video_list(
        {{QStringLiteral("Kept Clip"), url}, {QStringLiteral("Other"), m_server->url(QStringLiteral("/clip.webm"))}});
    waitForListScan(*m_window);
    ListModel *model = listModel(*m_window);
    // Only the first row is checked. The second is the control: its text must stay empty
    // throughout.
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    m_window->dl_vids();
    DownloadQueue *queue = downloadQueue(*m_window);
    // The queue running empty and the row reading "Complete" are awaited separately, as the text
    // may follow a little later.
    QTRY_VERIFY_WITH_TIMEOUT(queue->runningCount() == 0 && queue->waitingCount() == 0, 90000);
    QTRY_COMPARE_WITH_TIMEOUT(text(0), QStringLiteral("Complete"), 60000);
    const HistoryEntry *recorded = history()->findByUrl(url);
    QVERIFY(recorded);
    // Copied out because the path is still needed after the restart, when the entry's pointer is
    // no longer valid.
    const QString file = recorded->path;
    QCOMPARE(QFileInfo(file).dir().absolutePath(), QDir(m_dir->path()).absolutePath());
    QCOMPARE(recorded->title, QStringLiteral("Kept Clip"));
    QCOMPARE(recorded->size, QFileInfo(file).size());
    QCOMPARE(text(1), QString());

    // Moved away: not greyed, checkable again, and the tool tip says when and where it was saved.
    const QString moved = QDir(m_dir->path()).filePath(QStringLiteral("moved.mp4"));
    // The file stays in the download folder under another name, which is already enough for the
    // row to stop reading "Complete".
    QVERIFY(QFile::rename(file, moved));
    m_window->populate_window_list();
    waitForListScan(*m_window);
    QCOMPARE(text(0), QStringLiteral("Downloaded earlier"));
    // An invalid foreground means the model sets no colour of its own, so the view draws the title
    // in its normal one.
    QVERIFY(!model->index(0, ListModel::TitleColumn).data(Qt::ForegroundRole).isValid());
    QVERIFY(model->flags(model->index(0, 0)) & Qt::ItemIsUserCheckable);
    const QString tip = cell(0, Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains(file), qPrintable(tip));
    // The expected date is formatted with the same locale and local time as the tool tip, so the
    // check holds in other time zones and languages.
    QVERIFY2(tip.contains(QLocale().toString(recorded->date.toLocalTime(), QLocale::ShortFormat)), qPrintable(tip));
    QCOMPARE(text(1), QString());

    // After a restart, from the history's file.
    m_window.reset();
    // Nothing calls saveNow() before this, so the entry must have reached the file by itself, at
    // the latest when the window closed.
    openWindow();
    m_window->handle_video_list({{QStringLiteral("Kept Clip"), url}});
    waitForListScan(*m_window);
    QCOMPARE(text(0), QStringLiteral("Downloaded earlier"));
    // Back where Velmora saves it: "Complete" again.
    QVERIFY(QFile::rename(moved, file));
    m_window->populate_window_list();
    waitForListScan(*m_window);
    QCOMPARE(text(0), QStringLiteral("Complete"));
}

void TestDownloadHistoryWindow::windowListsSearchesAndRemoves()
{
    // This file exists but is empty, while its entry says 1000 bytes. The buttons checked below
    // therefore depend on the file being there, not on its size.
    const QString kept = QDir(m_dir->path()).filePath(QStringLiteral("Cooking.mp4"));
    QFile(kept).open(QIODevice::WriteOnly);
    // write() returns something that tests true on failure, hence the negation.
    QVERIFY(!HistoryFile::write(DownloadHistory::defaultFilePath(),
        {entryOf(QStringLiteral("aaaaaaaaaaa"), QStringLiteral("Cooking pasta"), kept, 1),
            entryOf(
                QStringLiteral("bbbbbbbbbbb"), QStringLiteral("Garden tour"), QStringLiteral("/gone/Garden.mp4"), 2),
            entryOf(
                QStringLiteral("ccccccccccc"), QStringLiteral("Cooking rice"), QStringLiteral("/gone/Rice.mp4"), 3)}));
    openWindow();
    m_window->handle_video_list({{QStringLiteral("Garden tour"), WATCH_URL_PREFIX + QStringLiteral("bbbbbbbbbbb")}});
    waitForListScan(*m_window);
    QCOMPARE(text(0), QStringLiteral("Downloaded earlier"));

    QDialog *window = openHistoryWindow();
    // Lives until the end of the test, so it checks the model's signals and indexes through the
    // searches, the removal and the clearing.
    QAbstractItemModelTester tester(part<QTreeView>(window, QStringLiteral("historyView"))->model(),
        QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Newest first: the entries dated day 3, 2 and 1, the reverse of their order in the file.
    QCOMPARE(shownTitles(window), (QStringList {"Cooking rice", "Garden tour", "Cooking pasta"}));
    QCOMPARE(part<QLabel>(window, QStringLiteral("messageLabel"))->text(), QStringLiteral("3 videos"));

    // Search: any part of title, link or file, without regard to case.
    QTest::keyClicks(part<QLineEdit>(window, QStringLiteral("searchEdit")), QStringLiteral("cOOking"));
    QTRY_COMPARE_WITH_TIMEOUT(shownTitles(window), (QStringList {"Cooking rice", "Cooking pasta"}), 60000);
    // Seven b's occur in no title or path here, only in the id within Garden tour's link.
    part<QLineEdit>(window, QStringLiteral("searchEdit"))->setText(QStringLiteral("bbbbbbb"));
    QTRY_COMPARE_WITH_TIMEOUT(shownTitles(window), (QStringList {"Garden tour"}), 60000);
    part<QLineEdit>(window, QStringLiteral("searchEdit"))->clear();
    QTRY_COMPARE_WITH_TIMEOUT(shownTitles(window).size(), 3, 60000);

    // Open file and Show in folder only for a file that is there (its folder, for the latter).
    selectRow(window, 2);
    // Row 2 is "Cooking pasta", whose file was created above; row 1, selected next, is "Garden
    // tour", whose path does not exist.
    QVERIFY(part<QPushButton>(window, QStringLiteral("openFileButton"))->isEnabled());
    QVERIFY(part<QPushButton>(window, QStringLiteral("showInFolderButton"))->isEnabled());
    selectRow(window, 1);
    QVERIFY(!part<QPushButton>(window, QStringLiteral("openFileButton"))->isEnabled());
    QVERIFY(!part<QPushButton>(window, QStringLiteral("showInFolderButton"))->isEnabled());
    QTest::mouseClick(part<QPushButton>(window, QStringLiteral("copyLinkButton")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), WATCH_URL_PREFIX + QStringLiteral("bbbbbbbbbbb"));

    // Removed: gone from the window, from the file, and the list's row is a plain row again.
    QTest::mouseClick(part<QPushButton>(window, QStringLiteral("removeButton")), Qt::LeftButton);
    QCOMPARE(shownTitles(window), (QStringList {"Cooking rice", "Cooking pasta"}));
    // No new scan is asked for: the removal itself must reach the main window's list.
    QCOMPARE(text(0), QString());
    // saveNow() writes at once, so the file can be read back on the next line: three entries less
    // one leaves two.
    QVERIFY(history()->saveNow());
    QCOMPARE(HistoryFile::load(DownloadHistory::defaultFilePath()).parsed.entries.size(), 2);

    // Clear asks first; the files stay.
    answerNextDialog();
    QTest::mouseClick(part<QPushButton>(window, QStringLiteral("clearButton")), Qt::LeftButton);
    // The click returns only after the question has been answered, so the result can be checked
    // without waiting.
    QCOMPARE(shownTitles(window), QStringList());
    QVERIFY(QFile::exists(kept));
    QVERIFY(!part<QPushButton>(window, QStringLiteral("clearButton"))->isEnabled());
    QVERIFY(history()->saveNow());
    QCOMPARE(HistoryFile::load(DownloadHistory::defaultFilePath()).parsed.entries.size(), 0);
}

void TestDownloadHistoryWindow::archiveImportAndExportThroughTheWindow()
{
    openWindow();
    m_window->handle_video_list({{QStringLiteral("Imported one"), WATCH_URL_PREFIX + QStringLiteral("dQw4w9WgXcQ")},
        {QStringLiteral("Not imported"), WATCH_URL_PREFIX + QStringLiteral("zzzzzzzzzzz")}});
    waitForListScan(*m_window);
    QDialog *window = openHistoryWindow();
    QVERIFY(!part<QPushButton>(window, QStringLiteral("exportButton"))->isEnabled());

    const QString archive = QDir(m_dir->path()).filePath(QStringLiteral("from-another-tool.txt"));
    QFile file(archive);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Two "youtube" lines and one of another kind: the message must count 2 videos imported and 1
    // line left out.
    file.write("youtube dQw4w9WgXcQ\ngeneric clip\nyoutube abc-_DEF123\n");
    // Closing flushes the text to disk before the import reads it.
    file.close();
    answerNextDialog(archive);
    QTest::mouseClick(part<QPushButton>(window, QStringLiteral("importButton")), Qt::LeftButton);
    const QString message = part<QLabel>(window, QStringLiteral("messageLabel"))->text();
    QVERIFY2(message.contains(QStringLiteral("Imported 2 videos")) && message.contains(QStringLiteral("1 lines")),
        qPrintable(message));
    QCOMPARE(shownTitles(window).size(), 2);
    // The row scanned before the import changes without a new scan, while the second row, whose id
    // is not in the archive, stays empty.
    QCOMPARE(text(0), QStringLiteral("Downloaded earlier"));
    QVERIFY(cell(0, Qt::ToolTipRole).toString().contains(QStringLiteral("imported")));
    QCOMPARE(text(1), QString());

    const QString exported = QDir(m_dir->path()).filePath(QStringLiteral("exported.txt"));
    answerNextDialog(exported);
    QTest::mouseClick(part<QPushButton>(window, QStringLiteral("exportButton")), Qt::LeftButton);
    // The same two ids come back in the order they were imported. The "generic" line was never
    // taken in, so it is not written out either.
    QCOMPARE(readAll(exported), QByteArray("youtube dQw4w9WgXcQ\nyoutube abc-_DEF123\n"));
    QVERIFY(part<QLabel>(window, QStringLiteral("messageLabel"))->text().contains(QStringLiteral("Exported 2 videos")));
}

QTEST_MAIN(TestDownloadHistoryWindow)
#include "test_download_history_window.moc"
