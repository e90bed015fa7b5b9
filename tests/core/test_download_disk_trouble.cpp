// SPDX-License-Identifier: GPL-3.0-or-later
// Downloads whose disk fails them, with the real yt-dlp and ffmpeg against 127.0.0.1: a full
// download directory (a small tmpfs), and a download directory deleted or made read-only while
// a batch runs. The row tells the reason and names the directory; nothing stays under the final
// name; the other rows go on.
#include "core/download/download_queue.h"
#include "core/download/downloaded_files.h"
#include "core/process/ytdlp.h"
#include "download_test_support.h"
#include "fixture_server.h"
#include "stdout_capture.h"
#include "tmpfs_mount.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {

QStringList entries(const QString &directory)
{
    QStringList names
        = QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// A language in which the download job's texts share no words with English ones ("e" becomes
// "€"), so that nothing the job decides can hang on its own English words.
class PseudoTranslator : public QTranslator
{
public:
    static QString pseudo(const QString &text) { return QString(text).replace(QLatin1Char('e'), QStringLiteral("€")); }

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const QByteArray from(context);
        if (from != "DownloadThread" && from != "DownloadDiskCheck")
            return QString();
        return pseudo(QString::fromUtf8(sourceText));
    }
};

// How a batch's rows ended, by address.
struct BatchWatch
{
    explicit BatchWatch(DownloadQueue &queue)
    {
        QObject::connect(&queue, &DownloadQueue::jobProgress, &queue,
            [this](const QString &url, const ProgressPayload &) { progressed.insert(url); });
        QObject::connect(&queue, &DownloadQueue::jobCompleted, &queue,
            [this](const QString &url, int, const QString &file) { completed.insert(url, file); });
        QObject::connect(&queue, &DownloadQueue::jobFailed, &queue,
            [this](const QString &url, const ProgressPayload &payload) { failed.insert(url, payload); });
    }
    int ended() const { return int(completed.size() + failed.size()); }

    QSet<QString> progressed;
    QHash<QString, QString> completed; // address -> file
    QHash<QString, ProgressPayload> failed;
};

} // namespace

class TestDownloadDiskTrouble : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fullDirectoryFailsTheRow_data();
    void fullDirectoryFailsTheRow();
    void directoryLostMidBatch_data();
    void directoryLostMidBatch();

private:
    std::unique_ptr<FixtureServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    QSemaphore m_semaphore {4};
    LoginState m_login;
};

void TestDownloadDiskTrouble::initTestCase()
{
    m_server = std::make_unique<FixtureServer>();
    QVERIFY(m_server->isRunning());
}

void TestDownloadDiskTrouble::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    YtDlp::setProgramOverride(QString());
}

void TestDownloadDiskTrouble::cleanup()
{
    QCOMPARE(m_semaphore.available(), 4);
}

void TestDownloadDiskTrouble::fullDirectoryFailsTheRow_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("diskBytes"); // the download directory's whole file system
    QTest::addColumn<SettingsRecord>("record");
    QTest::addColumn<bool>("translated"); // the job's texts in another language

    // The clip needs 2.9 MB.
    QTest::newRow("transfer larger than the disk")
        << "/big.mp4" << qint64(2 * 1024 * 1024) << jobSettings(QString(), {{"audio_only", "true"}}) << false;
    // The 61 KB source fits, the mp3 beside it does not; ffmpeg 5 exits with success all the same.
    const SettingsRecord mp3 = jobSettings(QString(), {{"audio_only", "true"}, {"preferred_audio_format", "mp3"}});
    QTest::newRow("mp3 conversion beyond the space") << "/audio.m4a" << qint64(72 * 1024) << mp3 << false;
    // In another language the row tells the same, in that language.
    QTest::newRow("mp3 conversion beyond the space, translated") << "/audio.m4a" << qint64(72 * 1024) << mp3 << true;
    // The two streams (330 KB) fit, the merged file beside them does not: yt-dlp says only
    // "Conversion failed!".
    QTest::newRow("merge beyond the space")
        << "/dash/manifest.mpd" << qint64(500 * 1024) << jobSettings(QString()) << false;
}

void TestDownloadDiskTrouble::fullDirectoryFailsTheRow()
{
    QFETCH(QString, path);
    QFETCH(qint64, diskBytes);
    QFETCH(SettingsRecord, record);
    QFETCH(bool, translated);

    PseudoTranslator language;
    if (translated)
        QVERIFY(QCoreApplication::installTranslator(&language));
    const auto inLanguage = [&](const QString &text) { return translated ? PseudoTranslator::pseudo(text) : text; };
    const QString downloads = QDir(m_dir->path()).filePath(QStringLiteral("downloads"));
    TmpfsMount disk(downloads, diskBytes);
    if (!disk.mounted())
        QSKIP(qPrintable(QStringLiteral("a small disk for the downloads is needed: %1").arg(disk.problem())));
    record.setText(QStringLiteral("download_directory"), downloads);

    DownloadThread job(m_server->url(path), 3, QStringLiteral("Does Not Fit"), &m_semaphore, &m_login, record);
    JobReports reports(&job);
    captureStdout([&] {
        job.start();
        QVERIFY(finish(job, 180000));
    });
    QVERIFY(reports.completions.isEmpty());
    QCOMPARE(reports.errors().size(), 1);
    const DownloadResult failure = reports.errors().first();
    QCOMPARE(failure.error, inLanguage(QStringLiteral("Download error")));
    QVERIFY2(
        failure.message.contains(inLanguage(QStringLiteral("No space left on device"))), qPrintable(failure.message));
    QVERIFY2(failure.message.contains(QDir::toNativeSeparators(downloads)), qPrintable(failure.message));
    // Nothing under the final name, and the partial files gave their space back.
    QVERIFY(!DownloadThread::is_download_complete(DownloadedFiles::joinPath(downloads, job.file_name)));
    QCOMPARE(entries(downloads), QStringList());
    QVERIFY(disk.freeBytes() > diskBytes / 2);
}

void TestDownloadDiskTrouble::directoryLostMidBatch_data()
{
    QTest::addColumn<bool>("readOnly"); // made read-only, else deleted
    QTest::addColumn<int>("rowsElsewhere"); // queued first, to another directory
    QTest::addColumn<bool>("whileTransferring"); // the directory's rows are under way, else waiting

    QTest::newRow("deleted while its rows transfer") << false << 1 << true;
    // A file system with files open for writing cannot be made read-only, so its rows still
    // wait: the four rows before them hold every place of the queue.
    QTest::newRow("made read-only while its rows wait") << true << DownloadQueue::MAX_RUNNING << false;
}

void TestDownloadDiskTrouble::directoryLostMidBatch()
{
    QFETCH(bool, readOnly);
    QFETCH(int, rowsElsewhere);
    QFETCH(bool, whileTransferring);

    const QString shared = QDir(m_dir->path()).filePath(QStringLiteral("shared"));
    const QString elsewhere = QDir(m_dir->path()).filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(shared));
    std::unique_ptr<TmpfsMount> disk;
    if (readOnly) {
        disk = std::make_unique<TmpfsMount>(shared, qint64(64) * 1024 * 1024);
        if (!disk->mounted())
            QSKIP(qPrintable(QStringLiteral("a disk that can turn read-only is needed: %1").arg(disk->problem())));
    }

    DownloadQueue queue(&m_login);
    BatchWatch watch(queue);
    const auto toShared = std::make_shared<const SettingsRecord>(jobSettings(shared, {{"audio_only", "true"}}));
    const auto toElsewhere = std::make_shared<const SettingsRecord>(jobSettings(elsewhere, {{"audio_only", "true"}}));
    // About ten seconds each: long enough to act while they run.
    const auto slow = [this](const QString &name) {
        return m_server->url(QStringLiteral("/slow/300000/named/big.mp4/%1.mp4").arg(name));
    };
    QStringList otherRows;
    for (int i = 0; i < rowsElsewhere; ++i) {
        otherRows << slow(QStringLiteral("other%1").arg(i));
        QVERIFY(queue.enqueue(otherRows.last(), i, QStringLiteral("Other %1").arg(i), toElsewhere));
    }
    const QStringList sharedRows {slow(QStringLiteral("first")), slow(QStringLiteral("second"))};
    for (int i = 0; i < sharedRows.size(); ++i)
        QVERIFY(queue.enqueue(sharedRows.at(i), rowsElsewhere + i, QStringLiteral("Shared %1").arg(i), toShared));

    QString printed = captureStdout([&] {
        if (whileTransferring) {
            QTRY_VERIFY_WITH_TIMEOUT(
                watch.progressed.contains(sharedRows.at(0)) && watch.progressed.contains(sharedRows.at(1)), 120000);
            QVERIFY(QDir(shared).removeRecursively());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(queue.runningCount() == DownloadQueue::MAX_RUNNING
                    && queue.waitingCount() == sharedRows.size() && watch.ended() == 0,
                120000);
            QCOMPARE(disk->setReadOnly(true), QString());
        }
        QTRY_COMPARE_WITH_TIMEOUT(watch.ended(), rowsElsewhere + int(sharedRows.size()), 300000);
    });

    // The directory's rows fail with a message that names it.
    const QString named = QDir::toNativeSeparators(shared);
    for (const QString &url : sharedRows) {
        QVERIFY2(watch.failed.contains(url), qPrintable(url));
        const ProgressPayload &failure = watch.failed.value(url);
        QCOMPARE(failure.error, QStringLiteral("Download error"));
        QVERIFY2(failure.message.contains(named), qPrintable(failure.message));
        QVERIFY2(failure.message.contains(
                     readOnly ? QStringLiteral("Read-only file system") : QStringLiteral("no longer exists")),
            qPrintable(failure.message));
    }
    // The rows going elsewhere completed.
    for (const QString &url : std::as_const(otherRows)) {
        QVERIFY2(watch.completed.contains(url), qPrintable(watch.failed.value(url).message));
        QCOMPARE(QFileInfo(watch.completed.value(url)).size(),
            QFileInfo(QStringLiteral(VELMORA_TEST_MEDIA "/big.mp4")).size());
    }

    // Once the directory is back, a later row downloads into it.
    if (readOnly)
        QCOMPARE(disk->setReadOnly(false), QString());
    else
        QVERIFY(QDir().mkpath(shared));
    const QString later = m_server->url(QStringLiteral("/clip.mp4"));
    printed += captureStdout([&] {
        QVERIFY(queue.enqueue(later, 9, QStringLiteral("Later"), toShared));
        QTRY_VERIFY_WITH_TIMEOUT(watch.completed.contains(later) || watch.failed.contains(later), 120000);
    });
    QVERIFY2(watch.completed.contains(later), qPrintable(watch.failed.value(later).message));
    QCOMPARE(QFileInfo(watch.completed.value(later)).absolutePath(), QFileInfo(shared).absoluteFilePath());
    QVERIFY(QFileInfo::exists(watch.completed.value(later)));
    queue.stopAll();
}

QTEST_GUILESS_MAIN(TestDownloadDiskTrouble)
#include "test_download_disk_trouble.moc"
