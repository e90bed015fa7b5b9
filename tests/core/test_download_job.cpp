// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_info_file.h"
#include "core/download/file_naming.h"
#include "core/process/app_paths.h"
#include "core/process/ytdlp.h"
#include "download_test_support.h"
#include "fixture_server.h"
#include "stdout_capture.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The streams of a media file as ffprobe lists them: "codec_name,codec_type[,height]" per line.
QStringList streams(const QString &path)
{
    // The exit of ffprobe is not checked here: if it cannot start or rejects the file, its output
    // is empty, the list comes back empty and the caller's comparison fails.
    QProcess probe;
    // "csv=p=0" leaves out the section name at the head of each line, so a video stream reads
    // "h264,video,720" and an audio stream, which has no height, "aac,audio".
    probe.start(QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
            QStringLiteral("stream=codec_name,codec_type,height"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
            path});
    probe.waitForFinished(30000);
    // Skipping empty parts drops the piece after the last newline; a file with one stream gives a
    // list of exactly one entry.
    return QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Makes an executable shell script of the given body and returns its path, ready for
// YtDlp::setProgramOverride. The file lives in the caller's folder and goes away with it.
QString writeScript(const QDir &dir, const QString &name, const QByteArray &body)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n" + body + "\n");
    // Closed before anything runs it: the text must be on disk, and Linux refuses to execute a
    // file that is still open for writing.
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Two cookies in tab-separated fields. The first has an empty expiry field, so it is a session
// cookie, which a cookie reader could easily drop; the second expires at 2000000000 seconds after
// the epoch, in May 2033. The login test wants both sent, and this text unchanged in the user's
// file afterwards.
const QByteArray USER_COOKIES = "# Netscape HTTP Cookie File\n"
                                "127.0.0.1\tFALSE\t/\tFALSE\t\tsessid\tabc123\n"
                                "127.0.0.1\tFALSE\t/\tFALSE\t2000000000\tpersist\txyz789\n";

// The private cookie copies of running jobs.
QStringList cookieCopies()
{
    // A folder that does not exist yet lists as empty, so this can be asked before the first job
    // has made a copy.
    return QDir(cookieCopyDirectory()).entryList({QStringLiteral("cookies-*")}, QDir::Files | QDir::Hidden);
}

// Files holding cookies in the shared temporary folder, besides the user's own file that the test
// keeps there (there must never be any).
QStringList cookieFilesInTemp(const QString &userFile)
{
    // Walks the whole temporary folder with its subfolders and looks for the name of the first
    // cookie in USER_COOKIES, whatever the file is called.
    QStringList found;
    QDirIterator it(QDir::tempPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // The user's file must be left out because the test's own QTemporaryDir lies in the same
        // temporary folder. Files that cannot be opened, such as those of other users, are passed
        // over.
        if (QFileInfo(path) != QFileInfo(userFile) && file.open(QIODevice::ReadOnly)
            && file.readAll().contains("sessid"))
            found.append(path);
    }
    return found;
}

} // namespace

// Runs single DownloadThread jobs against a local server. A test builds a job, attaches JobReports
// before starting it, waits with finish, and then compares what was reported with the files on
// disk, the server's list of requests and the processes still alive.
class TestDownloadJob : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, and init and cleanup around each test and each data row.
    // The server therefore serves the whole run, while the folder and the login state start
    // afresh; tests that look at requests pick out their own by path.
    void initTestCase();
    void init();
    void cleanup();
    void videoTakesClosestFormatAndMergesAudio();
    void audioOnlyConvertsToMp3();
    void percentTitleKeepsItsName();
    void loggedInSendsCookiesFromPrivateCopy();
    void loginStateIsReadWhenThePermitIsGranted();
    void probeMetadataServesTheDownload_data();
    void probeMetadataServesTheDownload();
    void infoFileIsPrivateAndRemoved();
    void proxyCarriesProbeAndDownload();
    void cutTransferIsDownloadErrorAndKeepsPartial();
    void failureKinds_data();
    void failureKinds();
    void missingDirectoryFailsBeforeAnyRequest();
    void neverMoreThanFourAtOnce();
    void failedJobsReleaseTheirPermits();
    void stopEndsWaitingAndRunningJobs();
    void stopDuringTheProbeEndsTheWaitingDownload();

private:
    // The settings for a download into the current test's folder, with the given keys added.
    SettingsRecord settings(const QList<QPair<QString, QString>> &extra = {}) const;
    std::unique_ptr<DownloadThread> job(
        const QString &path, const QString &title, const SettingsRecord &record, int index = 0);

    // Writes the user's cookie file and marks the user logged in with it; returns its path.
    QString logInWithCookieFile();

    std::unique_ptr<FixtureServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Four permits, shared by the jobs that job() makes. Each job must give its permit back
    // however it ends; cleanup checks the count.
    QSemaphore m_semaphore {4};
    // Handed to jobs by address, so a change made after a job was built can still reach it.
    LoginState m_login;
};

void TestDownloadJob::initTestCase()
{
    m_server = std::make_unique<FixtureServer>();
    // A failure here keeps Qt Test from running the tests, which all need the server.
    QVERIFY(m_server->isRunning());
}

void TestDownloadJob::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which deletes its folder and the
    // files of the test before.
    m_dir = std::make_unique<QTemporaryDir>();
    m_login.clear();
    YtDlp::setProgramOverride(QString());
}

void TestDownloadJob::cleanup()
{
    // Runs after a failed test too, so a fake program set by one data row cannot reach the next.
    YtDlp::setProgramOverride(QString());
    // A job that ended without releasing its permit fails its own test here, before the lost
    // permit can slow or block later ones.
    QCOMPARE(m_semaphore.available(), 4);
}

SettingsRecord TestDownloadJob::settings(const QList<QPair<QString, QString>> &extra) const
{
    return jobSettings(m_dir->path(), extra);
}

std::unique_ptr<DownloadThread> TestDownloadJob::job(
    const QString &path, const QString &title, const SettingsRecord &record, int index)
{
    // The semaphore and the login state are passed as pointers and must outlive the returned job;
    // both are members of the test object.
    return std::make_unique<DownloadThread>(m_server->url(path), index, title, &m_semaphore, &m_login, record);
}

void TestDownloadJob::videoTakesClosestFormatAndMergesAudio()
{
    // The manifest offers picture and sound as separate streams, so a single finished file with
    // both shows that the merge took place. Index 3 is arbitrary and must come back in the
    // reports.
    auto download = job(QStringLiteral("/dash/manifest.mpd"), QStringLiteral("Split Streams"), settings(), 3);
    JobReports reports(download.get());
    download->start();
    QVERIFY(finish(*download));

    QCOMPARE(reports.completions, QList<int> {3});
    QVERIFY(reports.errors().isEmpty());
    QVERIFY(!reports.payloads.isEmpty());
    // The index travels as text in the progress payloads but as a number in completions. Each
    // payload must carry a progress value, since the check reads it without asking.
    for (const ProgressPayload &payload : std::as_const(reports.payloads)) {
        QCOMPARE(payload.index, QStringLiteral("3"));
        QVERIFY2(payload.progress->endsWith(QStringLiteral(" %")), qPrintable(*payload.progress));
    }
    // The name comes from the title given to the job, not from the address, and the same path must
    // be reported in the result.
    const QString file
        = QDir(m_dir->path())
              .filePath(DownloadThread::sanitize_filename(QStringLiteral("Split Streams")) + QStringLiteral(".mp4"));
    QVERIFY2(QFile::exists(file), qPrintable(QDir(m_dir->path()).entryList().join(QLatin1Char(' '))));
    QCOMPARE(reports.results.size(), 1);
    QCOMPARE(reports.results.first().file, file);
    const QStringList found = streams(file);
    QVERIFY2(found.contains(QStringLiteral("h264,video,720")), qPrintable(found.join(QLatin1Char('|'))));
    QVERIFY2(found.contains(QStringLiteral("aac,audio")), qPrintable(found.join(QLatin1Char('|'))));
}

void TestDownloadJob::audioOnlyConvertsToMp3()
{
    auto download = job(QStringLiteral("/audio.m4a"), QStringLiteral("Tone"),
        settings({{"audio_only", "true"}, {"preferred_audio_format", "mp3"}}));
    JobReports reports(download.get());
    download->start();
    QVERIFY(finish(*download));
    QCOMPARE(reports.completions.size(), 1);
    const QString file
        = QDir(m_dir->path())
              .filePath(DownloadThread::sanitize_filename(QStringLiteral("Tone")) + QStringLiteral(".mp3"));
    QVERIFY2(QFile::exists(file), qPrintable(QDir(m_dir->path()).entryList().join(QLatin1Char(' '))));
    // Equality, not contains: the mp3 has its one audio stream and nothing else.
    QCOMPARE(streams(file), QStringList {QStringLiteral("mp3,audio")});
    // No probe in audio-only mode: one yt-dlp run, and each run has its own random User-Agent.
    QSet<QString> agents;
    for (const QJsonObject &request : m_server->requests()) {
        if (request.value(QStringLiteral("path")).toString() == QLatin1String("/audio.m4a"))
            agents.insert(
                request.value(QStringLiteral("headers")).toObject().value(QStringLiteral("User-Agent")).toString());
    }
    // A set, because one run may ask for the address several times with the same User-Agent; a
    // second run would add a second entry.
    QCOMPARE(agents.size(), 1);
}

// A percent sign starts a field in yt-dlp's output templates, so a title that holds one must reach
// yt-dlp escaped to come out unchanged. The address carries the same sign as %25.
void TestDownloadJob::percentTitleKeepsItsName()
{
    // Best available: the plain file has no heights, so the choice falls back to the best file.
    auto download = job(QStringLiteral("/named/clip.mp4/100%25_Real.mp4"), QStringLiteral("100% Real"),
        settings({{"preferred_video_quality", "Best available"}}));
    JobReports reports(download.get());
    download->start();
    QVERIFY(finish(*download));
    QCOMPARE(reports.completions.size(), 1);
    const QString name = DownloadThread::sanitize_filename(QStringLiteral("100% Real"));
    // Guards the test itself: if the sign were replaced while the name is cleaned, the comparison
    // below would say nothing about templates.
    QVERIFY(name.contains(QLatin1Char('%')));
    // Compares the whole list of files, so a second file under a mangled name would show as well.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList {name + QStringLiteral(".mp4")});
}

QString TestDownloadJob::logInWithCookieFile()
{
    const QString userFile = QDir(m_dir->path()).filePath(QStringLiteral("youtube_cookies.txt"));
    QFile file(userFile);
    // qFatal ends the program, because QVERIFY returns without a value and cannot be used in a
    // function that returns a string.
    if (!file.open(QIODevice::WriteOnly) || file.write(USER_COOKIES) != USER_COOKIES.size())
        qFatal("cannot write the cookie file");
    // Closed before the login state names it, so that a job copying the file finds the full text.
    file.close();
    m_login.set(true, userFile);
    return userFile;
}

void TestDownloadJob::loggedInSendsCookiesFromPrivateCopy()
{
    const QString userFile = logInWithCookieFile();

    // No copy may be there beforehand; otherwise the one found below could belong to another job.
    QVERIFY(cookieCopies().isEmpty());
    // Video mode: the probe and the download both get the cookies.
    auto download = job(QStringLiteral("/slow/60000/clip.mp4"), QStringLiteral("Cookie Clip"), settings());
    JobReports reports(download.get());
    download->start();
    // While yt-dlp runs, its cookie file is a private copy readable by the user alone.
    QTRY_VERIFY_WITH_TIMEOUT(!cookieCopies().isEmpty() || download->isFinished(), 60000);
    // The wait above also ends when the job finishes early. The list is then empty and the next
    // comparison fails at once, instead of after the full minute.
    const QStringList copies = cookieCopies();
    QCOMPARE(copies.size(), 1);
    QVERIFY(cookieFilesInTemp(userFile).isEmpty());
    const QFile::Permissions permissions = QFile::permissions(QDir(cookieCopyDirectory()).filePath(copies.first()));
    // The read and write bits of group and others; the folder check below adds the execute bits,
    // which on a folder grant entry.
    const QFileDevice::Permissions others
        = QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    QVERIFY(!(permissions & others));
    // The folder of the copies is the user's alone too.
    QVERIFY(!(QFile::permissions(cookieCopyDirectory()) & (others | QFileDevice::ExeGroup | QFileDevice::ExeOther)));
    QVERIFY(finish(*download));

    QCOMPARE(reports.completions.size(), 1);
    // The job has ended but the object still exists, so the copy must go with the end of the run,
    // not with the destructor.
    QVERIFY(cookieCopies().isEmpty());
    QVERIFY(cookieFilesInTemp(userFile).isEmpty());
    QFile file(userFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // yt-dlp writes its cookie jar back to the file it was given. Byte equality shows that it was
    // given the copy and that nothing was carried back to the user's file.
    QCOMPARE(file.readAll(), USER_COOKIES);
    int requests = 0; // the probe's and the download's
    for (const QJsonObject &request : m_server->requests()) {
        if (request.value(QStringLiteral("path")).toString() != QLatin1String("/slow/60000/clip.mp4"))
            continue;
        const QJsonObject headers = request.value(QStringLiteral("headers")).toObject();
        const QString cookie = headers.value(QStringLiteral("Cookie")).toString();
        QVERIFY2(cookie.contains(QStringLiteral("sessid=abc123")) && cookie.contains(QStringLiteral("persist=xyz789")),
            qPrintable(cookie));
        ++requests;
    }
    // One request by the probe and one by the download. The exact count keeps the loop from
    // passing when no request matched.
    QCOMPARE(requests, 2);
}

void TestDownloadJob::probeMetadataServesTheDownload_data()
{
    // In a /refuse/ address the status comes first, then which requests are refused. With 403/2
    // the probe's request passes, the second is refused, and the fallback adds an extraction and a
    // download, four in all. With 2,3 the fallback's extraction is refused too, so it ends at
    // three. The 99 is never reached.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("completes");
    QTest::addColumn<int>("requests"); // of the address, by every run of the job
    QTest::addColumn<bool>("fallsBack");

    // The probe's extraction, then the download of the media address from its metadata.
    QTest::newRow("metadata still valid") << "/refuse/403/99/clip.mp4" << true << 2 << false;
    // The download's request refused: the address is extracted and downloaded once more.
    QTest::newRow("403 on the download") << "/refuse/403/2/clip.mp4" << true << 4 << true;
    QTest::newRow("410 on the download") << "/refuse/410/2/clip.mp4" << true << 4 << true;
    // Only once: the fallback's own failure ends the job.
    QTest::newRow("refused again after the fallback") << "/refuse/403/2,3/clip.mp4" << false << 3 << true;
    // Only 403 and 410 in these rows lead to the fallback; a 404 ends the job after the two usual
    // requests.
    QTest::newRow("404 is no expiry") << "/refuse/404/2/clip.mp4" << false << 2 << false;
}

void TestDownloadJob::probeMetadataServesTheDownload()
{
    QFETCH(QString, path);
    QFETCH(bool, completes);
    QFETCH(int, requests);
    QFETCH(bool, fallsBack);

    auto download = job(path, QStringLiteral("Handed Over"), settings());
    JobReports reports(download.get());
    const QString printed = captureStdout([&] {
        download->start();
        // The outcome is checked after the capture by isFinished, since a QVERIFY in here would
        // return from the lambda alone and let the test go on.
        finish(*download);
    });
    QVERIFY(download->isFinished());
    QCOMPARE(reports.completions.size(), completes ? 1 : 0);
    QCOMPARE(reports.errors().size(), completes ? 0 : 1);
    if (!completes)
        QCOMPARE(reports.errors().first().error, QStringLiteral("Download error"));
    else
        QVERIFY(QFile::exists(
            QDir(m_dir->path())
                .filePath(DownloadThread::sanitize_filename(QStringLiteral("Handed Over")) + QStringLiteral(".mp4"))));

    int seen = 0;
    // The comparison counts as 0 or 1, so this adds up the requests whose path is exactly this
    // row's.
    for (const QJsonObject &request : m_server->requests())
        seen += request.value(QStringLiteral("path")).toString() == path;
    QCOMPARE(seen, requests);
    // The notice tells a real fallback from extra requests that merely add up to the right number;
    // it may appear once at most.
    QCOMPARE(printed.count(QStringLiteral("has expired; downloading from the address")), fallsBack ? 1 : 0);
    // The metadata file must be gone after each outcome, also when the job failed or fell back.
    QVERIFY(QDir(cookieCopyDirectory()).entryList({QStringLiteral("info-*")}, QDir::Files).isEmpty());
}

void TestDownloadJob::infoFileIsPrivateAndRemoved()
{
    const QByteArray metadata = R"({"id": "clip", "formats": []})";
    QString path;
    {
        // The inner scope matters: the file exists as long as this object, and its destructor
        // removes it, which is checked after the brace.
        DownloadInfoFile info(metadata);
        QVERIFY(info.in_use());
        // With usable metadata no address goes on the command line, because the options already
        // name the file that replaces it.
        QCOMPARE(info.addresses(QStringLiteral("http://x/")), QStringList());
        QCOMPARE(info.options().size(), 2);
        QCOMPARE(info.options().first(), QStringLiteral("--load-info-json"));
        path = info.options().last();
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(cookieCopyDirectory()).absolutePath());
        // Qt reports the rights of the current user in bits of their own, beside those of the
        // owner. They are masked out so that the rest must equal owner read and write, with
        // nothing for group or others.
        QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), metadata);
    }
    QVERIFY(!QFile::exists(path));

    // A failed probe prints "null": the download extracts the address itself.
    for (const QByteArray &unusable : {QByteArray("null\n"), QByteArray(), QByteArray("not json")}) {
        // The first of these is valid JSON but no object, the second is empty and the third does
        // not parse. All must lead to the same result: no options, and the address handed back.
        DownloadInfoFile info(unusable);
        QVERIFY(!info.in_use());
        QCOMPARE(info.options(), QStringList());
        QCOMPARE(info.addresses(QStringLiteral("http://x/")), QStringList {QStringLiteral("http://x/")});
    }
}

void TestDownloadJob::loginStateIsReadWhenThePermitIsGranted()
{
    const QString userFile = logInWithCookieFile();

    // Starts with no permit, so the job must wait until the test releases one. It is declared
    // before the job and so outlives it.
    QSemaphore none(0);
    DownloadThread download(m_server->url(QStringLiteral("/audio.m4a?waiting")), 0, QStringLiteral("Waiting"), &none,
        &m_login, settings({{"audio_only", "true"}}));
    JobReports reports(&download);
    download.start();
    // Gives the thread time to reach the semaphore. The logout then happens while it waits, after
    // the job was built and started as logged in.
    QTest::qWait(300);
    m_login.clear(); // logged out while the job waits
    none.release();
    QVERIFY(finish(download));
    QCOMPARE(reports.completions.size(), 1);
    // The query "?waiting" marks this job's requests. The completion checked above makes sure that
    // there were some to look at.
    for (const QJsonObject &request : m_server->requests()) {
        if (request.value(QStringLiteral("path")).toString().contains(QStringLiteral("waiting")))
            QVERIFY(!request.value(QStringLiteral("headers")).toObject().contains(QStringLiteral("Cookie")));
    }
    // This semaphore is the test's own, so the check in cleanup does not cover it.
    QCOMPARE(none.available(), 1);
}

void TestDownloadJob::proxyCarriesProbeAndDownload()
{
    const QString log = QDir(m_dir->path()).filePath(QStringLiteral("proxy.log"));
    HelperProcess proxy(QStringLiteral("python3"),
        {fixturePath(QStringLiteral("counting_socks_proxy.py")), QStringLiteral("--log"), log});
    // A port above zero shows that the proxy came up; the port also goes into the job's settings.
    QVERIFY(proxy.port() > 0);
    auto download = job(QStringLiteral("/clip.mp4?proxied"), QStringLiteral("Proxied"),
        settings({{"proxy_server_type", "SOCKS5"}, {"proxy_server_addr", "127.0.0.1"},
            {"proxy_server_port", QString::number(proxy.port())}}));
    JobReports reports(download.get());
    download->start();
    QVERIFY(finish(*download));
    QCOMPARE(reports.completions.size(), 1);

    QFile logFile(log);
    QVERIFY(logFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = logFile.readAll().split('\n');
    // The log line for a connection to this server. The count below is a lower bound, since a run
    // may open more than one connection.
    const QByteArray target = "CONNECT 127.0.0.1:" + QByteArray::number(m_server->port());
    // The probe and the download each went through the proxy.
    QVERIFY2(lines.count(target) >= 2, logFile.fileName().toUtf8());
}

void TestDownloadJob::cutTransferIsDownloadErrorAndKeepsPartial()
{
    // Audio-only mode skips the probe, so the transfer that is cut belongs to the job's single
    // yt-dlp run.
    auto download
        = job(QStringLiteral("/cut/1000000/big.mp4"), QStringLiteral("Cut Off"), settings({{"audio_only", "true"}}), 5);
    JobReports reports(download.get());
    QString printed;
    printed = captureStdout([&] {
        download->start();
        finish(*download);
    });
    QVERIFY(download->isFinished());
    // One result and no more, even though progress may have been reported before the cut.
    QCOMPARE(reports.results.size(), 1);
    const DownloadResult result = reports.results.first();
    QVERIFY(result.failed());
    QCOMPARE(result.error, QStringLiteral("Download error"));
    QCOMPARE(result.index, 5);
    QVERIFY(!result.message.isEmpty());
    // The error arrives only in the result; the progress payloads must stay free of it.
    QVERIFY(std::none_of(reports.payloads.cbegin(), reports.payloads.cend(),
        [](const ProgressPayload &payload) { return payload.error.has_value(); }));
    QVERIFY2(printed.contains(QStringLiteral("Download error for %1: ").arg(download->url)), qPrintable(printed));

    const QString stem = QDir(m_dir->path()).filePath(DownloadThread::sanitize_filename(QStringLiteral("Cut Off")));
    // The partial file waits in the job's working folder, where the retry resumes it.
    const QDir working(QDir(m_dir->path()).filePath(FileNaming::workingFolderName(download->url)));
    QVERIFY(QFile::exists(working.filePath(download->file_name + QStringLiteral(".mp4.part"))));
    QVERIFY(!QFile::exists(stem + QStringLiteral(".mp4")));
    // Takes the path without its ending. A partial file in the working folder must not count as a
    // finished download.
    QVERIFY(!DownloadThread::is_download_complete(stem));
}

void TestDownloadJob::failureKinds_data()
{
    QTest::addColumn<QByteArray>("fakeProgram"); // empty: the real yt-dlp
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");
    QTest::newRow("yt-dlp error") << QByteArray() << "/status/404"
                                  << "Download error"
                                  << "Download error for ";
    // The script prints a time-out in yt-dlp's wording and exits with 1. Only the text differs
    // from an ordinary yt-dlp error, so this row covers telling the kinds apart by the message.
    QTest::newRow("time-out") << QByteArray("echo 'ERROR: [generic] None: Unable to download webpage: timed out "
                                            "(caused by TimeoutError())' >&2; exit 1")
                              << "/clip.mp4"
                              << "Network error"
                              << "Network error for ";
    // The shell kills itself, so the process ends by a signal and leaves neither an error message
    // nor an exit code of its own.
    QTest::newRow("killed") << QByteArray("kill -9 $$") << "/clip.mp4"
                            << "Unexpected error"
                            << "An unexpected error occurred for ";
    // "-" is no script but a mark: the test turns it into a path where no file exists, so the
    // program cannot be started.
    QTest::newRow("missing program") << QByteArray("-") << "/clip.mp4"
                                     << "Unexpected error"
                                     << "An unexpected error occurred for ";
}

void TestDownloadJob::failureKinds()
{
    QFETCH(QByteArray, fakeProgram);
    QFETCH(QString, path);
    QFETCH(QString, kind);
    QFETCH(QString, line);
    if (fakeProgram == "-")
        YtDlp::setProgramOverride(QDir(m_dir->path()).filePath(QStringLiteral("no-such-program")));
    else if (!fakeProgram.isEmpty())
        YtDlp::setProgramOverride(writeScript(QDir(m_dir->path()), QStringLiteral("fake-yt-dlp"), fakeProgram));

    // Without a probe the fake program runs once, as the download itself, and its failure is the
    // one reported.
    auto download = job(path, QStringLiteral("Failing"), settings({{"audio_only", "true"}}), 2);
    JobReports reports(download.get());
    const QString printed = captureStdout([&] {
        download->start();
        finish(*download);
    });
    // Nothing but the result: the failure came before any progress.
    QVERIFY(reports.payloads.isEmpty());
    QCOMPARE(reports.results.size(), 1);
    QVERIFY(reports.results.first().failed());
    QCOMPARE(reports.results.first().error, kind);
    QCOMPARE(reports.results.first().index, 2);
    // The printed line must come first and have the form "kind for address: message", for example
    // "Network error for", the address, a colon and the text.
    QVERIFY2(printed.startsWith(line + download->url + QStringLiteral(": ")), qPrintable(printed));
}

void TestDownloadJob::missingDirectoryFailsBeforeAnyRequest()
{
    SettingsRecord record = settings();
    SettingsRecord without;
    // Copies each setting that has a value except the directory, so the missing directory is the
    // only difference from a working job.
    for (const QString &key : record.keys()) {
        if (key != QLatin1String("download_directory") && record.text(key))
            without.setText(key, *record.text(key));
    }
    auto download = job(QStringLiteral("/clip.mp4?nodir"), QStringLiteral("No Dir"), without);
    JobReports reports(download.get());
    download->start();
    QVERIFY(finish(*download));
    QCOMPARE(reports.errors().size(), 1);
    QCOMPARE(reports.errors().first().error, QStringLiteral("Unexpected error"));
    // Looks for the "?nodir" mark in the server's list: the job must fail before yt-dlp contacts
    // the address.
    for (const QJsonObject &request : m_server->requests())
        QVERIFY(!request.value(QStringLiteral("path")).toString().contains(QStringLiteral("nodir")));
}

void TestDownloadJob::neverMoreThanFourAtOnce()
{
    std::vector<std::unique_ptr<DownloadThread>> jobs;
    std::vector<std::unique_ptr<JobReports>> reports;
    // Six jobs for four permits, so at least two have to wait. The slow address keeps transfers
    // going long enough to overlap.
    for (int i = 0; i < 6; ++i) {
        jobs.push_back(job(QStringLiteral("/slow/50000/clip.mp4?n=%1").arg(i), QStringLiteral("Six %1").arg(i),
            settings({{"audio_only", "true"}}), i));
        reports.push_back(std::make_unique<JobReports>(jobs.back().get()));
    }
    for (auto &download : jobs)
        download->start();
    int most = 0;
    const auto allDone = [&] {
        return std::all_of(jobs.begin(), jobs.end(), [](const auto &download) { return download->isFinished(); });
    };
    QElapsedTimer clock;
    clock.start();
    while (!allDone() && clock.elapsed() < 180000) {
        // In audio-only mode a job has one yt-dlp process, so the number of processes is the
        // number of jobs at work. qWait also runs the event loop between samples, which lets the
        // jobs' signals arrive.
        most = std::max<int>(most, int(ytDlpChildren().size()));
        QTest::qWait(20);
    }
    QVERIFY(allDone());
    // A thread may finish just after the last turn of the event loop; this delivers signals still
    // queued before the reports are read.
    QCoreApplication::sendPostedEvents();
    qInfo("most yt-dlp processes at once: %d", most);
    QVERIFY(most <= 4);
    // Shows that jobs do run side by side. The bound is below four because sampling every 20 ms
    // can miss the peak.
    QVERIFY(most >= 2);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(reports[i]->completions, QList<int> {i});
}

void TestDownloadJob::failedJobsReleaseTheirPermits()
{
    std::vector<std::unique_ptr<DownloadThread>> jobs;
    std::vector<std::unique_ptr<JobReports>> reports;
    // One job more than there are permits: the fifth can only run once a failed job has given its
    // permit back.
    for (int i = 0; i < 5; ++i) {
        jobs.push_back(job(QStringLiteral("/status/404?n=%1").arg(i), QStringLiteral("Missing"),
            settings({{"audio_only", "true"}}), i));
        reports.push_back(std::make_unique<JobReports>(jobs.back().get()));
        jobs.back()->start();
    }
    for (auto &download : jobs)
        QVERIFY(finish(*download));
    for (const auto &report : reports)
        QCOMPARE(report->errors().size(), 1);
    // Checked while the job objects still exist, so the permits must come back when the run ends,
    // not when the object is destroyed.
    QCOMPARE(m_semaphore.available(), 4);
}

void TestDownloadJob::stopEndsWaitingAndRunningJobs()
{
    // A single permit: the first job holds it and the second stays blocked for the whole test.
    QSemaphore one(1);
    DownloadThread running(m_server->url(QStringLiteral("/slow/100000/big.mp4")), 0, QStringLiteral("Running"), &one,
        &m_login, settings({{"audio_only", "true"}}));
    DownloadThread waiting(m_server->url(QStringLiteral("/clip.mp4")), 1, QStringLiteral("Waiting"), &one, &m_login,
        settings({{"audio_only", "true"}}));
    JobReports runningReports(&running);
    JobReports waitingReports(&waiting);
    running.start();
    // The first progress report shows that the job holds the permit and is transferring. Starting
    // the other job earlier could let it take the permit first.
    QTRY_VERIFY_WITH_TIMEOUT(!runningReports.payloads.isEmpty(), 60000);
    waiting.start();
    QSet<qint64> groups;
    for (const ProcessInfo &child : ytDlpChildren())
        groups.insert(child.pid);
    // One process, the running job's: the waiting job must not have started yt-dlp. The ids are
    // used below as group ids, which relies on yt-dlp leading a process group of its own.
    QCOMPARE(groups.size(), 1);

    running.requestInterruption();
    waiting.requestInterruption();
    QVERIFY(finish(running, 20000));
    QVERIFY(finish(waiting, 20000));
    // Each ends with one result that says it stopped; the waiting one reported nothing else.
    QVERIFY(runningReports.stoppedOnly());
    QVERIFY(waitingReports.stoppedOnly() && waitingReports.payloads.isEmpty());
    // The running job returned its permit, and the waiting one neither kept nor added one.
    QCOMPARE(one.available(), 1);
    // Searching by group also finds helpers that yt-dlp started, not just yt-dlp itself.
    QVERIFY(processesInGroups(groups).isEmpty());
    // The partial file stays, in the job's working folder.
    QVERIFY(QFile::exists(QDir(m_dir->path())
                              .filePath(FileNaming::workingFolderName(running.url) + QLatin1Char('/')
                                  + running.file_name + QStringLiteral(".mp4.part"))));
}

void TestDownloadJob::stopDuringTheProbeEndsTheWaitingDownload()
{
    // The probe waits for a page that never comes; the download's yt-dlp has started beside it.
    auto download = job(QStringLiteral("/stall"), QStringLiteral("Stalled"), settings());
    JobReports reports(download.get());
    download->start();
    // Two processes for one job, the probe and the download beside it. Stopping before both are up
    // would not test that both are ended.
    QTRY_COMPARE_WITH_TIMEOUT(ytDlpChildren().size(), 2, 60000);
    QSet<qint64> groups;
    // Groups are noted while the processes live, since they could not be looked up after the stop.
    for (const ProcessInfo &child : ytDlpChildren())
        groups.insert(child.pgrp);

    download->requestInterruption();
    QVERIFY(finish(*download, 20000));
    QVERIFY(reports.payloads.isEmpty() && reports.stoppedOnly());
    QVERIFY(processesInGroups(groups).isEmpty());
    // Both processes belonged to one job with one permit, so the count is back at four.
    QCOMPARE(m_semaphore.available(), 4);
}

// Supplies main with a QCoreApplication, so the tests need no display but still have the event
// loop that delivers the threads' signals.
QTEST_GUILESS_MAIN(TestDownloadJob)
#include "test_download_job.moc"
