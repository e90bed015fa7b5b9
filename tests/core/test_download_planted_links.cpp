// SPDX-License-Identifier: GPL-3.0-or-later
// Someone else who may write to a shared download directory plants links (or a folder of their
// own) where a download will work or finish. The real yt-dlp against 127.0.0.1 downloads; what
// the links point to must come out untouched, and a working folder that is not Velmora's own
// makes the row fail with a message that names it.
#include "core/download/file_naming.h"
#include "core/process/ytdlp.h"
#include "download_test_support.h"
#include "fixture_server.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// QVERIFY2 returns from this helper only. The failure is recorded, but the calling test runs on to
// its next check.
void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(contents);
}

// Every entry below folder (links as links) with a digest of what each file holds.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    // Keys are relative paths, so comparing two maps shows an added, removed or changed entry
    // alike.
    QMap<QString, QByteArray> seen;
    // Hidden brings in .bashrc, and System brings in dangling links, which Qt leaves out
    // otherwise. Without FollowSymlinks the iterator doesn't descend into linked folders.
    QDirIterator it(
        folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // "file" stays as the value for an entry that is neither folder nor readable as a file,
        // such as a dangling link.
        QByteArray digest = info.isDir() ? QByteArray("folder") : QByteArray("file");
        if (info.isFile()) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
        }
        seen.insert(QDir(folder).relativeFilePath(path), digest);
    }
    return seen;
}

// What a victim keeps outside the download directory: dot files, notes, a partial download of
// their own and a subfolder.
void fillVictim(const QString &victim)
{
    // The tests point their links at these names, so renaming one here changes what a link there
    // leads to.
    writeFile(QDir(victim).filePath(QStringLiteral(".bashrc")), "alias ls='ls -F'\n");
    writeFile(QDir(victim).filePath(QStringLiteral("notes.txt")), "my notes\n");
    writeFile(QDir(victim).filePath(QStringLiteral("x.part")), "half a file");
    writeFile(QDir(victim).filePath(QStringLiteral("projects/plan.txt")), "the plan\n");
}

bool isLink(const QString &path)
{
    // lstat looks at the entry itself where stat would follow it, so a dangling link counts as a
    // link and a missing path doesn't.
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

} // namespace

// Most tests follow one pattern: take a snapshot of the victim's folder, plant something at a path
// the job will use, run the job, then compare the snapshot and check the result. The server lives
// for the whole class, while the directories are made anew for each test.
class TestDownloadPlantedLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void workingFolderIsALink();
    void workingFolderIsNotAFolder();
    void workingFolderSwappedDuringTheRun();
    void linksInsideTheWorkingFolder_data();
    void linksInsideTheWorkingFolder();
    void workingFolderOfAnotherUser();
    void linkAtTheFinalName_data();
    void linkAtTheFinalName();

private:
    // A job for the fixture's path, not started yet.
    std::unique_ptr<DownloadThread> job(const QString &path);
    // Starts a job and waits for its one result.
    DownloadResult run(DownloadThread &job);
    QString downloads() const;
    QString victim() const;
    QString workingFolder(const DownloadThread &job) const;

    std::unique_ptr<FixtureServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Jobs get pointers to this and to m_login, so both belong to the test object, which outlives
    // the jobs.
    QSemaphore m_semaphore {4};
    LoginState m_login;
};

void TestDownloadPlantedLinks::initTestCase()
{
    m_server = std::make_unique<FixtureServer>();
    QVERIFY(m_server->isRunning());
}

void TestDownloadPlantedLinks::init()
{
    // Replacing the pointer also deletes the previous test's directory tree, so nothing planted
    // carries over to the next test.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(downloads()));
    fillVictim(victim());
    YtDlp::setProgramOverride(QString());
}

void TestDownloadPlantedLinks::cleanup()
{
    // A job that ended without giving its slot back would leave fewer than four here, whichever
    // way the download went.
    QCOMPARE(m_semaphore.available(), 4);
}

QString TestDownloadPlantedLinks::downloads() const
{
    return QDir(m_dir->path()).filePath(QStringLiteral("shared-downloads"));
}

QString TestDownloadPlantedLinks::victim() const
{
    return QDir(m_dir->path()).filePath(QStringLiteral("home"));
}

QString TestDownloadPlantedLinks::workingFolder(const DownloadThread &job) const
{
    // The name depends on the job's URL alone, so a test can work out the path and plant something
    // there before the job starts.
    return QDir(downloads()).filePath(FileNaming::workingFolderName(job.url));
}

std::unique_ptr<DownloadThread> TestDownloadPlantedLinks::job(const QString &path)
{
    return std::make_unique<DownloadThread>(
        m_server->url(path), 0, QStringLiteral("Planted Link"), &m_semaphore, &m_login, jobSettings(downloads()));
}

DownloadResult TestDownloadPlantedLinks::run(DownloadThread &job)
{
    // Created before start() so that it is in place when the job reports.
    JobReports reports(&job);
    job.start();
    // Waits up to three minutes. On a timeout only a warning is printed, and value(0) gives a
    // default result if none has arrived, which leaves the verdict to the caller's checks.
    if (!finish(job, 180000))
        qWarning("job did not end");
    return reports.results.value(0);
}

void TestDownloadPlantedLinks::workingFolderIsALink()
{
    const QMap<QString, QByteArray> before = snapshot(victim());
    auto download = job(QStringLiteral("/clip.mp4"));
    // QFile::link takes the target first and the new link's name second.
    QVERIFY(QFile::link(victim(), workingFolder(*download)));

    const DownloadResult result = run(*download);

    QCOMPARE(snapshot(victim()), before);
    QVERIFY(result.failed());
    QVERIFY2(result.message.contains(QDir::toNativeSeparators(workingFolder(*download))), qPrintable(result.message));
    // The link itself stays where it was planted; nothing was downloaded through it.
    QVERIFY(isLink(workingFolder(*download)));
    // The failure must also leave no finished download under the job's final name.
    QVERIFY(!DownloadThread::is_download_complete(QDir(downloads()).filePath(download->file_name)));
}

void TestDownloadPlantedLinks::workingFolderIsNotAFolder()
{
    auto download = job(QStringLiteral("/clip.mp4"));
    // A plain file takes the place of the folder; it must still be a file after the run, neither
    // replaced by a folder nor removed.
    writeFile(workingFolder(*download), "a file under the folder's name");

    const DownloadResult result = run(*download);

    QVERIFY(result.failed());
    QVERIFY2(result.message.contains(QDir::toNativeSeparators(workingFolder(*download))), qPrintable(result.message));
    QVERIFY(QFileInfo(workingFolder(*download)).isFile());
}

void TestDownloadPlantedLinks::workingFolderSwappedDuringTheRun()
{
#ifndef Q_OS_LINUX
    QSKIP("yt-dlp reaches the folder through its handle on Linux only");
#endif
    const QMap<QString, QByteArray> before = snapshot(victim());
    auto download = job(QStringLiteral("/slow/40000/clip.mp4"));
    const QString working = workingFolder(*download);
    // run() would block until the end, but here the test has to act in the middle of the transfer,
    // so it starts and awaits the job itself.
    JobReports reports(download.get());
    download->start();
    // Once the transfer runs, the folder's name is given to a link to the victim's folder.
    QTRY_VERIFY_WITH_TIMEOUT(
        !QDir(working).entryList({QStringLiteral("*.part")}, QDir::Files).isEmpty() || download->isFinished(), 60000);
    // The wait above also stops when the job ends, to save the full minute. Such an early end has
    // to fail here, as the swap would then come too late to test anything.
    QVERIFY(!download->isFinished());
    // The folder is moved first because a link can't be created under a name still in use. The
    // running job's files move along with it.
    QVERIFY(QDir(downloads()).rename(QFileInfo(working).fileName(), QStringLiteral("moved-away")));
    QVERIFY(QFile::link(victim(), working));
    QVERIFY(finish(*download, 180000));

    QCOMPARE(snapshot(victim()), before);
    QCOMPARE(reports.results.size(), 1);
    QVERIFY2(reports.results.first().completed(), qPrintable(reports.results.first().message));
    const QString file = QDir(downloads()).filePath(download->file_name + QStringLiteral(".mp4"));
    QCOMPARE(reports.results.first().file, file);
    // Equal size with the served clip shows that the whole transfer arrived although the folder's
    // name led elsewhere in the meantime.
    QCOMPARE(QFileInfo(file).size(), QFileInfo(QStringLiteral(VELMORA_TEST_MEDIA "/clip.mp4")).size());
    // Clearing up by name would have met the link; it must still be there.
    QVERIFY(isLink(working));
}

void TestDownloadPlantedLinks::linksInsideTheWorkingFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("completes");

    // The two rows end differently on purpose, since a finished job removes its working folder
    // whole and a failed one only prunes it.
    QTest::newRow("download completes: the folder is removed") << "/clip.mp4" << true;
    QTest::newRow("download fails: the folder is pruned") << "/missing.mp4" << false;
}

void TestDownloadPlantedLinks::linksInsideTheWorkingFolder()
{
    QFETCH(QString, path);
    QFETCH(bool, completes);

    const QMap<QString, QByteArray> before = snapshot(victim());
    auto download = job(path);
    const QDir working(workingFolder(*download));
    QVERIFY(QDir().mkpath(working.path()));
    // A link to a folder, one to a file, one named like a partial transfer, one dangling.
    QVERIFY(QFile::link(victim(), working.filePath(QStringLiteral("to-home"))));
    QVERIFY(
        QFile::link(QDir(victim()).filePath(QStringLiteral("notes.txt")), working.filePath(QStringLiteral("notes"))));
    // This sits where the partial transfer for an mp4 would be. yt-dlp resumes from such files, so
    // writing through the link would append to the victim's "half a file" and change its digest.
    QVERIFY(QFile::link(QDir(victim()).filePath(QStringLiteral("x.part")),
        working.filePath(download->file_name + QStringLiteral(".mp4.part"))));
    // The target doesn't exist, so writing through this link would create "gone" in the victim's
    // folder, a new key in the snapshot.
    QVERIFY(QFile::link(QDir(victim()).filePath(QStringLiteral("gone")), working.filePath(QStringLiteral("dangling"))));

    const DownloadResult result = run(*download);

    QCOMPARE(snapshot(victim()), before);
    QCOMPARE(result.completed(), completes);
    if (completes) {
        // exists() follows links and reports a dangling one as absent, so isLink() is needed to
        // show that the name itself is free.
        QVERIFY2(!QFileInfo::exists(working.path()) && !isLink(working.path()), "the working folder is left");
        QVERIFY(QFileInfo(result.file).isFile() && !isLink(result.file));
    } else {
        QVERIFY(result.failed());
        // Every link is gone, none of them was followed.
        const QStringList left
            = working.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // Ordinary files may remain after a failure; only a leftover link fails the test.
        for (const QString &name : left)
            QVERIFY2(!isLink(working.filePath(name)), qPrintable(name));
    }
}

void TestDownloadPlantedLinks::workingFolderOfAnotherUser()
{
    if (::geteuid() != 0)
        QSKIP("giving a folder to another user needs root");
    auto download = job(QStringLiteral("/clip.mp4"));
    const QString working = workingFolder(*download);
    writeFile(QDir(working).filePath(QStringLiteral("theirs.txt")), "someone else's file\n");
    writeFile(QDir(working).filePath(QStringLiteral("theirs.mp4")), "someone else's video\n");
    // Taken before the owner changes, as a snapshot holds names and contents but no owner. The
    // owner is checked apart, with stat at the end.
    const QMap<QString, QByteArray> before = snapshot(working);
    // It only has to differ from 0, the user this test runs as.
    const uid_t other = 4242;
    // The folder itself is given away along with its files, so the job finds a working folder
    // whose owner isn't the one running it.
    for (const QString &path : {working, QDir(working).filePath(QStringLiteral("theirs.txt")),
             QDir(working).filePath(QStringLiteral("theirs.mp4"))})
        QCOMPARE(::chown(QFile::encodeName(path).constData(), other, other), 0);

    const DownloadResult result = run(*download);

    QVERIFY(result.failed());
    QVERIFY2(result.message.contains(QDir::toNativeSeparators(working)), qPrintable(result.message));
    QCOMPARE(snapshot(working), before);
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(working).constData(), &info), 0);
    QCOMPARE(info.st_uid, other);
}

void TestDownloadPlantedLinks::linkAtTheFinalName_data()
{
    QTest::addColumn<QString>("target"); // inside the victim's folder

    // A write through the link would show in each case: changed contents of .bashrc, a new entry
    // in projects, or a new file not-yet-there.mp4.
    QTest::newRow("to a file") << ".bashrc";
    QTest::newRow("to a folder") << "projects";
    QTest::newRow("dangling") << "not-yet-there.mp4";
}

void TestDownloadPlantedLinks::linkAtTheFinalName()
{
    QFETCH(QString, target);

    const QMap<QString, QByteArray> before = snapshot(victim());
    auto download = job(QStringLiteral("/clip.mp4"));
    // Has to be the very name the job will finish under, or the link wouldn't be in the way; the
    // comparison with result.file below confirms it.
    const QString finalName = QDir(downloads()).filePath(download->file_name + QStringLiteral(".mp4"));
    QVERIFY(QFile::link(QDir(victim()).filePath(target), finalName));

    const DownloadResult result = run(*download);

    QCOMPARE(snapshot(victim()), before);
    // The link was replaced by the finished file, never written through nor taken for it.
    QVERIFY2(result.completed(), qPrintable(result.message));
    QCOMPARE(result.file, finalName);
    QVERIFY(!isLink(finalName));
    QVERIFY(QFileInfo(finalName).isFile());
    // The victim's files hold a few bytes each, .bashrc only 17, so a size above 100000 can't come
    // from one of them and points to the downloaded video.
    QVERIFY(QFileInfo(finalName).size() > 100000);
}

QTEST_GUILESS_MAIN(TestDownloadPlantedLinks)
#include "test_download_planted_links.moc"
