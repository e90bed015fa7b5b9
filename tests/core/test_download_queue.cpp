// SPDX-License-Identifier: GPL-3.0-or-later
// The queue's bookkeeping with jobs that fail at once (no yt-dlp to run): which jobs it refuses,
// and how a job's result reaches the window's signals.
#include "core/download/download_queue.h"
#include "core/process/ytdlp.h"
#include "download_test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestDownloadQueue : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusesASecondJobForOneFile();
    void refusesASecondJobForOneVideo();
    void failuresReachTheirRows();

private:
    std::shared_ptr<const SettingsRecord> settingsIn(const QString &folder) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    LoginState m_login;
};

void TestDownloadQueue::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    YtDlp::setProgramOverride(QDir(m_dir->path()).filePath(QStringLiteral("no-such-program")));
}

void TestDownloadQueue::cleanup()
{
    YtDlp::setProgramOverride(QString());
}

std::shared_ptr<const SettingsRecord> TestDownloadQueue::settingsIn(const QString &folder) const
{
    return std::make_shared<const SettingsRecord>(
        jobSettings(QDir(m_dir->path()).filePath(folder), {{"audio_only", "true"}}));
}

void TestDownloadQueue::refusesASecondJobForOneFile()
{
    DownloadQueue queue(&m_login);
    const auto here = settingsIn(QStringLiteral("here"));
    const auto elsewhere = settingsIn(QStringLiteral("elsewhere"));
    const QString first = QStringLiteral("http://127.0.0.1:1/clip.mp4?first");
    const QString second = QStringLiteral("http://127.0.0.1:1/clip.mp4?second");
    const QString third = QStringLiteral("http://127.0.0.1:1/clip.mp4?third");
    const QString title = QStringLiteral("Shared Name");
    const QString name = QStringLiteral("Shared_Name");

    QVERIFY(queue.enqueue(first, 0, title, here, name));
    QVERIFY(!queue.enqueue(first, 1, QStringLiteral("Another"), here, QStringLiteral("Another"))); // same address
    QVERIFY(!queue.enqueue(second, 1, QStringLiteral("Another"), here, name)); // the file the row names
    QVERIFY(!queue.enqueue(second, 1, title, here)); // the file of the title alone
    QVERIFY(queue.enqueue(second, 1, title, elsewhere, name)); // the same name in another folder
    QVERIFY(queue.enqueue(third, 2, title, here, name + QStringLiteral("_third"))); // told apart by the row
    // Once the job has ended, its file may be downloaded again.
    QTRY_COMPARE_WITH_TIMEOUT(queue.runningCount() + queue.waitingCount(), 0, 60000);
    QVERIFY(queue.enqueue(second, 1, title, here, name));
    queue.stopAll();
}

void TestDownloadQueue::refusesASecondJobForOneVideo()
{
    DownloadQueue queue(&m_login);
    const auto here = settingsIn(QStringLiteral("here"));
    const auto elsewhere = settingsIn(QStringLiteral("elsewhere"));
    const QString first = QStringLiteral("https://www.youtube.com/watch?v=AAAAAAAAAAA");
    // The same video by other addresses, titles and file names: its one working folder.
    const QStringList sameVideo {QStringLiteral("https://youtu.be/AAAAAAAAAAA"),
        QStringLiteral("https://www.youtube.com/shorts/AAAAAAAAAAA"),
        QStringLiteral("https://www.youtube.com/watch?list=PL1&v=AAAAAAAAAAA")};

    QVERIFY(queue.enqueue(first, 0, QStringLiteral("First Title"), here, QStringLiteral("First_Title")));
    for (const QString &url : sameVideo) {
        QVERIFY2(!queue.enqueue(url, 1, QStringLiteral("Edited Title"), here, QStringLiteral("Edited_Title")),
            qPrintable(url));
        QVERIFY2(!queue.enqueue(url, 1, QStringLiteral("Edited Title"), elsewhere, QStringLiteral("Edited_Title")),
            qPrintable(url));
    }
    QVERIFY(queue.enqueue(
        QStringLiteral("https://youtu.be/BBBBBBBBBBB"), 2, QStringLiteral("Other"), here, QStringLiteral("Other")));
    // Once the first job has ended, the video may be downloaded again, under any name.
    QTRY_COMPARE_WITH_TIMEOUT(queue.runningCount() + queue.waitingCount(), 0, 60000);
    QVERIFY(queue.enqueue(sameVideo.first(), 1, QStringLiteral("Edited Title"), here, QStringLiteral("Edited_Title")));
    queue.stopAll();
}

void TestDownloadQueue::failuresReachTheirRows()
{
    DownloadQueue queue(&m_login);
    QSignalSpy failed(&queue, &DownloadQueue::jobFailed);
    QSignalSpy completed(&queue, &DownloadQueue::jobCompleted);
    QSignalSpy batch(&queue, &DownloadQueue::batchFinished);
    const auto here = settingsIn(QStringLiteral("here"));
    // More jobs than run at once: the waiting ones start as the first ones end.
    QHash<QString, int> rows;
    for (int row = 0; row < DownloadQueue::MAX_RUNNING + 2; ++row) {
        const QString url = QStringLiteral("http://127.0.0.1:1/clip.mp4?row=%1").arg(row);
        rows.insert(url, row);
        QVERIFY(queue.enqueue(url, row, QStringLiteral("Row %1").arg(row), here));
    }
    QVERIFY(queue.runningCount() <= DownloadQueue::MAX_RUNNING);

    QTRY_COMPARE_WITH_TIMEOUT(batch.count(), 1, 60000);
    QCOMPARE(batch.first().at(0).toInt(), 0);
    QCOMPARE(batch.first().at(1).toInt(), int(rows.size()));
    QCOMPARE(completed.count(), 0);
    QCOMPARE(failed.count(), int(rows.size()));
    for (const QList<QVariant> &signal : std::as_const(failed)) {
        const QString url = signal.at(0).toString();
        const auto payload = signal.at(1).value<ProgressPayload>();
        QCOMPARE(payload.index, QString::number(rows.value(url, -1)));
        QCOMPARE(payload.error, std::optional<QString>(QStringLiteral("Unexpected error")));
        QVERIFY(!payload.message.isEmpty()); // the cell's tool tip
        QVERIFY(!payload.progress);
    }
    QCOMPARE(queue.runningCount() + queue.waitingCount(), 0);
}

QTEST_GUILESS_MAIN(TestDownloadQueue)
#include "test_download_queue.moc"
