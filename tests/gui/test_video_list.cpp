// SPDX-License-Identifier: GPL-3.0-or-later
#include "delegates.h"
#include "download_thread.h"
#include "gui/list_view.h"
#include "mainwindow.h"
#include "offscreen_platform.h"
#include "settings_manager.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Drives the main window's video list with files in a temporary download folder and checks that
// rows, check marks, painted boxes, the Download button and the window's width agree. Each test
// gets a fresh folder and window from init; files that should count as finished are created before
// fill, which loads the list and waits for the disk scan. The helpers read state from the model
// but send input to the view, so a test covers the way from an event to the stored value. The
// application style is shared by all tests and records the boxes drawn.
enum class Action {
    ClickBox,
    ClickCellOutsideBox,
    RightClickBox,
    DoubleClickBox,
    SpaceOnBox,
    SelectOnBox,
    SpaceOnTitle
};

const QString SCREEN_NAME = QStringLiteral("wide");
constexpr int SCREEN_WIDTH = 1920;

// Records every check box the delegate asks the application style to draw.
class RecordingStyle : public QProxyStyle
{
public:
    struct Box
    {
        QStyle::State state;
        QRect rect;
        // True if the caller passed a widget along, whose style sheet could then change how the
        // box looks.
        bool hadWidget = false;
    };
    // Mutable because drawControl is const in QStyle. It grows with each repaint, so a test clears
    // it before the paint it wants to judge.
    mutable QList<Box> boxes;

    void drawControl(
        ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const override
    {
        // Noted first and then passed on to the base style, so that drawing goes on as usual.
        if (element == CE_CheckBox)
            boxes.append({option->state, option->rect, widget != nullptr});
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

// Lets QVariant hold an Action, which the data table and QFETCH need. It stands outside the
// unnamed namespace because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Action)

class TestVideoList : public QObject
{
    Q_OBJECT

private slots:
    // QApplication takes ownership of the style. It is set once, before the first window opens,
    // and boxPaintsItsValue casts the application style back to this type.
    void initTestCase() { QApplication::setStyle(new RecordingStyle); }
    void init();
    void cleanup();

    void emptyListKeepsHeadersAndWidth();
    void completeRowsGreyAndLocked();
    void rebuildUsesCurrentDownloadDirectory();
    void boxEvents_data();
    void boxEvents();
    void boxPaintsItsValue();
    void downloadFollowsCheckMarks();
    void selectAllSkipsCompleteRows();
    void selectAllStateSurvivesRebuild();
    void widthCappedAtHalfScreen();

private:
    void fill(const VideoList &list);
    void touch(const QString &name);
    QTreeView *view() const { return listView(*window); }
    QModelIndex at(int row, int column) const { return listModel(*window)->index(row, column); }
    QString text(int row, int column) const { return at(row, column).data().toString(); }
    // A cell with no check state gives 0, which is Qt::Unchecked, so this alone cannot tell an
    // unchecked box from a missing one.
    Qt::CheckState checkState(int row) const { return Qt::CheckState(at(row, 0).data(Qt::CheckStateRole).toInt()); }
    // A cell without a brush of its own gives the black of a default QBrush, which differs from
    // the grey that the tests look for.
    QColor foreground(int row, int column) const
    {
        return at(row, column).data(Qt::ForegroundRole).value<QBrush>().color();
    }
    bool checked(int row) const;
    QRect boxRect(int row) const;
    void sendMouse(Action action, int row);

    // Declared before the window, so the folder outlives it also when the members are destroyed
    // without cleanup.
    std::unique_ptr<QTemporaryDir> downloads;
    std::unique_ptr<MainWindow> window;
};

void TestVideoList::init()
{
    downloads = std::make_unique<QTemporaryDir>();
    QVERIFY(downloads->isValid());
    window = openMainWindow(downloads->path());
}

void TestVideoList::cleanup()
{
    // The window goes before its folder, since resetting the QTemporaryDir deletes the folder from
    // disk.
    window.reset();
    downloads.reset();
}

// Returns only when the scan of the download folder is done; until then a row's completion is not
// settled, and checks on it could run too early.
void TestVideoList::fill(const VideoList &list)
{
    window->handle_video_list(list);
    waitForListScan(*window);
}

// Creates an empty file, as the tests depend on names and not on contents. A failed QVERIFY leaves
// only this helper: the test is marked as failed, but its caller runs on.
void TestVideoList::touch(const QString &name)
{
    QFile file(downloads->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// True only when both roles say checked. If they differ, it prints both values and returns false.
bool TestVideoList::checked(int row) const
{
    // The painted value and the check state must always agree.
    const bool shown = at(row, 0).data(Qt::DisplayRole).toBool();
    const Qt::CheckState state = checkState(row);
    if (shown != (state == Qt::Checked))
        qWarning("row %d: display value %d, check state %d", row, shown, int(state));
    return shown && state == Qt::Checked;
}

// Asks the delegate itself for the box, so the tests click where it expects clicks. Only the
// cell's rectangle is filled in, in viewport coordinates, which is what the mouse helpers need.
QRect TestVideoList::boxRect(int row) const
{
    QStyleOptionViewItem option;
    option.rect = view()->visualRect(listModel(*window)->index(row, 0));
    return CheckBoxDelegate::getCheckBoxRect(option);
}

// Handles the mouse actions only; the keyboard ones fall through to the default and do nothing, as
// boxEvents sends those itself.
void TestVideoList::sendMouse(Action action, int row)
{
    QWidget *viewport = view()->viewport();
    const QPoint box = boxRect(row).center();
    switch (action) {
    case Action::ClickBox:
        QTest::mouseClick(viewport, Qt::LeftButton, {}, box);
        break;
    case Action::ClickCellOutsideBox: {
        const QRect cell = view()->visualRect(listModel(*window)->index(row, 0));
        // One pixel inside the cell's left edge, at the height of the box: within the same cell
        // but beside the box.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(cell.left() + 1, cell.center().y()));
        break;
    }
    case Action::RightClickBox:
        QTest::mouseClick(viewport, Qt::RightButton, {}, box);
        break;
    case Action::DoubleClickBox: {
        // Through the window system, which turns the second press into press + double click.
        QWindow *handle = window->windowHandle();
        // The event goes to the native window, so the point is converted from viewport to window
        // coordinates first.
        QTest::mouseDClick(handle, Qt::LeftButton, {}, viewport->mapTo(window.get(), box));
        break;
    }
    default:
        break;
    }
}

void TestVideoList::emptyListKeepsHeadersAndWidth()
{
    // A width set by hand before loading shows that an empty list leaves the window as wide as the
    // user made it.
    window->resize(1000, window->height());
    fill({});
    QCOMPARE(listModel(*window)->columnCount(), 4);
    const QStringList headers {"Download?", "Title", "Link", "Progress"};
    for (int column = 0; column < 4; ++column)
        QCOMPARE(listModel(*window)->headerData(column, Qt::Horizontal).toString(), headers.at(column));
    QCOMPARE(listModel(*window)->rowCount(), 0);
    QVERIFY(!selectAllCheckBox(*window)->isVisible());
    QVERIFY(!downloadButton(*window)->isEnabled());
    QCOMPARE(window->width(), 1000);
}

void TestVideoList::completeRowsGreyAndLocked()
{
    // Two different videos titled "Intro Song": each is stored under the title with its id (a
    // file under the plain title holds only one of them, and counts for neither).
    touch(QStringLiteral("Intro_Song.mp4"));
    touch(QStringLiteral("Intro_Song_aaaaaaaaaaa.mp4"));
    touch(QStringLiteral("Intro_Song_ccccccccccc.webm"));
    touch(QStringLiteral("Outro.mp4.part"));
    touch(QStringLiteral("Outro.mp4"));
    fill({{"Intro Song", "https://www.youtube.com/watch?v=aaaaaaaaaaa"},
        {"Outro", "https://www.youtube.com/watch?v=bbbbbbbbbbb"},
        {"Intro Song", "https://www.youtube.com/watch?v=ccccccccccc"}});

    QCOMPARE(listModel(*window)->rowCount(), 3);
    QVERIFY(selectAllCheckBox(*window)->isVisible());
    const QColor grey(128, 128, 128);
    for (const int row : {0, 2}) {
        // Compared for equality instead of testing single flags, so a complete row that became
        // enabled or checkable again would fail.
        QCOMPARE(at(row, 0).flags(), Qt::ItemIsSelectable | Qt::ItemIsUserTristate);
        for (int column = 0; column < 3; ++column)
            QCOMPARE(foreground(row, column), grey);
        QCOMPARE(text(row, 3), QStringLiteral("Complete"));
        QVERIFY(!checked(row));
    }
    // A partial file beside the finished one: not complete yet.
    QVERIFY(at(1, 0).flags().testFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEditable | Qt::ItemIsEnabled));
    QCOMPARE(checkState(1), Qt::Unchecked);
    QVERIFY(text(1, 3).isEmpty());
    QCOMPARE(text(1, 1), QStringLiteral("Outro"));
    QCOMPARE(text(1, 2), QStringLiteral("https://www.youtube.com/watch?v=bbbbbbbbbbb"));

    // The map by title holds one path per title and the later row wins: three rows with two titles
    // give 2 entries, and "Intro Song" leads to the file with the c id. The map by address keeps
    // both videos apart. The paths carry no extension.
    QCOMPARE(listModel(*window)->pathsByTitle().value(QStringLiteral("Intro Song")),
        downloads->path() + QDir::separator() + QStringLiteral("Intro_Song_ccccccccccc"));
    QCOMPARE(listModel(*window)->pathsByTitle().size(), 2);
    QCOMPARE(listModel(*window)->pathsByUrl().value(QStringLiteral("https://www.youtube.com/watch?v=aaaaaaaaaaa")),
        downloads->path() + QDir::separator() + QStringLiteral("Intro_Song_aaaaaaaaaaa"));
}

void TestVideoList::rebuildUsesCurrentDownloadDirectory()
{
    touch(QStringLiteral("Intro.webm"));
    fill({{"Intro", "https://www.youtube.com/watch?v=aaaaaaaaaaa"}});
    QCOMPARE(text(0, 3), QStringLiteral("Complete"));

    QTemporaryDir other;
    QVERIFY(other.isValid());
    SettingsManager::instance().get_settings().setText(QStringLiteral("download_directory"), other.path());
    // Rebuilds from the list the window already holds, without a new fetch, and so has to pick up
    // the changed directory.
    window->populate_window_list();
    waitForListScan(*window);
    QVERIFY(text(0, 3).isEmpty());
    QVERIFY(at(0, 0).flags().testFlag(Qt::ItemIsUserCheckable));
    // Entries of earlier rebuilds are overwritten, never removed.
    QCOMPARE(listModel(*window)->pathsByTitle().value(QStringLiteral("Intro")),
        other.path() + QDir::separator() + QStringLiteral("Intro"));
}

// The last column tells whether one action leaves an unchecked box checked. A double click counts
// as not toggling, since its two changes cancel out.
void TestVideoList::boxEvents_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("toggles");

    QTest::newRow("click on the box") << Action::ClickBox << false << true;
    QTest::newRow("click in the cell, outside the box") << Action::ClickCellOutsideBox << false << false;
    QTest::newRow("right click on the box") << Action::RightClickBox << false << false;
    QTest::newRow("double click on the box") << Action::DoubleClickBox << false << false;
    QTest::newRow("Space, box column current") << Action::SpaceOnBox << false << true;
    QTest::newRow("Select, box column current") << Action::SelectOnBox << false << true;
    QTest::newRow("Space, title column current") << Action::SpaceOnTitle << false << false;
    QTest::newRow("complete row: click") << Action::ClickBox << true << false;
    QTest::newRow("complete row: double click") << Action::DoubleClickBox << true << false;
    QTest::newRow("complete row: Space") << Action::SpaceOnBox << true << false;
    QTest::newRow("complete row: Select") << Action::SelectOnBox << true << false;
}

void TestVideoList::boxEvents()
{
    QFETCH(Action, action);
    QFETCH(bool, complete);
    QFETCH(bool, toggles);

    if (complete)
        touch(QStringLiteral("Second.mp4"));
    fill({{"First", "https://www.youtube.com/watch?v=aaaaaaaaaaa"},
        {"Second", "https://www.youtube.com/watch?v=bbbbbbbbbbb"}});
    // The action goes to the second row; the first serves as a control and has to stay unchecked.
    const int row = 1;
    auto *delegate = qobject_cast<CheckBoxDelegate *>(view()->itemDelegateForColumn(ListModel::CheckColumn));
    QVERIFY(delegate);
    QSignalSpy toggled(delegate, &CheckBoxDelegate::checkBoxStateChanged);

    switch (action) {
    case Action::SpaceOnBox:
    case Action::SelectOnBox:
    case Action::SpaceOnTitle: {
        // Through the selection model: the view refuses to make a disabled cell current.
        const QModelIndex current = listModel(*window)->index(row, action == Action::SpaceOnTitle ? 1 : 0);
        view()->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        // Makes sure the key press reaches the intended cell, also for the disabled cell of a
        // complete row.
        QCOMPARE(view()->currentIndex(), current);
        view()->setFocus();
        QTest::keyClick(view(), action == Action::SelectOnBox ? Qt::Key_Select : Qt::Key_Space);
        break;
    }
    default:
        sendMouse(action, row);
    }

    QCOMPARE(checked(row), toggles);
    // Compared on its own because checked() also returns false when the two roles disagree.
    QCOMPARE(checkState(row), toggles ? Qt::Checked : Qt::Unchecked);
    // One signal per change: a plain toggle gives 1, a double click on an open row gives 2 as the
    // box goes on and off again, and a complete row gives 0.
    QCOMPARE(toggled.size(), toggles ? 1 : (action == Action::DoubleClickBox && !complete ? 2 : 0));
    QVERIFY(!checked(0));
    QCOMPARE(downloadButton(*window)->isEnabled(), toggles);
}

void TestVideoList::boxPaintsItsValue()
{
    touch(QStringLiteral("Done.mp4"));
    fill({{"Open", "https://www.youtube.com/watch?v=aaaaaaaaaaa"},
        {"Done", "https://www.youtube.com/watch?v=bbbbbbbbbbb"}});
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, boxRect(0).center());
    QVERIFY(checked(0));

    auto *style = static_cast<RecordingStyle *>(QApplication::style());
    // Drops the boxes recorded while the window was shown and clicked, so that only the grab below
    // is counted.
    style->boxes.clear();
    // Paints the viewport at once, without waiting for the event loop, so two rows must give
    // exactly two boxes.
    view()->viewport()->grab();
    QCOMPARE(style->boxes.size(), 2);
    for (const RecordingStyle::Box &box : std::as_const(style->boxes)) {
        // Drawn through the application style alone, with no widget to take a style sheet from.
        QVERIFY(!box.hadWidget);
        // The paint order is not relied on: the rectangle tells which row a box belongs to. It
        // also shows that the box is drawn exactly where clicks are accepted.
        if (box.rect == boxRect(0)) {
            QVERIFY(box.state.testFlags(QStyle::State_Enabled | QStyle::State_On));
            QVERIFY(!box.state.testAnyFlags(QStyle::State_ReadOnly | QStyle::State_Off));
        } else {
            QCOMPARE(box.rect, boxRect(1));
            QVERIFY(box.state.testFlags(QStyle::State_ReadOnly | QStyle::State_Off));
            QVERIFY(!box.state.testAnyFlags(QStyle::State_Enabled | QStyle::State_On));
        }
    }
}

void TestVideoList::downloadFollowsCheckMarks()
{
    fill({{"First", "https://www.youtube.com/watch?v=aaaaaaaaaaa"},
        {"Second", "https://www.youtube.com/watch?v=bbbbbbbbbbb"}});
    QPushButton *download = downloadButton(*window);
    QVERIFY(!download->isEnabled());

    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, boxRect(0).center());
    QVERIFY(download->isEnabled());
    // The button has to follow whether any row is checked, not the latest click: after checking 0
    // and 1 and clearing 0 it stays enabled, and only clearing row 1 disables it.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, boxRect(1).center());
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, boxRect(0).center());
    QVERIFY(download->isEnabled());
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, boxRect(1).center());
    QVERIFY(!download->isEnabled());

    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, boxRect(1).center());
    QVERIFY(download->isEnabled());
    // Checked without waiting for the scan: a rebuild has to clear the marks and disable the
    // button at once.
    window->populate_window_list();
    QVERIFY(!checked(0));
    QVERIFY(!checked(1));
    QVERIFY(!download->isEnabled());
}

void TestVideoList::selectAllSkipsCompleteRows()
{
    touch(QStringLiteral("Two.mkv"));
    fill(
        {{"One", "https://www.youtube.com/watch?v=aaaaaaaaaaa"}, {"Two", "https://www.youtube.com/watch?v=bbbbbbbbbbb"},
            {"Three", "https://www.youtube.com/watch?v=ccccccccccc"},
            {"Four", "https://www.youtube.com/watch?v=ddddddddddd"}});
    // Finished after the rebuild: still drawn as open, but Select All asks the disk again.
    touch(QStringLiteral("Three.mp4"));
    // A title edited in place has no path and is selected like any open row.
    QVERIFY(listModel(*window)->setData(at(3, 1), QStringLiteral("Four, renamed")));
    // The name that the new title would have on disk. The row must be selected all the same, so
    // the edited title is not looked up.
    touch(QStringLiteral("Four,_renamed.mp4"));

    selectAllCheckBox(*window)->click();
    // Known at the click: the open rows are checked and the complete one is not.
    QVERIFY(checked(0));
    QVERIFY(!checked(1));
    QVERIFY(checked(3));
    QVERIFY(downloadButton(*window)->isEnabled());
    // The disk, asked off the GUI thread, tells of the video finished since the rebuild.
    QTRY_VERIFY(!listModel(*window)->isRechecking());
    QVERIFY(checked(0));
    QVERIFY(!checked(1));
    QVERIFY(!checked(2));
    QVERIFY(checked(3));
    QVERIFY(downloadButton(*window)->isEnabled());

    selectAllCheckBox(*window)->click();
    for (int row = 0; row < 4; ++row)
        QVERIFY(!checked(row));
    QVERIFY(!downloadButton(*window)->isEnabled());
}

void TestVideoList::selectAllStateSurvivesRebuild()
{
    fill({{"One", "https://www.youtube.com/watch?v=aaaaaaaaaaa"},
        {"Two", "https://www.youtube.com/watch?v=bbbbbbbbbbb"}});
    selectAllCheckBox(*window)->click();
    QVERIFY(checked(0) && checked(1));

    touch(QStringLiteral("Two.mp4"));
    // The rebuild clears the marks of the rows but leaves Select All ticked.
    window->populate_window_list();
    waitForListScan(*window);
    QVERIFY(selectAllCheckBox(*window)->isChecked());
    QVERIFY(!checked(0) && !checked(1));

    // As the box is still ticked, the first click only clears it; the second ticks it again and
    // selects the rows that are open now.
    selectAllCheckBox(*window)->click();
    selectAllCheckBox(*window)->click();
    QVERIFY(checked(0));
    QVERIFY(!checked(1));
}

void TestVideoList::widthCappedAtHalfScreen()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().width(), SCREEN_WIDTH);
    const int cap = SCREEN_WIDTH / 2;
    // A precondition of the test: with a layout wider than 960 pixels the window could not shrink
    // to the cap, and the comparison below would fail for an unrelated reason.
    QVERIFY2(window->minimumSizeHint().width() < cap, "the layout alone is wider than the cap");

    // A title of 400 wide letters asks for far more than the cap, so the width has to be exactly
    // 1920 / 2 = 960.
    fill({{QString(400, u'W'), "https://www.youtube.com/watch?v=aaaaaaaaaaa"}});
    QCOMPARE(window->width(), cap);

    fill({{"A", "https://youtu.be/b"}});
    // Only bounds are checked for a short list, as the exact width depends on the font and the
    // style.
    QVERIFY(window->width() <= cap);
    QVERIFY(window->width() >= window->minimumSizeHint().width());
}

// Replaces QTEST_MAIN because the screen has to be set up before QApplication is constructed. The
// temporary folder is declared first and so outlives the application.
int main(int argc, char **argv)
{
    // A wide offscreen screen, so that half its width is more than the window needs.
    QTemporaryDir config;
    if (!config.isValid() || !useOneOffscreenScreen(config.path(), SCREEN_NAME, SCREEN_WIDTH, 1080))
        return 1;

    QApplication app(argc, argv);
    TestVideoList test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_video_list.moc"
