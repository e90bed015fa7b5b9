// SPDX-License-Identifier: GPL-3.0-or-later
// The window in each shipped language (and in English beside them), on a 1280 x 800 screen: every button and check box shows
// its whole text, the texts are the catalogue's, and Arabic mirrors the window right to left.
#include "core/history/download_history.h"
#include "core/text/display_language.h"
#include "download_history_window.h"
#include "gui/list_view.h"
#include "mainwindow.h"
#include "offscreen_platform.h"
#include "settings.h"
#include "text_fit.h"
#include "window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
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

// The texts of the buttons, check boxes and (in a form of fixed rows) labels on screen that are
// drawn cut.
QStringList cutTexts(const QWidget &window, bool fixedForm = false)
{
    QStringList cut;
    if (fixedForm) {
        for (const QLabel *label : window.findChildren<QLabel *>()) {
            if (!label->isVisibleTo(&window))
                continue;
            if (const std::optional<QString> problem = labelTextCut(label))
                cut.append(*problem);
        }
    }
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty()
            || !(qobject_cast<const QPushButton *>(button) || qobject_cast<const QCheckBox *>(button)))
            continue;
        if (const std::optional<QString> problem = buttonTextCut(button, fixedForm))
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
    void settingsShowTheirWholeText_data();
    void settingsShowTheirWholeText();
    void otherWindowsShowTheirWholeText_data();
    void otherWindowsShowTheirWholeText();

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
    QTest::newRow("en") << QStringLiteral("en");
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
    const bool english = code == u"en";
    QCOMPARE(fetchButton(*window)->text() == u"Fetch", english);
    QCOMPARE(downloadButton(*window)->text() == u"Download", english);
    QVERIFY(!window->menuBar()->actions().isEmpty());
    QCOMPARE(window->menuBar()->actions().constFirst()->text() == u"File", english);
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

void TestTranslatedWindows::settingsShowTheirWholeText_data()
{
    addLanguages();
}

// The settings window, whose rows sit where its form puts them: every text whole, every widget
// inside the window, and right to left the labels right of their fields.
void TestTranslatedWindows::settingsShowTheirWholeText()
{
    QFETCH(QString, code);
    QVERIFY(DisplayLanguage::install(code));
    SettingsDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList problems = cutTexts(dialog, true);
    for (const QWidget *widget : dialog.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&dialog) || widget->isWindow())
            continue;
        const QRect area(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
        if (!dialog.rect().contains(area))
            problems.append(QStringLiteral("%1 lies outside the window").arg(widget->objectName()));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    const QWidget *label = dialog.findChild<QWidget *>(QStringLiteral("save_downloads_label"));
    const QWidget *field = dialog.findChild<QWidget *>(QStringLiteral("save_downloads_edit"));
    QVERIFY(label && field);
    QCOMPARE(leftEdge(label) > leftEdge(field), code == u"ar");
    const QWidget *save = dialog.findChild<QWidget *>(QStringLiteral("save_button"));
    const QWidget *close = dialog.findChild<QWidget *>(QStringLiteral("close_button"));
    QVERIFY(save && close);
    QCOMPARE(leftEdge(save) > leftEdge(close), code == u"ar");
}

void TestTranslatedWindows::otherWindowsShowTheirWholeText_data()
{
    addLanguages();
}

// The download history window and About: whole texts, and mirrored right to left.
void TestTranslatedWindows::otherWindowsShowTheirWholeText()
{
    QFETCH(QString, code);
    open(code);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    DownloadHistory history(data.filePath(QStringLiteral("history.jsonl")));
    DownloadHistoryWindow historyWindow(&history);
    historyWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&historyWindow));
    QCOMPARE(historyWindow.isRightToLeft(), code == u"ar");
    QDialog *about = aboutDialog();
    QVERIFY(about);
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QStringList cut = cutTexts(historyWindow);
    cut += cutTexts(*about, true);
    about->hide();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

int main(int argc, char **argv)
{
    QTemporaryDir config;
    if (!config.isValid() || !useOneOffscreenScreen(config.path(), QStringLiteral("desktop"), SCREEN_WIDTH, SCREEN_HEIGHT))
        return 1;

    QApplication app(argc, argv);
    TestTranslatedWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_translated_windows.moc"
