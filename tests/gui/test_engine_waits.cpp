// SPDX-License-Identifier: GPL-3.0-or-later
// The window never waits for a program it asks something: while a JavaScript runtime, yt-dlp or
// Python that never answers is being asked (for a listing, the start-up check or an update), the
// action that asks, About and closing the window all answer at once, and closing stops the
// program.
#include "core/engine/engine_locator.h"
#include "core/engine/engine_status.h"
#include "core/process/ytdlp.h"
#include "process_test_support.h"
#include "settings_manager.h"
#include "window_fixture.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Generous for an answer that needs no program, and far below the time-outs (10 s for each
// runtime, 20 s for yt-dlp and Python) that bound what the programs here would hold.
constexpr int ANSWER_BOUND_MS = 10000;

QString elapsedText(const QElapsedTimer &clock)
{
    return QStringLiteral("%1 ms").arg(clock.elapsed());
}

} // namespace

class EngineWaitsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowAnswersWhileAProgramHangs_data();
    void windowAnswersWhileAProgramHangs();

private:
    std::unique_ptr<QTemporaryDir> m_work;
    QByteArray m_path;
};

void EngineWaitsTest::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    m_path = qgetenv("PATH");
    QDir(EngineLocator::dataDirectory()).removeRecursively();
    EngineStatus::forget();
    // A yt-dlp that answers at once; no other run of it is needed here.
    YtDlp::setProgramOverride(
        writeScript(m_work->filePath(QStringLiteral("answering/yt-dlp")), QStringLiteral("echo 2025.12.01")));
}

void EngineWaitsTest::cleanup()
{
    qputenv("PATH", m_path);
    YtDlp::setProgramOverride(QString());
    SettingsManager::instance().get_settings().setText(QStringLiteral("ytdlp_release_base"), QString());
    QDir(EngineLocator::dataDirectory()).removeRecursively();
    EngineStatus::forget();
    m_work.reset();
}

void EngineWaitsTest::windowAnswersWhileAProgramHangs_data()
{
    QTest::addColumn<QString>("silent"); // which program never answers
    QTest::addColumn<QString>("asker"); // what asks it
    QTest::newRow("runtimes, asked for a listing") << "runtimes"
                                                   << "fetch";
    QTest::newRow("runtimes, asked by the start-up check") << "runtimes"
                                                           << "check";
    QTest::newRow("yt-dlp's version, asked for a listing") << "yt-dlp"
                                                           << "fetch";
    QTest::newRow("yt-dlp's version, asked by the start-up check") << "yt-dlp"
                                                                   << "check";
    QTest::newRow("Python, asked for an update") << "python"
                                                 << "update";
}

void EngineWaitsTest::windowAnswersWhileAProgramHangs()
{
    QFETCH(QString, silent);
    QFETCH(QString, asker);
    const QString pids = m_work->filePath(QStringLiteral("pids"));
    const QString data = EngineLocator::dataDirectory();
    if (silent == QLatin1String("runtimes")) {
        for (const QString &name : {QStringLiteral("deno"), QStringLiteral("node"), QStringLiteral("qjs")})
            writeSleeper(QDir(data).filePath(name), pids);
    } else if (silent == QLatin1String("yt-dlp")) {
        // yt-dlp's version is asked only when there is a runtime for it.
        writeScript(QDir(data).filePath(QStringLiteral("deno")),
            QStringLiteral("echo 'deno 2.9.0 (stable, release, x86_64-unknown-linux-gnu)'"));
        YtDlp::setProgramOverride(writeSleeper(m_work->filePath(QStringLiteral("silent/yt-dlp")), pids));
    } else {
        writeSleeper(m_work->filePath(QStringLiteral("bin/python3")), pids);
        qputenv("PATH", m_work->filePath(QStringLiteral("bin")).toLocal8Bit() + ':' + m_path);
        // Nothing is downloaded: the release is never reached.
        SettingsManager::instance().get_settings().setText(
            QStringLiteral("ytdlp_release_base"), QStringLiteral("http://127.0.0.1:1/release"));
    }
    QTemporaryDir downloads;
    auto window = openMainWindow(downloads.path());

    QElapsedTimer clock;
    clock.start();
    if (asker == QLatin1String("fetch")) {
        addressField(*window)->setText(QStringLiteral("https://www.youtube.com/playlist?list=PLmixed"));
        QTest::mouseClick(fetchButton(*window), Qt::LeftButton);
    } else if (asker == QLatin1String("check")) {
        window->start_engine_check();
    } else {
        windowChild<QAction>(*window, QStringLiteral("actionUpdate_yt_dlp"))->trigger();
    }
    QVERIFY2(clock.elapsed() < ANSWER_BOUND_MS, qPrintable(elapsedText(clock)));
    QTRY_VERIFY_WITH_TIMEOUT(!linesOf(pids).isEmpty(), 60000);

    // About opens (and is closed here as soon as it shows).
    QDialog *about = aboutDialog();
    QVERIFY(about);
    bool aboutShown = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [about, &aboutShown] {
        if (about->isVisible()) {
            aboutShown = true;
            about->accept();
        }
    });
    closer.start(20);
    clock.restart();
    windowChild<QAction>(*window, QStringLiteral("actionAbout"))->trigger();
    QVERIFY2(clock.elapsed() < ANSWER_BOUND_MS, qPrintable(elapsedText(clock)));
    QVERIFY(aboutShown);
    closer.stop();

    // Closing the window ends it, and the silent program with it.
    clock.restart();
    window->close();
    window.reset();
    QVERIFY2(clock.elapsed() < ANSWER_BOUND_MS, qPrintable(elapsedText(clock)));
    const QStringList started = linesOf(pids);
    for (const QString &pid : started)
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/") + pid), 10000);
}

QTEST_MAIN(EngineWaitsTest)
#include "test_engine_waits.moc"
