// SPDX-License-Identifier: GPL-3.0-or-later
// The working folder of a video across crashes, other processes and cancels: the real yt-dlp and
// ffmpeg download from 127.0.0.1; a crash is a yt-dlp run killed with SIGKILL mid-transfer.
#include "core/download/download_queue.h"
#include "core/download/file_naming.h"
#include "core/process/ytdlp.h"
#include "download_test_support.h"
#include "fixture_server.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString media(const QString &name)
{
    return QDir(QStringLiteral(VELMORA_TEST_MEDIA)).filePath(name);
}

// What ffprobe finds in a file: "codec_type" per stream.
QStringList streamTypes(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
            QStringLiteral("stream=codec_type"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    probe.waitForFinished(30000);
    return QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Every entry below folder with a digest of what each file holds.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> seen;
    QDirIterator it(
        folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        seen.insert(QDir(folder).relativeFilePath(path),
            QCryptographicHash::hash(contentsOf(path), QCryptographicHash::Sha256).toHex());
    }
    return seen;
}

// Whether someone else holds the folder's lock (taken and given back at once when no one does).
bool lockedElsewhere(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return busy;
}

// Whether a process other than the one with id exception holds file open.
bool heldOpenByAnotherThan(const QString &file, qint64 exception)
{
    const QString target = QFileInfo(file).canonicalFilePath();
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    return std::any_of(pids.cbegin(), pids.cend(), [&](const QString &pid) {
        if (pid.toLongLong() == exception)
            return false;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        const QStringList entries = fds.entryList(QDir::Files | QDir::System);
        return std::any_of(entries.cbegin(), entries.cend(),
            [&](const QString &fd) { return QFileInfo(fds.filePath(fd)).symLinkTarget() == target; });
    });
}

} // namespace

class TestDownloadWorkingFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void restartAfterAKilledRun_data();
    void restartAfterAKilledRun();
    void folderInUseElsewhereIsLeftAlone_data();
    void folderInUseElsewhereIsLeftAlone();
    void secondJobOfOneVideoLeavesTheFirstAlone();
    void cancelRemovesTheWorkingFolder_data();
    void cancelRemovesTheWorkingFolder();

private:
    std::unique_ptr<DownloadThread> job(const QString &path, const QString &title);
    QString workingFolder(const QString &path) const;

    std::unique_ptr<FixtureServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    QSemaphore m_semaphore {4};
    LoginState m_login;
};

void TestDownloadWorkingFolder::initTestCase()
{
    m_server = std::make_unique<FixtureServer>();
    QVERIFY(m_server->isRunning());
}

void TestDownloadWorkingFolder::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    YtDlp::setProgramOverride(QString());
}

void TestDownloadWorkingFolder::cleanup()
{
    QCOMPARE(m_semaphore.available(), 4);
}

std::unique_ptr<DownloadThread> TestDownloadWorkingFolder::job(const QString &path, const QString &title)
{
    return std::make_unique<DownloadThread>(
        m_server->url(path), 0, title, &m_semaphore, &m_login, jobSettings(m_dir->path()));
}

QString TestDownloadWorkingFolder::workingFolder(const QString &path) const
{
    return QDir(m_dir->path()).filePath(FileNaming::workingFolderName(m_server->url(path)));
}

void TestDownloadWorkingFolder::restartAfterAKilledRun_data()
{
    QTest::addColumn<QString>("killedPath"); // the run killed mid-transfer
    QTest::addColumn<QString>("path"); // the download after the restart, of the same video
    QTest::addColumn<QString>("served"); // the media file that the second address serves
    QTest::addColumn<bool>("resumes");

    // "?v=" gives both addresses of a row the one video id, so the one working folder.
    QTest::newRow("the same download resumes") << "/slow/40000/clip.mp4?v=resumeTest1"
                                               << "/slow/40000/clip.mp4?v=resumeTest1"
                                               << "clip.mp4" << true;
    // Another stream now under the same file name: its bytes must not continue the old ones.
    QTest::newRow("another stream under the same name starts over")
        << "/slow/40000/named/clip.mp4/Same.mp4?v=restartTest"
        << "/named/big.mp4/Same.mp4?v=restartTest"
        << "big.mp4" << false;
}

void TestDownloadWorkingFolder::restartAfterAKilledRun()
{
    QFETCH(QString, killedPath);
    QFETCH(QString, path);
    QFETCH(QString, served);
    QFETCH(bool, resumes);
    const QString title = QStringLiteral("Killed Run");
    const QString folder = workingFolder(killedPath);
    QCOMPARE(workingFolder(path), folder);

    auto killed = job(killedPath, title);
    JobReports killedReports(killed.get());
    killed->start();
    QTRY_VERIFY_WITH_TIMEOUT(partialBytes(folder) >= 20000 || killed->isFinished(), 60000);
    QVERIFY(!killed->isFinished());
    for (const ProcessInfo &child : ytDlpChildren())
        ::kill(-pid_t(child.pgrp), SIGKILL);
    QVERIFY(finish(*killed));
    QCOMPARE(killedReports.errors().size(), 1);
    const qint64 left = partialBytes(folder);
    QVERIFY2(left >= 20000, qPrintable(QDir(folder).entryList().join(QLatin1Char(' '))));

    const qsizetype requestsBefore = m_server->requests().size();
    auto again = job(path, title);
    JobReports reports(again.get());
    again->start();
    QVERIFY(finish(*again));

    QCOMPARE(reports.results.size(), 1);
    QVERIFY2(reports.results.first().completed(), qPrintable(reports.results.first().message));
    const QString file = reports.results.first().file;
    QCOMPARE(file, QDir(m_dir->path()).filePath(again->file_name + QStringLiteral(".mp4")));
    // Byte for byte the served file: nothing of the killed run's stream is mixed in.
    QVERIFY(contentsOf(file) == contentsOf(media(served)));
    const QStringList types = streamTypes(file);
    QVERIFY2(types.contains(QStringLiteral("video")) && types.contains(QStringLiteral("audio")),
        qPrintable(types.join(QLatin1Char('|'))));
    const QList<QJsonObject> requests = m_server->requests().mid(requestsBefore);
    const QList<qint64> starts = rangeStarts(requests, path);
    QVERIFY2(!starts.isEmpty(), "the second download made no request");
    if (resumes)
        QVERIFY2(starts.contains(left), qPrintable(QStringLiteral("resumed at none of %1").arg(left)));
    else
        QVERIFY2(std::all_of(starts.cbegin(), starts.cend(), [](qint64 start) { return start <= 0; }),
            "the download went on from the other stream's bytes");
    QVERIFY(!QFileInfo::exists(folder));
}

void TestDownloadWorkingFolder::folderInUseElsewhereIsLeftAlone_data()
{
    QTest::addColumn<bool>("locked"); // else a program holds a file in it open, without the lock

    QTest::newRow("locked by another program") << true;
    QTest::newRow("written by a program left running") << false;
}

void TestDownloadWorkingFolder::folderInUseElsewhereIsLeftAlone()
{
    QFETCH(bool, locked);
    const QString path = QStringLiteral("/clip.mp4?v=lockedTest1");
    auto download = job(path, QStringLiteral("Locked"));
    const QString folder = workingFolder(path);
    QVERIFY(QDir().mkpath(folder));
    // What a run in progress elsewhere has there: a partial file and one being written by ffmpeg.
    const QString partial = QDir(folder).filePath(download->file_name + QStringLiteral(".mp4.part"));
    for (const QString &name : {partial, QDir(folder).filePath(download->file_name + QStringLiteral(".mp4"))}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("being written by someone else");
    }
    const QMap<QString, QByteArray> before = snapshot(folder);

    // util-linux flock holds the lock for its child; a plain program holds the partial file open
    // without it. That one is a grandchild, as a leftover is no child of ours (our own children
    // hold copies of our descriptors while they start). Each runs in a process group of its own.
    QProcess holder;
    holder.setChildProcessModifier([] { ::setpgid(0, 0); });
    if (locked) {
        holder.start(QStringLiteral("flock"), {folder, QStringLiteral("sleep"), QStringLiteral("600")});
    } else {
        holder.start(QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("exec 3<\"$1\"; sleep 600 & wait"), QStringLiteral("sh"), partial});
    }
    QVERIFY(holder.waitForStarted());
    const auto group = pid_t(holder.processId());
    if (locked)
        QTRY_VERIFY_WITH_TIMEOUT(lockedElsewhere(folder), 30000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(heldOpenByAnotherThan(partial, holder.processId()), 30000);

    const qsizetype requestsBefore = m_server->requests().size();
    JobReports reports(download.get());
    download->start();
    QVERIFY(finish(*download));
    QCOMPARE(reports.results.size(), 1);
    QVERIFY(reports.results.first().failed());
    const QString message = reports.results.first().message;
    QVERIFY2(message.contains(QDir::toNativeSeparators(folder)) && message.contains(QStringLiteral("in use")),
        qPrintable(message));
    QCOMPARE(snapshot(folder), before);
    QVERIFY(rangeStarts(m_server->requests().mid(requestsBefore), path).isEmpty());

    // Once its holder is gone, the folder serves the next download, which starts over in it.
    ::kill(-group, SIGKILL);
    QVERIFY(holder.waitForFinished(30000));
    QTRY_VERIFY_WITH_TIMEOUT(!lockedElsewhere(folder), 30000);
    auto again = job(path, QStringLiteral("Locked"));
    JobReports againReports(again.get());
    again->start();
    QVERIFY(finish(*again));
    QCOMPARE(againReports.completions.size(), 1);
    QVERIFY(contentsOf(againReports.results.first().file) == contentsOf(media(QStringLiteral("clip.mp4"))));
    QVERIFY(!QFileInfo::exists(folder));
}

void TestDownloadWorkingFolder::secondJobOfOneVideoLeavesTheFirstAlone()
{
    // Another address and another title, so another file name: only the video id is shared.
    const QString firstPath = QStringLiteral("/slow/40000/clip.mp4?v=twoJobsTest");
    const QString secondPath = QStringLiteral("/named/big.mp4/Other.mp4?x=1&v=twoJobsTest");
    auto first = job(firstPath, QStringLiteral("First Name"));
    auto second = job(secondPath, QStringLiteral("Second Name"));
    QCOMPARE(workingFolder(secondPath), workingFolder(firstPath));
    JobReports firstReports(first.get());
    JobReports secondReports(second.get());
    first->start();
    QTRY_VERIFY_WITH_TIMEOUT(partialBytes(workingFolder(firstPath)) > 0 || first->isFinished(), 60000);
    QVERIFY(!first->isFinished());
    second->start();
    QVERIFY(finish(*second));
    QVERIFY(finish(*first));

    QCOMPARE(secondReports.results.size(), 1);
    QVERIFY(secondReports.results.first().failed());
    QVERIFY2(secondReports.results.first().message.contains(QDir::toNativeSeparators(workingFolder(firstPath))),
        qPrintable(secondReports.results.first().message));
    QCOMPARE(firstReports.completions.size(), 1);
    QVERIFY(contentsOf(firstReports.results.first().file) == contentsOf(media(QStringLiteral("clip.mp4"))));
    QVERIFY(!QFileInfo::exists(workingFolder(firstPath)));
}

void TestDownloadWorkingFolder::cancelRemovesTheWorkingFolder_data()
{
    QTest::addColumn<bool>("running"); // else waiting behind the jobs of other videos

    QTest::newRow("running job") << true;
    QTest::newRow("waiting job, with the partial file of an earlier run") << false;
}

void TestDownloadWorkingFolder::cancelRemovesTheWorkingFolder()
{
    QFETCH(bool, running);
    DownloadQueue queue(&m_login);
    QSignalSpy cancelled(&queue, &DownloadQueue::jobCancelled);
    const auto settings = std::make_shared<const SettingsRecord>(jobSettings(m_dir->path(), {{"audio_only", "true"}}));
    const QString path = QStringLiteral("/slow/100000/big.mp4");
    const QString url = m_server->url(path);
    QStringList others;
    if (!running) {
        QVERIFY(QDir().mkpath(workingFolder(path)));
        QFile partial(QDir(workingFolder(path)).filePath(QStringLiteral("Cancelled.mp4.part")));
        QVERIFY(partial.open(QIODevice::WriteOnly) && partial.write("an earlier run") > 0);
        for (int i = 0; i < DownloadQueue::MAX_RUNNING; ++i) {
            others << m_server->url(QStringLiteral("/slow/20000/clip.mp4?n=%1").arg(i));
            QVERIFY(queue.enqueue(others.last(), i + 1, QStringLiteral("Other %1").arg(i), settings));
        }
    }
    QVERIFY(queue.enqueue(url, 0, QStringLiteral("Cancelled"), settings));
    QCOMPARE(queue.isRunning(url), running);
    QSet<qint64> groups;
    if (running) {
        QTRY_VERIFY_WITH_TIMEOUT(partialBytes(workingFolder(path)) > 0 || queue.runningCount() == 0, 60000);
        for (const ProcessInfo &child : ytDlpChildren())
            groups.insert(child.pgrp);
        QVERIFY(!groups.isEmpty());
    }

    QVERIFY(queue.cancel(url));
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.count(), 1, 30000);
    QVERIFY(processesInGroups(groups).isEmpty());
    QVERIFY2(
        !QFileInfo::exists(workingFolder(path)), qPrintable(QDir(m_dir->path()).entryList().join(QLatin1Char(' '))));
    queue.cancelAll();
    QTRY_COMPARE_WITH_TIMEOUT(queue.runningCount() + queue.waitingCount(), 0, 30000);
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("velmora-unfinished-*")}, QDir::AllEntries | QDir::Hidden),
        QStringList());
}

QTEST_GUILESS_MAIN(TestDownloadWorkingFolder)
#include "test_download_working_folder.moc"
