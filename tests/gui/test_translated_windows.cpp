// SPDX-License-Identifier: GPL-3.0-or-later
// The window in each shipped language, on a 1280 x 800 screen: every button and check box shows
// its whole text, the texts are the catalogue's, and Arabic mirrors the window right to left.
#include "core/text/display_language.h"
#include "gui/list_view.h"
#include "mainwindow.h"
#include "offscreen_platform.h"
#include "text_fit.h"
#include "window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

constexpr int SCREEN_WIDTH = 1280;
constexpr int SCREEN_HEIGHT = 800;

VideoList longTitledVideos()
{
    VideoList list;
    for (int row = 0; row < 3; ++row)
        list.append({QStringLiteral("%1 ").arg(row) + QString(180, u'w'),
            QStringLiteral("https://www.youtube.com/watch?v=video%1xxxx").arg(row, 2, 10, QLatin1Char('0'))});
    return list;
}

// The texts of the buttons and check boxes on screen that are drawn cut.
QStringList cutTexts(const QWidget &window)
{
    QStringList cut;
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty()
            || !(qobject_cast<const QPushButton *>(button) || qobject_cast<const QCheckBox *>(button)))
            continue;
        if (const std::optional<QString> problem = buttonTextCut(button))
            cut.append(*problem);
    }
    return cut;
}

int leftEdge(const QWidget *widget)
{
    return widget->mapTo(widget->window(), QPoint(0, 0)).x();
}

} // namespace

class TestTranslatedWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void buttonsShowTheirWholeText_data();
    void buttonsShowTheirWholeText();
    void windowFollowsTheWritingDirection_data();
    void windowFollowsTheWritingDirection();

private:
    void addLanguages();
    void open(const QString &code);

    std::unique_ptr<QTemporaryDir> downloads;
    std::unique_ptr<MainWindow> window;
};

void TestTranslatedWindows::init()
{
    downloads = std::make_unique<QTemporaryDir>();
    QVERIFY(downloads->isValid());
}

void TestTranslatedWindows::cleanup()
{
    window.reset();
    downloads.reset();
    DisplayLanguage::uninstall();
}

void TestTranslatedWindows::addLanguages()
{
    QTest::addColumn<QString>("code");
    for (const DisplayLanguage::Choice &language : DisplayLanguage::shipped())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

void TestTranslatedWindows::open(const QString &code)
{
    QVERIFY(DisplayLanguage::install(code));
    window = openMainWindow(downloads->path());
    // A list of long titles narrows the window to its rule's width, where buttons get squeezed.
    window->handle_video_list(longTitledVideos());
    QTRY_COMPARE(listView(*window)->model()->rowCount(), 3);
}

void TestTranslatedWindows::buttonsShowTheirWholeText_data()
{
    addLanguages();
}

void TestTranslatedWindows::buttonsShowTheirWholeText()
{
    QFETCH(QString, code);
    open(code);
    QVERIFY(window->width() <= SCREEN_WIDTH);
    // The catalogue's texts, not the English ones.
    QVERIFY2(fetchButton(*window)->text() != u"Fetch", qPrintable(fetchButton(*window)->text()));
    QVERIFY2(downloadButton(*window)->text() != u"Download", qPrintable(downloadButton(*window)->text()));
    QVERIFY(!window->menuBar()->actions().isEmpty());
    QVERIFY(window->menuBar()->actions().constFirst()->text() != u"&File");
    const QStringList cut = cutTexts(*window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void TestTranslatedWindows::windowFollowsTheWritingDirection_data()
{
    addLanguages();
}

// Right to left: the address field is right of "Fetch", and the check column is the list's rightmost.
void TestTranslatedWindows::windowFollowsTheWritingDirection()
{
    QFETCH(QString, code);
    open(code);
    const bool rightToLeft = code == u"ar";
    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(window->layoutDirection(), QGuiApplication::layoutDirection());
    QCOMPARE(leftEdge(addressField(*window)) > leftEdge(fetchButton(*window)), rightToLeft);
    const QHeaderView *header = listView(*window)->header();
    const int first = header->sectionViewportPosition(0);
    const int last = header->sectionViewportPosition(header->count() - 1);
    QCOMPARE(first > last, rightToLeft);
}

int main(int argc, char **argv)
{
    QTemporaryDir config;
    if (!config.isValid())
        return 1;
    const QString configFile = config.filePath(QStringLiteral("screens.json"));
    QFile file(configFile);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QStringLiteral(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": %1, "height": %2,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(SCREEN_WIDTH)
                   .arg(SCREEN_HEIGHT)
                   .toUtf8());
    file.close();
    useOffscreenScreens(configFile);

    QApplication app(argc, argv);
    TestTranslatedWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_translated_windows.moc"
