// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a new user sees it on a 1280 x 800 screen: whole button texts in every sans font
// the desktop may use for Arial, the "Progress" column in view beside long titles, text that
// reads on light and dark palettes (measured on what is drawn), and the hint of the empty list.
#include "gui/list_model.h"
#include "gui/list_view.h"
#include "mainwindow.h"
#include "offscreen_platform.h"
#include "text_fit.h"
#include "window_fixture.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>
#include <cmath>
#include <memory>

namespace {

const QString SCREEN_NAME = QStringLiteral("desktop");
// SCREEN_NAME, the width and the height go to useOneOffscreenScreen in main. Half the width, 640,
// is also the window width the tests expect unless the layout's minimum is larger.
constexpr int SCREEN_WIDTH = 1280;
constexpr int SCREEN_HEIGHT = 800;
// The lowest ratio textReadsOnThePalette accepts. The hint of the empty list is held to 3.0 and
// the selection's background to 1.5, each written where it is checked.
constexpr double WCAG_AA = 4.5;

// WCAG 2 relative luminance of an sRGB colour.
double luminance(const QColor &colour)
{
    // Undoes the sRGB transfer curve for one channel in 0..1. The weights below add up to 1, so
    // white gives 1.0 and black 0.0.
    const auto linear
        = [](double value) { return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The order of the two colours does not matter. The 0.05 keeps the division defined for black:
// white on black gives 1.05 / 0.05 = 21, and equal colours give 1.
double contrast(const QColor &a, const QColor &b)
{
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// What an area of a grab shows: its background (the most frequent colour) and its strongest ink
// (the colour that differs most from the background, the solid inside of the glyphs).
struct Ink
{
    QColor background;
    QColor ink;
    // 1.0 is the ratio of a colour with itself, so an area of one flat colour keeps this value and
    // its ink stays unset.
    double ratio = 1.0;
};

// Takes two passes over the counted colours, because ratios can only be measured once the
// background is settled. An empty image has no colours and returns a ratio of 1.0, so a failed
// grab cannot pass a minimum above that.
Ink measureInk(const QImage &area)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x)
            ++counts[area.pixel(x, y)];
    }
    Ink result;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // On a tie the winner depends on the hash's order, so the measured area should be one
        // where the background clearly covers the most pixels.
        if (it.value() > most) {
            most = it.value();
            result.background = QColor(it.key());
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrast(result.background, QColor(it.key()));
        // Blended pixels at the edges of glyphs lie nearer to the background, so they lose to the
        // solid inside. Anything else in the area that contrasts more would win too, which is why
        // callers cut out frames and indicators.
        if (ratio > result.ratio) {
            result.ratio = ratio;
            result.ink = QColor(it.key());
        }
    }
    return result;
}

QString describe(const Ink &ink)
{
    // Reads like "ink #000000 on #ffffff: 21.00:1".
    return QStringLiteral("ink %1 on %2: %3:1").arg(ink.ink.name(), ink.background.name()).arg(ink.ratio, 0, 'f', 2);
}

// A dark desktop theme (the colours of a common dark theme).
QPalette darkPalette()
{
    QPalette palette;
    const QColor window(0x2a, 0x2e, 0x32), base(0x1b, 0x1e, 0x20), text(0xfc, 0xfc, 0xfc);
    // setColor without a colour group sets the active, inactive and disabled colours alike, so the
    // window's activation does not change what is drawn.
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    return palette;
}

// Gives exactly 200 characters. The prefix "01 " and four repeats of the 48-character phrase make
// 195, so a fifth is added and the result is cut. The number in front keeps titles apart, since
// everything after it is the same.
QString longTitle(int number)
{
    QString title = QStringLiteral("%1 ").arg(number, 2, 10, QLatin1Char('0'));
    while (title.size() < 200)
        title += QStringLiteral("Walking the whole coast of the northern islands ");
    return title.left(200);
}

// The row number makes each address distinct: row 7 gets the id "video07xxxx", 11 characters long.
VideoList videos(const QList<QString> &titles)
{
    VideoList list;
    for (qsizetype row = 0; row < titles.size(); ++row)
        list.append({titles.at(row),
            QStringLiteral("https://www.youtube.com/watch?v=video%1xxxx").arg(row, 2, 10, QLatin1Char('0'))});
    return list;
}

// Makes Qt draw Arial with family ("" leaves the choice to the system's own font matching).
void useForArial(const QString &family)
{
    // Clears the family set by an earlier call first, because insertSubstitution adds to the end
    // of the list and the earlier family would keep precedence.
    QFont::removeSubstitutions(QStringLiteral("Arial"));
    if (!family.isEmpty())
        QFont::insertSubstitution(QStringLiteral("Arial"), family);
    // Qt keeps the fonts it has matched; adding and removing a font makes it match anew.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QFontDatabase::removeApplicationFont(id);
}

} // namespace

// Lets the type be a column of test data, as addColumn and QFETCH carry values through QVariant.
Q_DECLARE_METATYPE(ListColumnWidths)

namespace QTest {
// QCOMPARE prints this text for both sides when widths differ. Qt Test releases it with delete[],
// hence the copy made by qstrdup.
template<> char *toString(const ListColumnWidths &widths)
{
    return qstrdup(qPrintable(QStringLiteral("check %1, title %2, link %3, progress %4")
                                  .arg(widths.check)
                                  .arg(widths.title)
                                  .arg(widths.link)
                                  .arg(widths.progress)));
}
} // namespace QTest

class TestMainWindowLooks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void columnsShareTheWidth_data();
    void columnsShareTheWidth();
    void buttonsShowTheirWholeText_data();
    void buttonsShowTheirWholeText();
    void progressColumnStaysInView_data();
    void progressColumnStaysInView();
    void elidedTitleShowsWholeInToolTip();
    void textReadsOnThePalette_data();
    void textReadsOnThePalette();
    void selectionStaysVisible_data();
    void selectionStaysVisible();
    void hintOnlyWhileTheListIsEmpty();

private:
    // Call it after setting the application palette and the font substitution, so that the window
    // is built with them.
    void open();
    void fill(const VideoList &list);
    VideoListView *view() const { return listView(*window); }
    QModelIndex cell(int row, int column) const { return view()->model()->index(row, column); }
    // The part of a grab of the whole window that widget covers (rect in widget coordinates).
    QImage shotOf(const QWidget *widget, const QRect &rect) const;

    // Declared before window, so that even without cleanup the window is destroyed first and its
    // download directory outlives it.
    std::unique_ptr<QTemporaryDir> downloads;
    std::unique_ptr<MainWindow> window;
};

void TestMainWindowLooks::init()
{
    downloads = std::make_unique<QTemporaryDir>();
    QVERIFY(downloads->isValid());
}

void TestMainWindowLooks::cleanup()
{
    window.reset();
    downloads.reset();
    // Palette and font substitutions belong to the whole process, so without these two resets one
    // test's dark theme or font would carry over into the next.
    QApplication::setPalette(QApplication::style()->standardPalette());
    useForArial({});
}

void TestMainWindowLooks::open()
{
    window = openMainWindow(downloads->path());
}

void TestMainWindowLooks::fill(const VideoList &list)
{
    window->handle_video_list(list);
    // Waits for the model to hold the new list. A failure here only leaves this helper: the
    // calling test goes on to its next statement.
    QTRY_COMPARE(view()->model()->rowCount(), list.size());
}

QImage TestMainWindowLooks::shotOf(const QWidget *widget, const QRect &rect) const
{
    const QImage shot = window->grab().toImage();
    // mapTo turns the rectangle into window coordinates, which then serve as image pixels. That
    // holds at a device pixel ratio of 1.
    return shot.copy(QRect(widget->mapTo(window.get(), rect.topLeft()), rect.size()));
}

void TestMainWindowLooks::columnsShareTheWidth_data()
{
    QTest::addColumn<int>("viewport");
    QTest::addColumn<int>("linkNatural");
    QTest::addColumn<ListColumnWidths>("expected");
    // check 90, progress 130, title minimum 100 throughout
    QTest::newRow("room for all") << 1000 << 330 << ListColumnWidths {90, 450, 330, 130};
    // 750 less the fixed 90 and 130 leaves 530. The link takes its 330 and the title the other
    // 200, which is still more than a third of 530.
    QTest::newRow("the link fits, the title narrows") << 750 << 330 << ListColumnWidths {90, 200, 330, 130};
    // 700 - 220 leaves 480, too little for a link of 900. The title gets 480 / 3 = 160 and the
    // link the remaining 320.
    QTest::newRow("a long link leaves the title a third") << 700 << 900 << ListColumnWidths {90, 160, 320, 130};
    // 450 - 220 leaves 230, a third of which is below the title's minimum, so the title gets 100
    // and the link 130.
    QTest::newRow("the title's minimum") << 450 << 330 << ListColumnWidths {90, 100, 130, 130};
    // The two end columns alone need 220, more than the 200 there is, so both middle columns drop
    // to 0 instead of going negative.
    QTest::newRow("too narrow: the ends stay whole") << 200 << 330 << ListColumnWidths {90, 0, 0, 130};
}

void TestMainWindowLooks::columnsShareTheWidth()
{
    QFETCH(int, viewport);
    QFETCH(int, linkNatural);
    QFETCH(ListColumnWidths, expected);
    const ListColumnWidths widths = fitListColumns(viewport, 90, linkNatural, 130, 100);
    QCOMPARE(widths, expected);
}

void TestMainWindowLooks::buttonsShowTheirWholeText_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("Arial as the system matches it") << QString();
    QTest::newRow("Liberation Sans") << QStringLiteral("Liberation Sans");
    QTest::newRow("DejaVu Sans") << QStringLiteral("DejaVu Sans");
}

void TestMainWindowLooks::buttonsShowTheirWholeText()
{
    QFETCH(QString, family);
    useForArial(family);
    open();
    // A list of long titles narrows the window to its rule's width, where the buttons got squeezed.
    fill(videos({longTitle(1), longTitle(2)}));
    QCOMPARE(window->width(), std::max(SCREEN_WIDTH / 2, window->minimumSizeHint().width()));
    for (QPushButton *button : {fetchButton(*window), downloadButton(*window)}) {
        // QFontInfo tells which font was really matched, while the QFont itself would still name
        // the family that was asked for.
        const QString drawnFamily = QFontInfo(button->font()).family();
        if (family.isEmpty()) // the setup installs a font with Arial's metrics that stands in for it
            QVERIFY2(drawnFamily == u"Arial" || drawnFamily == u"Liberation Sans", qPrintable(drawnFamily));
        else
            QCOMPARE(drawnFamily, family);
        QVERIFY(button->font().bold());

        // Empty when the whole text fits, otherwise a description of the cut. value_or keeps the
        // message expression valid in the empty case.
        const std::optional<QString> cut = buttonTextCut(button);
        QVERIFY2(!cut, qPrintable(cut.value_or(QString())));
        QVERIFY(button->width() >= 100 && button->height() >= 40);
    }
}

void TestMainWindowLooks::progressColumnStaysInView_data()
{
    // 0 keeps the width the window has after filling, and a negative value stands for the minimum
    // width, which is known only once the window exists. Other values are used as they are.
    QTest::addColumn<int>("windowWidth");
    QTest::newRow("the width the list rebuild chose") << 0;
    QTest::newRow("the layout's minimum width") << -1;
    QTest::newRow("the whole screen") << SCREEN_WIDTH;
}

void TestMainWindowLooks::progressColumnStaysInView()
{
    QFETCH(int, windowWidth);
    open();
    QList<QString> titles;
    for (int row = 0; row < 40; ++row)
        titles.append(longTitle(row));
    fill(videos(titles));
    // The rule for the window's width still holds: half the screen, or the layout's minimum.
    QCOMPARE(window->width(), std::max(SCREEN_WIDTH / 2, window->minimumSizeHint().width()));
    if (windowWidth != 0)
        window->resize(windowWidth < 0 ? window->minimumSizeHint().width() : windowWidth, window->height());

    VideoListView *list = view();
    const int viewportWidth = list->viewport()->width();
    // Left edge plus width is the column's right edge. Equality means that it is neither pushed
    // out of view nor followed by a gap, and retrying gives the columns time to follow the resize.
    QTRY_COMPARE(list->header()->sectionViewportPosition(ListModel::ProgressColumn)
            + list->columnWidth(ListModel::ProgressColumn),
        viewportWidth);
    const QRect progress = list->visualRect(cell(0, ListModel::ProgressColumn));
    QVERIFY2(list->viewport()->rect().contains(progress),
        qPrintable(QStringLiteral("progress cell %1..%2, viewport 0..%3")
                       .arg(progress.left())
                       .arg(progress.right())
                       .arg(viewportWidth - 1)));
    QCOMPARE(list->columnWidth(ListModel::ProgressColumn), list->progressColumnWidth());
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    // Every column keeps some width; the title gives way and is elided.
    for (int column = 0; column < ListModel::ColumnCount; ++column)
        QVERIFY2(list->columnWidth(column) > 0, qPrintable(QString::number(column)));
    QVERIFY(list->columnWidth(ListModel::TitleColumn) < list->naturalWidth(ListModel::TitleColumn));
}

void TestMainWindowLooks::elidedTitleShowsWholeInToolTip()
{
    open();
    const QString whole = longTitle(1);
    fill(videos({whole, QStringLiteral("Short")}));
    VideoListView *list = view();
    // The tool tip is expected for an elided title, so the title must be narrower than its text
    // before hovering.
    QTRY_VERIFY(list->columnWidth(ListModel::TitleColumn) < list->naturalWidth(ListModel::TitleColumn));

    const auto hover = [list](const QModelIndex &index) {
        const QPoint pos = list->visualRect(index).center();
        // The event goes to the viewport, whose coordinates visualRect uses. The global position
        // is where the tip is placed.
        QHelpEvent help(QEvent::ToolTip, pos, list->viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(list->viewport(), &help);
    };
    hover(cell(0, ListModel::TitleColumn));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), whole);

    QToolTip::hideText();
    // The tip does not vanish at once. Its old text must be gone first, or the check for the short
    // title would see the previous tip.
    QTRY_VERIFY(QToolTip::text().isEmpty());
    hover(cell(1, ListModel::TitleColumn));
    // Gives a wrongly shown tip time to appear before its absence is checked.
    QTest::qWait(50);
    QVERIFY(QToolTip::text().isEmpty());
}

void TestMainWindowLooks::textReadsOnThePalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("widget");
    const QPalette light = QApplication::style()->standardPalette();
    // "Select All" has no branch of its own in the test: any name other than the first three is
    // measured as the check box.
    for (const QString &widget : QStringList {"list", "label", "address field", "Select All"}) {
        QTest::addRow("light, %s", qPrintable(widget)) << light << widget;
        QTest::addRow("dark, %s", qPrintable(widget)) << darkPalette() << widget;
    }
}

void TestMainWindowLooks::textReadsOnThePalette()
{
    QFETCH(QPalette, palette);
    QFETCH(QString, widget);
    QApplication::setPalette(palette);
    open();
    fill(videos({QStringLiteral("Morning Walk"), QStringLiteral("Night Drive")}));
    auto *label = new QLabel(QStringLiteral("Two videos found"), window->centralWidget());
    windowChild<QVBoxLayout>(*window, QStringLiteral("verticalLayout"))->addWidget(label);
    addressField(*window)->setText(QStringLiteral("https://www.youtube.com/@someone"));
    // A label the layout has not placed yet could have no height, and its grab would hold nothing
    // to measure.
    QTRY_VERIFY(label->isVisible() && label->height() > 0);

    QImage area;
    if (widget == u"list") {
        area = shotOf(view()->viewport(), view()->visualRect(cell(0, ListModel::TitleColumn)));
    } else if (widget == u"label") {
        area = shotOf(label, label->rect());
    } else if (widget == u"address field") {
        // Inside the frame: the border is no text.
        area = shotOf(addressField(*window), addressField(*window)->rect().adjusted(6, 6, -6, -6));
    } else {
        QStyleOptionButton option;
        option.initFrom(selectAllCheckBox(*window));
        // The contents rectangle leaves out the indicator, whose colours could otherwise be taken
        // for the text's ink.
        const QRect text = selectAllCheckBox(*window)->style()->subElementRect(
            QStyle::SE_CheckBoxContents, &option, selectAllCheckBox(*window));
        area = shotOf(selectAllCheckBox(*window), text);
    }
    const Ink ink = measureInk(area);
    QVERIFY2(ink.ratio >= WCAG_AA, qPrintable(describe(ink)));
}

void TestMainWindowLooks::selectionStaysVisible_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << darkPalette();
}

void TestMainWindowLooks::selectionStaysVisible()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    open();
    fill(videos({QStringLiteral("Morning Walk"), QStringLiteral("Night Drive")}));
    view()->selectionModel()->select(
        cell(0, ListModel::TitleColumn), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTRY_VERIFY(view()->selectionModel()->isRowSelected(0));

    // The background is the most frequent colour, so in the selected row this is the selection's
    // fill, not the text on it. Row 1 stays unselected for comparison.
    const Ink selected = measureInk(shotOf(view()->viewport(), view()->visualRect(cell(0, ListModel::TitleColumn))));
    const Ink plain = measureInk(shotOf(view()->viewport(), view()->visualRect(cell(1, ListModel::TitleColumn))));
    // The desktop's own selection colour, clearly apart from the list's background.
    QCOMPARE(selected.background, palette.color(QPalette::Active, QPalette::Highlight));
    QVERIFY2(contrast(selected.background, plain.background) >= 1.5,
        qPrintable(QStringLiteral("selected %1, plain %2").arg(selected.background.name(), plain.background.name())));
}

void TestMainWindowLooks::hintOnlyWhileTheListIsEmpty()
{
    QCOMPARE(
        VideoListView::emptyHint(), QStringLiteral("Paste a channel, playlist or video address above and press Fetch"));
    open();
    VideoListView *list = view();
    // Taken while the list is empty and reused below, so all three measurements look at the same
    // spot.
    const QRect hint = list->emptyHintRect();
    QVERIFY(list->viewport()->rect().contains(hint));
    const auto inkInHint = [&] { return measureInk(shotOf(list->viewport(), hint)).ratio; };
    QVERIFY2(inkInHint() >= 3.0, "no hint drawn in the empty list");

    fill(videos({QStringLiteral("Morning Walk"), QStringLiteral("Night Drive")}));
    // The rows must end above the hint's place, or their text would count as ink in the next
    // check.
    QVERIFY(list->visualRect(cell(1, 0)).bottom() < hint.top());
    // Exactly 1.0 means a single flat colour, so not even a faint trace of the hint is left.
    QCOMPARE(inkInHint(), 1.0);

    fill({});
    QVERIFY(inkInHint() >= 3.0);
}

int main(int argc, char **argv)
{
    // The screen a new user was watching: 1280 x 800.
    QTemporaryDir config;
    // Must come before QApplication, which picks its platform and screens when constructed. The
    // directory is declared first and so outlives the application.
    if (!config.isValid() || !useOneOffscreenScreen(config.path(), SCREEN_NAME, SCREEN_WIDTH, SCREEN_HEIGHT))
        return 1;

    QApplication app(argc, argv);
    TestMainWindowLooks test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_main_window_looks.moc"
