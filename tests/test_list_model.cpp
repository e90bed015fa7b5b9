// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_model.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs ListModel against real files in a temporary folder. Each test hands the model titles and
// links with setVideos, which starts an asynchronous search of that folder; a row counts as
// complete once a file bearing its title is found. Because the answer arrives through the event
// loop, the tests wait with settle or on scanFinished before they check completion. The links act
// as the identity of a video, so state set for a link is expected to follow it to another row.
const QString A = QStringLiteral("https://www.youtube.com/watch?v=aaaaaaaaaaa");
const QString B = QStringLiteral("https://www.youtube.com/watch?v=bbbbbbbbbbb");
const QString C = QStringLiteral("https://www.youtube.com/watch?v=ccccccccccc");

// Reads the display role, so the tests compare the text a view would show and not the stored
// stage.
QString progress(const ListModel &model, int row)
{
    return model.index(row, ListModel::ProgressColumn).data().toString();
}

} // namespace

class TestListModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void servesRowsAndPassesTheModelTester();
    void completionIsAppliedInOneStep();
    void stateBelongsToTheVideo_data();
    void stateBelongsToTheVideo();
    void aNewerListDiscardsAnOlderSearch();
    void checkMarksAreCounted();
    void completeRowsAreUncheckedWhenFound();

private:
    void touch(const QString &name);
    bool settle(ListModel &model);

    // Owns the folder of the running test. Destroying it deletes the folder with its files, so a
    // file touched by one test cannot make a row complete in the next.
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

void TestListModel::touch(const QString &name)
{
    // Opening for writing is enough to create the file. It stays empty, as only its name matters
    // to the search.
    QFile file(m_dir->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

bool TestListModel::settle(ListModel &model)
{
    // qWaitFor keeps processing events, which lets the search deliver its answer. It gives false
    // after 30 seconds, so callers wrap the call in QVERIFY.
    return QTest::qWaitFor([&] { return !model.isScanning(); }, 30000);
}

void TestListModel::servesRowsAndPassesTheModelTester()
{
    ListModel model;
    // Attached while the model is still empty, so that it also watches the list change and the
    // search result. Broken model rules are reported as test failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    touch(QStringLiteral("Two.mp4"));
    model.setVideos({{QStringLiteral("One"), A}, {QStringLiteral("Two"), B}}, m_dir->path());
    QVERIFY(settle(model));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.index(0, ListModel::TitleColumn).data().toString(), QStringLiteral("One"));
    QCOMPARE(model.index(1, ListModel::LinkColumn).data().toString(), B);
    QCOMPARE(model.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Row 1 has a file, so it is neither enabled nor checkable. The flags are compared as a whole,
    // so one flag too many fails as well.
    QCOMPARE(model.index(1, 0).flags(), Qt::ItemIsSelectable | Qt::ItemIsUserTristate);
    QVERIFY(model.index(0, 0).flags().testFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEditable | Qt::ItemIsEnabled));
    QVERIFY(model.index(0, 1).flags().testFlag(Qt::ItemIsEditable));
    QCOMPARE(progress(model, 1), QStringLiteral("Complete"));
    // The path is the folder plus the bare title: the file is Two.mp4, yet the entry ends in Two.
    QCOMPARE(model.pathsByTitle().value(QStringLiteral("Two")), QDir(m_dir->path()).filePath(QStringLiteral("Two")));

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
    for (int i = 0; i < 2000; ++i) {
        // Odd numbers give Done_1, Done_3 and so on, each with a .webm file; even ones give
        // Open_0, Open_2 without a file. Complete and open rows thus alternate, and 1000 of the
        // 2000 are complete.
        videos.append({QStringLiteral("%1_%2").arg(i % 2 ? "Done" : "Open").arg(i), A + QString::number(i)});
        if (i % 2)
            touch(QStringLiteral("Done_%1.webm").arg(i));
    }
    ListModel model;
    // Both spies are attached before setVideos, so the single notice counted below covers the
    // whole run, from setting the list to the end of the search.
    QSignalSpy changed(&model, &ListModel::dataChanged);
    QSignalSpy finished(&model, &ListModel::scanFinished);
    model.setVideos(videos, m_dir->path());
    QVERIFY(model.isScanning());
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.size(), 1);
    // One change notice for all rows, not one per row.
    QCOMPARE(changed.size(), 1);
    // Arguments 0 and 1 of dataChanged are the first and last index. The one range spans rows 0 to
    // 1999, including the open rows in between.
    QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 0);
    QCOMPARE(changed.first().at(1).value<QModelIndex>().row(), 1999);
    for (const int row : {1, 3, 1999})
        QVERIFY(model.isComplete(row));
    for (const int row : {0, 2, 1998})
        QVERIFY(!model.isComplete(row));
}

void TestListModel::stateBelongsToTheVideo_data()
{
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
    // No file is touched in this test, so a finished download without text leaves the column empty
    // instead of claiming completion.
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
    // State is set by link, not by row number; B is the link of row 1 at this point.
    model.setState(B, {RowState::Stage(stage), text, tip});
    QCOMPARE(progress(model, 1), shown);

    // A rebuild, and a new list in which the video sits elsewhere: the row shows it again.
    model.setVideos({{QStringLiteral("One"), A}, {QStringLiteral("Two"), B}}, m_dir->path());
    QVERIFY(settle(model));
    QCOMPARE(progress(model, 1), shown);
    model.setVideos(
        {{QStringLiteral("Two"), B}, {QStringLiteral("Three"), C}, {QStringLiteral("One"), A}}, m_dir->path());
    QVERIFY(settle(model));
    QCOMPARE(progress(model, 0), shown);
    // One never had a state, so it must show nothing at its new place either.
    QCOMPARE(progress(model, 2), QString());
    QCOMPARE(model.index(0, ListModel::ProgressColumn).data(Qt::ToolTipRole).toString(), tip);
}

void TestListModel::aNewerListDiscardsAnOlderSearch()
{
    touch(QStringLiteral("Old.mp4"));
    VideoList old;
    // All 5000 rows share the title of the file that exists, so the first search would mark row 0
    // complete if its answer were applied.
    for (int i = 0; i < 5000; ++i)
        old.append({QStringLiteral("Old"), A + QString::number(i)});
    ListModel model;
    QSignalSpy finished(&model, &ListModel::scanFinished);
    model.setVideos(old, m_dir->path());
    // Replaces the list before the event loop has run, so no answer to the first search can have
    // been delivered yet.
    model.setVideos({{QStringLiteral("New"), B}}, m_dir->path());
    QVERIFY(settle(model));
    // Gives a late answer from the first search time to arrive; it would show up as a second
    // scanFinished or as a complete row 0.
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
    // Column 0 takes a bool through the edit role as well as a check state through its own role.
    QVERIFY(model.setData(model.index(2, 0), true, Qt::EditRole));
    QVERIFY(model.setData(model.index(2, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model.hasCheckedRows());
    QCOMPARE(model.checkedRows(), QList<int> {2});
    QCOMPARE(model.index(2, 0).data().toBool(), true);

    // The function names the rows to skip: it is true for row 1, which leaves rows 0 and 2.
    model.setAllChecked(true, [](int row) { return row == 1; });
    QCOMPARE(model.checkedRows(), (QList<int> {0, 2}));
    model.setAllChecked(false, [](int) { return false; });
    QVERIFY(!model.hasCheckedRows());
    // At least one signal for each of the three changes: the row set by hand, all checked, all
    // unchecked. How many a bulk change sends is left open.
    QVERIFY(checks.size() >= 3);

    model.setAllChecked(true, [](int) { return false; });
    model.setVideos({{QStringLiteral("One"), A}}, m_dir->path());
    // Checked without waiting for the search: setVideos itself drops the marks, even though the
    // video One was in the old list too.
    QVERIFY(!model.hasCheckedRows());
}

void TestListModel::completeRowsAreUncheckedWhenFound()
{
    ListModel model;
    model.setVideos({{QStringLiteral("One"), A}}, m_dir->path());
    QVERIFY(settle(model));
    touch(QStringLiteral("One.mp4"));
    // The file appeared after the first search, so only this second one can find it. Until it
    // answers, the row still accepts a check mark.
    model.setVideos({{QStringLiteral("One"), A}}, m_dir->path());
    // Checked before the search answered.
    model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole);
    // The answer arrives during this wait and must take the mark off the row that it finds
    // complete.
    QVERIFY(settle(model));
    QVERIFY(model.isComplete(0));
    QVERIFY(!model.hasCheckedRows());
}

QTEST_MAIN(TestListModel)
#include "test_list_model.moc"
