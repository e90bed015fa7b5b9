// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/list_model.h"

#include "core/download/file_naming.h"
#include "core/history/download_history.h"
#include "core/history/history_file.h"
#include "gui/list_view.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

namespace {

// Exercises ListModel with real files in a temporary folder. A test hands the model a list of
// titles and links; the model shows the rows at once and looks for finished files in the
// background, and the answer arrives through the event loop. The tests therefore let the loop run,
// mostly through settle(), before they look at completion, and create files before the search that
// should find them. Others check that states follow a video's link, that outdated answers are
// dropped, and that large changes reach the view as a single notice.
const QString A = QStringLiteral("https://www.youtube.com/watch?v=aaaaaaaaaaa");
const QString B = QStringLiteral("https://www.youtube.com/watch?v=bbbbbbbbbbb");
const QString C = QStringLiteral("https://www.youtube.com/watch?v=ccccccccccc");

// The region of a widget painted since it was made.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget *widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    // Adds each paint event's region to the union and returns false, so the widget still receives
    // the event and paints as usual.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

// The text a user sees in the progress cell, read through the display role, which data() uses by
// default.
QString progress(const ListModel &model, int row)
{
    return model.index(row, ListModel::ProgressColumn).data().toString();
}

} // namespace

// Each test function, and each data row of one, gets its own empty folder from init(), so a file
// touched in one cannot complete a row in another.
class TestListModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void servesRowsAndPassesTheModelTester();
    void completionIsAppliedInOneStep();
    void historyReadLaterCompletesRowsWhoseFilesAreThere();
    void stateBelongsToTheVideo_data();
    void stateBelongsToTheVideo();
    void aNewerListDiscardsAnOlderSearch();
    void checkMarksAreCounted();
    void completeRowsAreUncheckedWhenFound();
    void fileNamesComeWithTheSearch();
    void manyRowsChangedRepaintTheRowsInView_data();
    void manyRowsChangedRepaintTheRowsInView();
    void selectAllAsksTheDiskOffTheGuiThread_data();
    void selectAllAsksTheDiskOffTheGuiThread();

private:
    void touch(const QString &name);
    bool settle(ListModel &model);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestListModel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestListModel::cleanup()
{
    m_dir.reset();
}

// The file stays empty: the tests treat a row as complete by the name of its file, so no content
// is needed.
void TestListModel::touch(const QString &name)
{
    QFile file(m_dir->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Runs the event loop until the search has ended, which also lets its answer be delivered. Returns
// true at once when no search is running and false after a minute.
bool TestListModel::settle(ListModel &model)
{
    return QTest::qWaitFor([&] { return !model.isScanning(); }, 60000);
}

void TestListModel::servesRowsAndPassesTheModelTester()
{
    ListModel model;
    // Attached before the first list is set, so it watches the model change from empty to filled
    // and turns any breach of the model rules into a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    touch(QStringLiteral("Two.mp4"));
    model.setVideos({{QStringLiteral("One"), A}, {QStringLiteral("Two"), B}}, m_dir->path());
    QVERIFY(settle(model));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.index(0, ListModel::TitleColumn).data().toString(), QStringLiteral("One"));
    QCOMPARE(model.index(1, ListModel::LinkColumn).data().toString(), B);
    QCOMPARE(model.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // An exact comparison: the check cell of a complete row is neither enabled nor checkable, so a
    // finished video cannot be ticked for another download. Row 0, still open, has those flags.
    QCOMPARE(model.index(1, 0).flags(), Qt::ItemIsSelectable | Qt::ItemIsUserTristate);
    QVERIFY(model.index(0, 0).flags().testFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEditable | Qt::ItemIsEnabled));
    QVERIFY(model.index(0, 1).flags().testFlag(Qt::ItemIsEditable));
    QCOMPARE(progress(model, 1), QStringLiteral("Complete"));
    // Joined by the platform's rule: a backslash on Windows.
    QCOMPARE(QDir::fromNativeSeparators(model.pathsByTitle().value(QStringLiteral("Two"))),
        QDir(m_dir->path()).filePath(QStringLiteral("Two")));

    model.setVideos({{QStringLiteral("Three"), C}}, m_dir->path());
    QVERIFY(settle(model));
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    // Paths of earlier lists stay.
    QCOMPARE(model.pathsByTitle().size(), 3);
}

void TestListModel::completionIsAppliedInOneStep()
{
    VideoList videos;
    // Odd numbers get a file and even ones do not: 3 becomes Done_3 with Done_3.webm, 4 becomes
    // Open_4 with nothing. The number added to the link keeps the videos distinct.
    for (int i = 0; i < 2000; ++i) {
        videos.append({QStringLiteral("%1_%2").arg(i % 2 ? "Done" : "Open").arg(i), A + QString::number(i)});
        if (i % 2)
            touch(QStringLiteral("Done_%1.webm").arg(i));
    }
    ListModel model;
    QSignalSpy changed(&model, &ListModel::dataChanged);
    QSignalSpy finished(&model, &ListModel::scanFinished);
    model.setVideos(videos, m_dir->path());
    // The search must still count as running here, as its answer can be applied only once the
    // event loop runs. That is also why the wait below cannot miss the signal.
    QVERIFY(model.isScanning());
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.size(), 1);
    // One change notice for all rows, not one per row.
    QCOMPARE(changed.size(), 1);
    // The notice spans rows 0 to 1999, although row 0 itself is not complete.
    QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 0);
    QCOMPARE(changed.first().at(1).value<QModelIndex>().row(), 1999);
    for (const int row : {1, 3, 1999})
        QVERIFY(model.isComplete(row));
    for (const int row : {0, 2, 1998})
        QVERIFY(!model.isComplete(row));
}

void TestListModel::historyReadLaterCompletesRowsWhoseFilesAreThere()
{
    // A saved under another name, its file there; B's file gone; C not in the history.
    touch(QStringLiteral("Renamed.webm"));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString file = m_dir->filePath(QStringLiteral("history.jsonl"));
    QVERIFY(!HistoryFile::write(file,
        {{FileNaming::videoId(A), A, QStringLiteral("One"), m_dir->filePath(QStringLiteral("Renamed.webm")), 0, now},
            {FileNaming::videoId(B), B, QStringLiteral("Two"), m_dir->filePath(QStringLiteral("Gone.webm")), 0, now}}));
    // Creating the history does not read the file yet. The first search below thus runs without
    // its entries, and row 0 stays blank although its video is recorded.
    DownloadHistory history(file);
    ListModel model;
    model.setHistory(&history);
    model.setVideos(
        {{QStringLiteral("One"), A}, {QStringLiteral("Two"), B}, {QStringLiteral("Three"), C}}, m_dir->path());
    QVERIFY(settle(model));
    QCOMPARE(progress(model, 0), QString());

    // Created after the first search has settled, so it can only record the search that loading
    // the history sets off.
    QSignalSpy searched(&model, &ListModel::scanFinished);
    history.load();
    QVERIFY(searched.wait(60000));
    // No file is named after the title One; the row is complete only because the history leads to
    // Renamed.webm.
    QVERIFY(model.isComplete(0));
    QCOMPARE(progress(model, 0), QStringLiteral("Complete"));
    QCOMPARE(model.downloadedFile(0), m_dir->filePath(QStringLiteral("Renamed.webm")));
    QVERIFY(!model.isComplete(1));
    // A recorded video whose file is gone gets its own text, does not count as complete and offers
    // no path to open.
    QCOMPARE(progress(model, 1), QStringLiteral("Downloaded earlier"));
    QCOMPARE(model.downloadedFile(1), QString());
    QCOMPARE(progress(model, 2), QString());
}

void TestListModel::stateBelongsToTheVideo_data()
{
    // The stage travels as an int and is cast back in the test. The text column is what the state
    // carries, while shown is what the cell must display.
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("shown");
    QTest::newRow("failed keeps its error") << int(RowState::Stage::Failed) << "Network error"
                                            << "timed out"
                                            << "Network error";
    QTest::newRow("running keeps its progress") << int(RowState::Stage::Running) << "45.3 %"
                                                << ""
                                                << "45.3 %";
    QTest::newRow("cancelled") << int(RowState::Stage::Cancelled) << "Cancelled"
                               << ""
                               << "Cancelled";
    // The stage's own words come from the model, whatever text the state carries.
    QTest::newRow("cancelled without a text") << int(RowState::Stage::Cancelled) << ""
                                              << ""
                                              << "Cancelled";
    // Here the model puts its own word before the text: 45.3 % becomes Paused 45.3 %. The next row
    // checks that an empty text leaves just Paused, with no trailing space.
    QTest::newRow("paused with the percentage reached") << int(RowState::Stage::Paused) << "45.3 %"
                                                        << ""
                                                        << "Paused 45.3 %";
    QTest::newRow("paused before any progress") << int(RowState::Stage::Paused) << ""
                                                << ""
                                                << "Paused";
    // A finished download adds no text of its own; with no file in the folder the cell stays
    // blank.
    QTest::newRow("done shows only what the disk says") << int(RowState::Stage::Done) << ""
                                                        << ""
                                                        << "";
}

void TestListModel::stateBelongsToTheVideo()
{
    QFETCH(int, stage);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QFETCH(QString, shown);
    ListModel model;
    model.setVideos({{QStringLiteral("One"), A}, {QStringLiteral("Two"), B}}, m_dir->path());
    QVERIFY(settle(model));
    // The state is set by link and not by row number, which is what lets it outlive the lists that
    // follow.
    model.setState(B, {RowState::Stage(stage), text, tip});
    QCOMPARE(progress(model, 1), shown);

    // A rebuild, and a new list in which the video sits elsewhere: the row shows it again.
    model.setVideos({{QStringLiteral("One"), A}, {QStringLiteral("Two"), B}}, m_dir->path());
    QVERIFY(settle(model));
    QCOMPARE(progress(model, 1), shown);
    model.setVideos(
        {{QStringLiteral("Two"), B}, {QStringLiteral("Three"), C}, {QStringLiteral("One"), A}}, m_dir->path());
    QVERIFY(settle(model));
    // Two has moved from row 1 to row 0 and took its state along. One, now in row 2, must stay
    // blank, which rules out a state tied to a position.
    QCOMPARE(progress(model, 0), shown);
    QCOMPARE(progress(model, 2), QString());
    QCOMPARE(model.index(0, ListModel::ProgressColumn).data(Qt::ToolTipRole).toString(), tip);
}

void TestListModel::aNewerListDiscardsAnOlderSearch()
{
    touch(QStringLiteral("Old.mp4"));
    VideoList old;
    // All rows share the title of the existing file, so an answer of this search applied to the
    // new list would mark its row 0 complete.
    for (int i = 0; i < 5000; ++i)
        old.append({QStringLiteral("Old"), A + QString::number(i)});
    ListModel model;
    QSignalSpy finished(&model, &ListModel::scanFinished);
    model.setVideos(old, m_dir->path());
    // Set without returning to the event loop, so the first search's answer cannot have been
    // delivered yet.
    model.setVideos({{QStringLiteral("New"), B}}, m_dir->path());
    QVERIFY(settle(model));
    // Gives a late answer of the older search time to arrive; without it the count below could
    // pass too early.
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(!model.isComplete(0));
}

void TestListModel::checkMarksAreCounted()
{
    ListModel model;
    model.setVideos(
        {{QStringLiteral("One"), A}, {QStringLiteral("Two"), B}, {QStringLiteral("Three"), C}}, m_dir->path());
    QVERIFY(settle(model));
    QSignalSpy checks(&model, &ListModel::checksChanged);
    QVERIFY(!model.hasCheckedRows());
    // The check column accepts a plain boolean under the edit role as well as a check state.
    // Setting the mark both ways must still list row 2 only once.
    QVERIFY(model.setData(model.index(2, 0), true, Qt::EditRole));
    QVERIFY(model.setData(model.index(2, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model.hasCheckedRows());
    QCOMPARE(model.checkedRows(), QList<int> {2});
    QCOMPARE(model.index(2, 0).data().toBool(), true);

    // The function names the rows to leave out: it returns true for row 1, so rows 0 and 2 get the
    // mark.
    model.setAllChecked(true, [](int row) { return row == 1; });
    QCOMPARE(model.checkedRows(), (QList<int> {0, 2}));
    model.setAllChecked(false, [](int) { return false; });
    QVERIFY(!model.hasCheckedRows());
    // A lower bound: checking row 2, checking all and unchecking all each change the marks, while
    // the repeated setData may or may not send a signal of its own.
    QVERIFY(checks.size() >= 3);

    // Every row is checked so that the next list would show a leftover mark; a new list has to
    // start with none.
    model.setAllChecked(true, [](int) { return false; });
    model.setVideos({{QStringLiteral("One"), A}}, m_dir->path());
    QVERIFY(!model.hasCheckedRows());
}

void TestListModel::completeRowsAreUncheckedWhenFound()
{
    ListModel model;
    model.setVideos({{QStringLiteral("One"), A}}, m_dir->path());
    QVERIFY(settle(model));
    touch(QStringLiteral("One.mp4"));
    // The same video is listed again because the first search ran before the file existed. Only
    // this second one can find One.mp4 and take back the mark set in the meantime.
    model.setVideos({{QStringLiteral("One"), A}}, m_dir->path());
    // Checked before the search answered.
    model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QVERIFY(settle(model));
    QVERIFY(model.isComplete(0));
    QVERIFY(!model.hasCheckedRows());
}

void TestListModel::fileNamesComeWithTheSearch()
{
    ListModel model;
    // Two videos share a title, so the comparison below also covers how equal titles are told
    // apart. The names must match what FileNaming gives for the whole list.
    const VideoList videos {
        {QStringLiteral("Same: title"), A}, {QStringLiteral("Same: title"), B}, {QStringLiteral("Other"), C}};
    model.setVideos(videos, m_dir->path());
    QVERIFY(!model.searchedFileNames()); // not yet worked out
    QVERIFY(settle(model));
    QCOMPARE(model.searchedFileNames().value_or(QStringList()), FileNaming::fileNames(videos));
    // A title edited in place names its file anew: the searched names no longer hold.
    QVERIFY(model.setData(model.index(2, ListModel::TitleColumn), QStringLiteral("Renamed")));
    QVERIFY(!model.searchedFileNames());
    model.clear();
    // After clear() both answers are acceptable, no names at all or an empty list, as there is no
    // row left to name.
    QVERIFY(!model.searchedFileNames() || model.searchedFileNames()->isEmpty());
}

void TestListModel::manyRowsChangedRepaintTheRowsInView_data()
{
    QTest::addColumn<int>("firstInView");
    QTest::newRow("top of the list") << 0;
    QTest::newRow("middle of the list") << 5000;
    // So close to the end that the view may be unable to scroll this row to its very top; the test
    // only asks that the cells lie inside the viewport.
    QTest::newRow("end of the list") << 9990;
}

void TestListModel::manyRowsChangedRepaintTheRowsInView()
{
    QFETCH(int, firstInView);
    ListModel model;
    VideoList videos;
    for (int i = 0; i < 10000; ++i)
        videos.append({QStringLiteral("Video %1").arg(i), QStringLiteral("https://example.com/v/%1").arg(i)});
    model.setVideos(videos, m_dir->path());
    QVERIFY(settle(model));
    VideoListView view;
    view.setUniformRowHeights(true);
    view.setModel(&model);
    view.resize(600, 300);
    view.show();
    // A window that is not exposed gets no paint events, and the checks below would wait in vain.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.scrollTo(model.index(firstInView, 0), QAbstractItemView::PositionAtTop);
    // Lets the painting caused by showing and scrolling finish before the recorder starts, so that
    // it is not taken for the repaint under test.
    QTest::qWait(20);
    const PaintRecorder recorder(view.viewport());
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    // Three states set together: one notice for the column, once the batch ends.
    const QList<int> rows {firstInView, firstInView + 1, firstInView + 2};
    {
        // While this object lives, changed states send no notice; the end of the block destroys it
        // and releases a single one. The count is therefore checked once inside the block and once
        // after it.
        const ListModel::StateBatch batch(model);
        for (const int row : rows)
            model.setState(model.url(row), {RowState::Stage::Failed, QStringLiteral("Network error"), QString()});
        QCOMPARE(changes.size(), 0);
    }
    QCOMPARE(changes.size(), 1);
    // The range runs from 0 to 9999 although only three rows changed, so the view must still
    // repaint correctly for a range far larger than what it shows.
    QCOMPARE(changes.first().at(0).toModelIndex().row(), 0);
    QCOMPARE(changes.first().at(1).toModelIndex().row(), 9999);

    // The column changed in all 10,000 rows; the cells in view are repainted.
    for (const int row : rows) {
        const QRect cell = view.visualRect(model.index(row, ListModel::ProgressColumn));
        // Makes sure the cell really is in view; a cell outside the viewport would never be
        // painted, and the next check would fail for the wrong reason.
        QVERIFY(view.viewport()->rect().contains(cell));
        // What is left of the cell after removing everything painted must be empty, so a partial
        // repaint is not enough. It is retried because paint events arrive through the event loop.
        QTRY_VERIFY2(QRegion(cell).subtracted(recorder.painted).isEmpty(), qPrintable(QString::number(row)));
        QCOMPARE(progress(model, row), QStringLiteral("Network error"));
    }
}

void TestListModel::selectAllAsksTheDiskOffTheGuiThread_data()
{
    QTest::addColumn<bool>("userChangesChecks");
    QTest::addColumn<QList<int>>("checkedAtOnce");
    QTest::addColumn<QList<int>>("checkedAfterAnswer");
    // Row 1 is known to be complete and never gets a mark. Rows 0 and 2 are checked at once, then
    // the answer finds Three.webm and only row 0 remains.
    QTest::newRow("the answer unchecks the video finished since") << false << QList<int> {0, 2} << QList<int> {0};
    // All unchecked, then the finished row checked by hand: the older answer is dropped.
    QTest::newRow("a later change of the checks wins") << true << QList<int> {2} << QList<int> {2};
}

void TestListModel::selectAllAsksTheDiskOffTheGuiThread()
{
    QFETCH(bool, userChangesChecks);
    QFETCH(QList<int>, checkedAtOnce);
    QFETCH(QList<int>, checkedAfterAnswer);
    ListModel model;
    touch(QStringLiteral("Two.mp4"));
    model.setVideos(
        {{QStringLiteral("One"), A}, {QStringLiteral("Two"), B}, {QStringLiteral("Three"), C}}, m_dir->path());
    QVERIFY(settle(model));
    // Finished after the search: the row still shows it as open.
    touch(QStringLiteral("Three.webm"));
    QVERIFY(!model.isComplete(2));

    // Marks the rows by what the model already knows and leaves asking the disk to the background,
    // so row 2 is still checked for the moment.
    model.checkAllOpenRows();
    if (userChangesChecks) {
        model.setAllChecked(false, [](int) { return false; });
        QVERIFY(model.setData(model.index(2, 0), Qt::Checked, Qt::CheckStateRole));
    }
    QCOMPARE(model.checkedRows(), checkedAtOnce);
    // Creating the spy after the call is early enough, because the answer needs the event loop,
    // which has not run since.
    QSignalSpy answered(&model, &ListModel::recheckFinished);
    // The search has ended and its answer been delivered (or dropped).
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    QCoreApplication::processEvents();
    QVERIFY(!model.isRechecking());
    // A dropped answer sends no signal, yet the model must still stop reporting that it is
    // rechecking.
    QCOMPARE(answered.size(), userChangesChecks ? 0 : 1);
    QCOMPARE(model.checkedRows(), checkedAfterAnswer);
    QCOMPARE(model.hasCheckedRows(), !checkedAfterAnswer.isEmpty());
}

// Provides a full application object, which the list view needs as a widget.
QTEST_MAIN(TestListModel)
#include "test_list_model.moc"
