// SPDX-License-Identifier: GPL-3.0-or-later
// "Choose format…" of a row, with the real yt-dlp against the local fixture server: the formats of
// one probe with the settings' choice preselected, the choice downloaded, shown in the tool tip
// across a rebuild and reset to the settings, and a probe that closing the dialog stops.
#include "core/download/download_queue.h"
#include "core/download/file_naming.h"
#include "core/history/download_history.h"
#include "core/history/history_file.h"
#include "core/process/ytdlp.h"
#include "fixture_server.h"
#include "format_dialog.h"
#include "process_test_support.h"
#include "settings_manager.h"
#include "window_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

namespace {

// The heights of a file's video streams and the number of its audio streams, as ffprobe sees them.
QPair<QList<int>, int> streamsOf(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"), QStringLiteral("-of"),
            QStringLiteral("json"), path});
    ffprobe.waitForFinished(60000);
    QList<int> heights;
    int audio = 0;
    const QJsonObject probed = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
    for (const QJsonValue &value : probed.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        if (stream.value(QStringLiteral("codec_type")).toString() == QLatin1String("video"))
            heights << stream.value(QStringLiteral("height")).toInt();
        else if (stream.value(QStringLiteral("codec_type")).toString() == QLatin1String("audio"))
            ++audio;
    }
    return {heights, audio};
}

// The yt-dlp programs (the real one or the stand-in) this process started.
// The yt-dlp runs (or stand-in runs) this process started; with argument, only those given it.
QList<ProcessInfo> ourYtDlps(const QByteArray &argument = {})
{
    QList<ProcessInfo> found;
    for (const ProcessInfo &process : allProcesses()) {
        if (process.ppid != ::getpid())
            continue;
        // The stand-in runs as python3 ("#!/usr/bin/env"): its command line names it.
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(process.pid));
        const QByteArray arguments = commandLine.open(QIODevice::ReadOnly) ? commandLine.readAll() : QByteArray();
        const bool standIn = arguments.contains("fake-yt-dlp");
        if ((process.comm == QLatin1String("yt-dlp") || standIn) && arguments.contains(argument))
            found.append(process);
    }
    return found;
}

QStringList columnTexts(const QTreeWidget *list, int column)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(column);
    return texts;
}

} // namespace

class TestFormatChoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void chosenFormatIsDownloadedAndShownUntilReset();
    void closingTheDialogStopsItsProbe();
    void downloadedEarlierRowShowsItsChoice();

private:
    void setRows(const VideoList &entries);
    // Opens "Choose format…" of a row.
    FormatDialog *openDialog(int row);
    QString toolTip(int row) const
    {
        ListModel *model = listModel(*m_window);
        return model->data(model->index(row, ListModel::ProgressColumn), Qt::ToolTipRole).toString();
    }

    std::unique_ptr<FixtureServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void TestFormatChoice::initTestCase()
{
    m_server = std::make_unique<FixtureServer>();
    QVERIFY(m_server->isRunning());
}

void TestFormatChoice::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    SettingsRecord &settings = SettingsManager::instance().get_settings();
    settings.setFlag(QStringLiteral("audio_only"), false);
    settings.setText(QStringLiteral("preferred_video_format"), QStringLiteral("Any"));
    settings.setText(QStringLiteral("preferred_video_quality"), QStringLiteral("1080p (Full HD)"));
    m_window = openMainWindow(m_dir->path());
}

void TestFormatChoice::cleanup()
{
    m_window.reset();
    QTRY_VERIFY_WITH_TIMEOUT(ytDlpChildren().isEmpty(), 60000);
}

void TestFormatChoice::setRows(const VideoList &entries)
{
    m_window->handle_video_list(entries);
    waitForListScan(*m_window);
}

FormatDialog *TestFormatChoice::openDialog(int row)
{
    if (!chooseFromRowMenu(*m_window, row, QStringLiteral("Choose format…")))
        return nullptr;
    return m_window->findChild<FormatDialog *>(QStringLiteral("formatDialog"));
}

void TestFormatChoice::chosenFormatIsDownloadedAndShownUntilReset()
{
    const VideoList rows {{QStringLiteral("Split"), m_server->url(QStringLiteral("/dash/manifest.mpd"))}};
    setRows(rows);
    QPointer<FormatDialog> dialog = openDialog(0);
    QVERIFY(dialog);
    auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("format_list"));
    QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 3, 60000);
    // Best first; the settings ask for 1080p, of which 720p is the closest.
    QCOMPARE(columnTexts(list, FormatDialog::ResolutionColumn), QStringList({"1280x720", "640x360", "audio only"}));
    QCOMPARE(columnTexts(list, FormatDialog::CodecsColumn),
        QStringList({"avc1.64001f (no sound)", "avc1.64001e (no sound)", "mp4a.40.2"}));
    QCOMPARE(columnTexts(list, FormatDialog::ContainerColumn), QStringList({"mp4", "mp4", "m4a"}));
    QCOMPARE(columnTexts(list, FormatDialog::SizeColumn), QStringList({"800 kbit/s", "300 kbit/s", "96 kbit/s"}));
    QCOMPARE(list->currentItem(), list->topLevelItem(0));
    QCOMPARE(list->currentItem()->text(FormatDialog::IdColumn), "1 (settings)");

    list->setCurrentItem(list->topLevelItem(1));
    dialog->findChild<QPushButton *>(QStringLiteral("format_use_button"))->click();
    QTRY_VERIFY(!dialog);
    QVERIFY2(toolTip(0).contains(QStringLiteral("Format chosen: 640x360")), qPrintable(toolTip(0)));
    // The choice belongs to the video, not to the row of one list.
    setRows(rows);
    QVERIFY2(toolTip(0).contains(QStringLiteral("Format chosen: 640x360")), qPrintable(toolTip(0)));

    ListModel *model = listModel(*m_window);
    model->setData(model->index(0, ListModel::CheckColumn), Qt::Checked, Qt::CheckStateRole);
    m_window->dl_vids();
    DownloadQueue *queue = downloadQueue(*m_window);
    QTRY_VERIFY_WITH_TIMEOUT(queue->runningCount() == 0 && queue->waitingCount() == 0, 120000);
    const QString file = QDir(m_dir->path()).filePath(QStringLiteral("Split.mp4"));
    QVERIFY(QFile::exists(file));
    QCOMPARE(streamsOf(file), qMakePair(QList<int> {360}, 1));
    QTRY_VERIFY(toolTip(0).contains(QStringLiteral("Format chosen: 640x360")));

    // Opened again, it shows the row's choice; "As in settings" drops it.
    dialog = openDialog(0);
    QVERIFY(dialog);
    list = dialog->findChild<QTreeWidget *>(QStringLiteral("format_list"));
    QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 3, 60000);
    QCOMPARE(list->currentItem()->text(FormatDialog::ResolutionColumn), "640x360");
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("format_status"))->text().startsWith("Chosen for this video"));
    dialog->findChild<QPushButton *>(QStringLiteral("format_reset_button"))->click();
    QTRY_VERIFY(!dialog);
    QVERIFY2(!toolTip(0).contains(QStringLiteral("Format chosen")), qPrintable(toolTip(0)));
}

void TestFormatChoice::closingTheDialogStopsItsProbe()
{
    // The stand-in answers for a "gate" video only once its gate file exists: never, here.
    QTemporaryDir gates;
    qputenv("FAKE_YTDLP_GATES", gates.path().toLocal8Bit());
    YtDlp::setProgramOverride(fixturePath(QStringLiteral("fake-yt-dlp")));
    const auto restore = qScopeGuard([] {
        YtDlp::setProgramOverride(QString());
        qunsetenv("FAKE_YTDLP_GATES");
    });
    setRows({{QStringLiteral("Gated"), QStringLiteral("https://www.youtube.com/watch?v=gateAAAAAAA")}});
    QPointer<FormatDialog> dialog = openDialog(0);
    QVERIFY(dialog);
    // The probe of this video, seen once: while python3's launcher (a shell script on some machines)
    // execs the interpreter, the process's command line reads empty for a moment.
    bool probeSeen = false;
    QTRY_VERIFY_WITH_TIMEOUT(probeSeen = probeSeen || !ourYtDlps("gateAAAAAAA").isEmpty(), 60000);
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("format_status"))->text().startsWith("Reading the formats"));
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("format_use_button"))->isEnabled());
    dialog->findChild<QPushButton *>(QStringLiteral("format_cancel_button"))->click();
    QTRY_VERIFY(!dialog);
    QTRY_VERIFY_WITH_TIMEOUT(ourYtDlps("gateAAAAAAA").isEmpty(), 60000);
    QCOMPARE(toolTip(0), QString());
}

// A row that reads "Downloaded earlier" tells of its file's past and of the format chosen for it.
void TestFormatChoice::downloadedEarlierRowShowsItsChoice()
{
    const QString url = m_server->url(QStringLiteral("/dash/manifest.mpd"));
    m_window.reset();
    QVERIFY(!HistoryFile::write(DownloadHistory::defaultFilePath(),
        {{FileNaming::videoId(url), url, QStringLiteral("Split"), QStringLiteral("/gone/Split.mp4"), 1000,
            QDateTime::currentDateTimeUtc()}}));
    m_window = openMainWindow(m_dir->path());
    const auto forget = qScopeGuard([] { QFile::remove(DownloadHistory::defaultFilePath()); });
    setRows({{QStringLiteral("Split"), url}});
    QTRY_COMPARE_WITH_TIMEOUT(cellText(*m_window, 0, ListModel::ProgressColumn), "Downloaded earlier", 60000);

    QPointer<FormatDialog> dialog = openDialog(0);
    QVERIFY(dialog);
    auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("format_list"));
    QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 3, 60000);
    list->setCurrentItem(list->topLevelItem(1));
    dialog->findChild<QPushButton *>(QStringLiteral("format_use_button"))->click();
    QTRY_VERIFY(!dialog);
    QCOMPARE(cellText(*m_window, 0, ListModel::ProgressColumn), "Downloaded earlier");
    QVERIFY2(toolTip(0).contains(QStringLiteral("/gone/Split.mp4")), qPrintable(toolTip(0)));
    QVERIFY2(toolTip(0).contains(QStringLiteral("Format chosen: 640x360")), qPrintable(toolTip(0)));
}

QTEST_MAIN(TestFormatChoice)
#include "test_format_choice.moc"
