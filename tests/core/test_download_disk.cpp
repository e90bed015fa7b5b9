// SPDX-License-Identifier: GPL-3.0-or-later
// What a download leaves on disk, with the real yt-dlp and ffmpeg against 127.0.0.1: only finished
// files under the final name (failures and stops after the transfer leave nothing there, and a
// retry completes), titles and directories that reach the file system literally, names that fit,
// and the container and bit rate that the user chose.
#include "core/download/downloaded_files.h"
#include "core/download/file_naming.h"
#include "core/process/ytdlp.h"
#include "download_test_support.h"
#include "fixture_server.h"
#include "stdout_capture.h"
#include "text_test_support.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QtTest>
#include <memory>

namespace {

// What ffprobe reports for a file: "codec_name,codec_type" per stream.
QStringList streams(const QString &path)
{
    // If ffprobe cannot start or runs out of time, the list is empty, so the callers' checks for a
    // stream fail instead of passing by accident. It is looked up on PATH, so call this only while
    // no PathPrefix hides the real program.
    QProcess probe;
    // The csv=p=0 writer leaves out the section name, which makes a line read "h264,video", the
    // form that the expected codecs are written in.
    probe.start(QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
            QStringLiteral("stream=codec_name,codec_type"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    probe.waitForFinished(30000);
    return QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The whole file's bit rate as ffprobe reports it, in bits per second.
double bitRate(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
            QStringLiteral("format=bit_rate"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    probe.waitForFinished(30000);
    // Text that is not a number, or no output, becomes 0, which lies outside the tolerance of a
    // row that checks the bit rate.
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toDouble();
}

QStringList entries(const QString &directory)
{
    // Hidden and system entries are listed too, so a leftover dot-file or working folder breaks an
    // exact comparison. A directory that does not exist gives an empty list.
    QStringList names
        = QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Sorted so that a comparison with a list does not hang on the order the file system gives; an
    // expected list of several names must be sorted the same way.
    names.sort();
    return names;
}

// Puts a directory of stand-in programs first on PATH while it lives.
class PathPrefix
{
public:
    // The change holds for the whole process and is inherited by programs started afterwards.
    // Create it before the job starts and keep it until the job has ended.
    explicit PathPrefix(const QString &directory)
        : m_saved(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(directory) + ':' + m_saved);
    }
    // As a destructor it also runs when a failed QVERIFY returns early, so the next row does not
    // inherit the changed PATH.
    ~PathPrefix() { qputenv("PATH", m_saved); }

private:
    QByteArray m_saved;
};

} // namespace

// One fixture server serves the whole class, while init gives each data row a new temporary
// directory. A test builds settings for a folder in it, runs a job to its end, mostly through run,
// and then compares the reports with what entries finds on disk. Cleanup drops the reports and
// checks that the shared semaphore is whole again, so a job must have ended before its test
// function returns.
class TestDownloadDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void failuresAfterTheTransfer_data();
    void failuresAfterTheTransfer();
    void literalTitlesAndDirectories_data();
    void literalTitlesAndDirectories();
    void longTitlesFit_data();
    void longTitlesFit();
    void emptyNameTakesTheVideoId();
    void containerAndBitRate_data();
    void containerAndBitRate();
    void missingMergerIsNoFinishedDownload();
    void retryResumesThePartialFile();

private:
    // The pairs in extra are setting names and their text values, for example {"audio_only",
    // "true"}.
    SettingsRecord settings(const QString &directory, const QList<QPair<QString, QString>> &extra = {}) const;
    // Runs one job to its end; the job is returned for inspection.
    std::unique_ptr<DownloadThread> run(
        const QString &path, const QString &title, const SettingsRecord &record, JobReports **reports = nullptr);

    // Shared by all rows, so its request log also holds the requests of earlier rows; a test that
    // reads the log must filter it by path.
    std::unique_ptr<FixtureServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Owns the reports of jobs started by run, so the pointer given to the caller stays valid
    // until cleanup. Holding them by unique_ptr keeps their addresses fixed when the vector grows.
    std::vector<std::unique_ptr<JobReports>> m_reports;
    // The count must match the one that cleanup compares with.
    QSemaphore m_semaphore {4};
    LoginState m_login;
};

void TestDownloadDisk::initTestCase()
{
    m_server = std::make_unique<FixtureServer>();
    QVERIFY(m_server->isRunning());
}

void TestDownloadDisk::init()
{
    // Replacing the pointer also deletes the previous row's directory with its contents, so no row
    // sees another's files.
    m_dir = std::make_unique<QTemporaryDir>();
    YtDlp::setProgramOverride(QString());
}

void TestDownloadDisk::cleanup()
{
    m_reports.clear();
    // A job that ends, fails or is stopped without giving its permit back makes the row fail here,
    // even if the checks in the test itself passed.
    QCOMPARE(m_semaphore.available(), 4);
}

SettingsRecord TestDownloadDisk::settings(const QString &directory, const QList<QPair<QString, QString>> &extra) const
{
    return jobSettings(directory, extra);
}

std::unique_ptr<DownloadThread> TestDownloadDisk::run(
    const QString &path, const QString &title, const SettingsRecord &record, JobReports **reports)
{
    // The job is given the addresses of the semaphore and the login state, which are members and
    // so outlive the jobs that the tests hold.
    auto job = std::make_unique<DownloadThread>(m_server->url(path), 0, title, &m_semaphore, &m_login, record);
    // The reports are attached before start, so that nothing the thread sends early is missed.
    m_reports.push_back(std::make_unique<JobReports>(job.get()));
    if (reports)
        *reports = m_reports.back().get();
    job->start();
    // QVERIFY returns without a value and cannot stand in a function that returns the job. A
    // timeout therefore only warns here, and the caller's check of completions is what fails the
    // test.
    if (!finish(*job, 180000))
        qWarning("job did not end");
    return job;
}

void TestDownloadDisk::failuresAfterTheTransfer_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("audioMp3"); // audio-only, converted to mp3
    QTest::addColumn<QByteArray>("ffmpegStandIn"); // what ffmpeg does instead of its work
    QTest::addColumn<bool>("stop"); // stop the job once the stand-in runs
    QTest::addColumn<QString>("extension"); // of the finished file after the retry

    // The stand-in answers yt-dlp's version checks like ffmpeg, so yt-dlp takes it for ffmpeg.
    const QByteArray fails = "echo 'ffmpeg: Conversion failed!' >&2; exit 1";
    // The mark file tells the test that ffmpeg has been started for real work. With exec, sleep
    // takes the place of the shell, so ending that one process leaves no child behind it.
    const QByteArray hangs = "touch \"$VELMORA_TEST_MARK\"; exec sleep 120";
    // The manifest rows reach ffmpeg because separate video and audio have to be joined; the audio
    // row reaches it through the conversion to mp3.
    QTest::newRow("ffmpeg fails during a merge") << "/dash/manifest.mpd" << false << fails << false << "mp4";
    QTest::newRow("ffmpeg fails during an mp3 conversion") << "/audio.m4a" << true << fails << false << "mp3";
    QTest::newRow("stop during a merge") << "/dash/manifest.mpd" << false << hangs << true << "mp4";
}

void TestDownloadDisk::failuresAfterTheTransfer()
{
    QFETCH(QString, path);
    QFETCH(bool, audioMp3);
    QFETCH(QByteArray, ffmpegStandIn);
    QFETCH(bool, stop);
    QFETCH(QString, extension);

    const QString tools = QDir(m_dir->path()).filePath(QStringLiteral("tools"));
    QDir().mkpath(tools);
    const QString mark = QDir(m_dir->path()).filePath(QStringLiteral("ffmpeg-started"));
    // The script reads this variable from its environment, which passes down from the test through
    // yt-dlp, so it has to be set before the job starts.
    qputenv("VELMORA_TEST_MARK", QFile::encodeName(mark));
    // Arguments with -version or -bsfs go to the real ffmpeg; any other call falls through to the
    // row's command. The absolute path matters: a plain "ffmpeg" would find this script again,
    // first on PATH, and loop. Only ffmpeg is replaced, so ffprobe is still found further along
    // PATH.
    QVERIFY(!writeScript(QDir(tools).filePath(QStringLiteral("ffmpeg")),
        QString::fromUtf8("case \"$*\" in *-version*|*-bsfs*) exec /usr/bin/ffmpeg \"$@\";; esac\n" + ffmpegStandIn))
                 .isEmpty());
    const QString downloads = QDir(m_dir->path()).filePath(QStringLiteral("downloads"));
    // The first attempt and the retry use the same record, URL and title, so the retry meets
    // whatever the failed attempt left.
    const SettingsRecord record = audioMp3
        ? settings(downloads, {{"audio_only", "true"}, {"preferred_audio_format", "mp3"}})
        : settings(downloads);
    const QString title = QStringLiteral("After The Transfer");

    {
        // The block ends the changed PATH before the retry, which needs the real ffmpeg.
        PathPrefix standIn(tools);
        // Built here and not through run, because run returns only once the job has ended, too
        // late to stop it.
        auto job = std::make_unique<DownloadThread>(m_server->url(path), 4, title, &m_semaphore, &m_login, record);
        JobReports reports(job.get());
        const QString printed = captureStdout([&] {
            job->start();
            if (stop) {
                // Waiting for the mark puts the stop in the middle of ffmpeg's work. Stopping
                // after a fixed delay could hit the transfer instead and test something else.
                QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(mark), 120000);
                job->requestInterruption();
            }
            QVERIFY(finish(*job, 120000));
        });
        QVERIFY(reports.completions.isEmpty());
        if (stop) {
            QVERIFY(reports.stoppedOnly());
        } else {
            // One failure must give exactly one error report, and its message must carry the words
            // that the script wrote to standard error, so the user learns the cause.
            QCOMPARE(reports.errors().size(), 1);
            QCOMPARE(reports.errors().first().error, QStringLiteral("Download error"));
            QVERIFY2(reports.errors().first().message.contains(QStringLiteral("Conversion failed")),
                qPrintable(reports.errors().first().message));
        }
        // The stem has no extension, since the completeness check is asked about a name and not
        // about one particular container.
        const QString stem = DownloadedFiles::joinPath(downloads, job->file_name);
        // Nothing lies under the final name; the row can be checked again.
        QVERIFY(!DownloadThread::is_download_complete(stem));
        // Comparing by prefix catches the name with any ending, such as an unmerged stream or a
        // half-written mp4. The working folder may stay, as its name is a different one.
        for (const QString &entry : entries(downloads))
            QVERIFY2(!entry.startsWith(job->file_name), qPrintable(entry));
        Q_UNUSED(printed);
    }

    // The real ffmpeg again: the retry completes, and no working file stays.
    JobReports *reports = nullptr;
    auto retry = run(path, title, record, &reports);
    QCOMPARE(reports->completions.size(), 1);
    const QString finished = retry->file_name + QLatin1Char('.') + extension;
    // A list of exactly one name also proves that the working folder is gone after the retry.
    QCOMPARE(entries(downloads), QStringList {finished});
    QVERIFY(DownloadThread::is_download_complete(DownloadedFiles::joinPath(downloads, retry->file_name)));
    // A file of the right name could still be empty or broken; ffprobe must find at least one
    // stream in it.
    QVERIFY(!streams(QDir(downloads).filePath(finished)).isEmpty());
    qunsetenv("VELMORA_TEST_MARK");
}

// The expected names show the rules: spaces become underscores, while characters such as a slash,
// colon, double quote or control character are dropped. What a shell or yt-dlp's output template
// would expand must come through unchanged.
void TestDownloadDisk::literalTitlesAndDirectories_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("folder"); // the download directory's own name
    QTest::addColumn<QString>("name"); // the expected file name, without extension

    const QString plain = QStringLiteral("downloads");
    QTest::newRow("$ variable") << "Price $HOME" << plain << "Price_$HOME";
    // Only the colon goes, so "${USER:-x}" becomes "${USER-x}"; a value from the environment in
    // its place would mean that something expanded the title.
    QTest::newRow("${...} variable") << "${HOME}${USER:-x}" << plain << "${HOME}${USER-x}";
    QTest::newRow("template field") << "%(id)s by %(uploader)s" << plain << "%(id)s_by_%(uploader)s";
    QTest::newRow("per cent") << "100% sure, 50%% off" << plain << "100%_sure,_50%%_off";
    QTest::newRow("tilde first") << "~root" << plain << "~root";
    QTest::newRow("leading dash") << "-rf --exec x" << plain << "-rf_--exec_x";
    QTest::newRow("quotes and braces") << "it's {\"big\"} `x`" << plain << "it's_{big}_`x`";
    QTest::newRow("..$HOME") << "..$HOME" << plain << "..$HOME";
    // Without its slashes "../../x" is the plain name "....x", which cannot lead out of the
    // download directory.
    QTest::newRow("../../x") << "../../x" << plain << "....x";
    QTest::newRow("line break") << "Song\nSecond line" << plain << "SongSecond_line";
    // The escape character, the bracket, the carriage return and the delete character are removed;
    // "2J" stays because it is ordinary text.
    QTest::newRow("terminal escapes") << "Song\x1b[2J\r\x7f" << plain << "Song2J";
    // The NUL is added as a QChar, since a QString made from a C string would end at it and the
    // row would test only "abc".
    QTest::newRow("NUL inside") << QStringLiteral("abc") + QChar(u'\0') + QStringLiteral("def") << plain << "abcdef";
    QTest::newRow("NUL first") << QChar(u'\0') + QStringLiteral("tail") << plain << "tail";
    // The folder name is used as it is, not sanitised like a title, so its spaces and signs must
    // all be found again on disk. The simple title keeps the row about the folder alone.
    QTest::newRow("directory with $ and %") << "Plain"
                                            << "dl $HOME %(id)s 100%"
                                            << "Plain";
    QTest::newRow("directory with ~ and -") << "Plain"
                                            << "-~ ${PWD}"
                                            << "Plain";
}

void TestDownloadDisk::literalTitlesAndDirectories()
{
    QFETCH(QString, title);
    QFETCH(QString, folder);
    QFETCH(QString, name);

    const QString downloads = QDir(m_dir->path()).filePath(folder);
    QDir().mkpath(downloads);
    JobReports *reports = nullptr;
    // With audio only and no conversion chosen, the clip keeps its .mp4 ending, which the expected
    // names below rely on.
    auto job = run(QStringLiteral("/clip.mp4"), title, settings(downloads, {{"audio_only", "true"}}), &reports);
    QVERIFY2(reports->errors().isEmpty(), qPrintable(reports->errors().value(0).message));
    QCOMPARE(reports->completions.size(), 1);

    QCOMPARE(job->file_name, name);
    // Exactly one file, in the chosen directory, under the sanitised name; nothing beside it.
    QCOMPARE(entries(downloads), QStringList {name + QStringLiteral(".mp4")});
    // A folder name that was expanded or cut at a space would have created a second entry beside
    // the chosen folder.
    QCOMPARE(entries(m_dir->path()), QStringList {folder});
    QCOMPARE(reports->results.size(), 1);
    QCOMPARE(reports->results.first().file, QDir(downloads).filePath(name + QStringLiteral(".mp4")));
    // The list's rule finds it: the row reads "Complete".
    const QString listed = FileNaming::fileNames({{title, m_server->url(QStringLiteral("/clip.mp4"))}}).first();
    // The name is worked out anew from title and URL, as for a list; if it differed from the job's
    // own file_name, a finished download would not be recognised.
    QVERIFY(DownloadedFiles().isComplete(DownloadedFiles::joinPath(downloads, listed)));
}

void TestDownloadDisk::longTitlesFit_data()
{
    QTest::addColumn<QString>("title");
    // 60 Hangul syllables decompose (NFKD) into 2 or 3 jamo of 3 bytes each: about 450 bytes.
    QTest::newRow("Korean, 60 characters") << repeated(QStringLiteral("한국어로된아주긴제목입니다"), 5).left(60);
    // These characters take 3 bytes each in UTF-8, so 120 of them make 360 bytes although the
    // title looks short.
    QTest::newRow("Chinese, 120 characters")
        << repeated(QStringLiteral("这是一个非常长的中文标题用于测试"), 8).left(120);
    // A letter of 1 byte with three marks of 2 bytes makes 7 bytes for one visible character, 560
    // for the 80 of them. A cut by bytes or code points could tear a mark off its letter.
    QTest::newRow("combining marks") << repeated(codePoints({'a', 0x301, 0x323, 0x30A}), 80);
    QTest::newRow("Latin, 240 letters") << QString(240, u'x');
}

void TestDownloadDisk::longTitlesFit()
{
    QFETCH(QString, title);
    const QString downloads = QDir(m_dir->path()).filePath(QStringLiteral("downloads"));
    JobReports *reports = nullptr;
    auto job = run(QStringLiteral("/clip.mp4"), title, settings(downloads, {{"audio_only", "true"}}), &reports);
    QVERIFY2(reports->errors().isEmpty(), qPrintable(reports->errors().value(0).message));
    QCOMPARE(reports->completions.size(), 1);

    const QString name = job->file_name;
    QVERIFY(FileNaming::encodedSize(name) <= FileNaming::MAX_NAME_SIZE);
    // The lower bound shows that no more was cut than needed. The largest cluster here is a
    // syllable of three jamo, 9 bytes, so a cut at a cluster boundary wastes at most 8 bytes,
    // within the 12 allowed.
    QVERIFY(FileNaming::encodedSize(name) > FileNaming::MAX_NAME_SIZE - 12);
    // The cut falls between whole characters of the full name.
    const QString whole = DownloadThread::sanitize_filename(title + QStringLiteral(" tail"));
    // The text goes on past the title with the added tail, so the end of the name is tested as a
    // place inside a longer string.
    QVERIFY(whole.startsWith(name));
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, whole);
    // The finder and QString::size both count UTF-16 units, so the length of the name is directly
    // the position of the cut.
    clusters.setPosition(name.size());
    QVERIFY(clusters.isAtBoundary());
    QCOMPARE(entries(downloads), QStringList {name + QStringLiteral(".mp4")});
    QVERIFY(DownloadThread::is_download_complete(DownloadedFiles::joinPath(downloads, name)));
}

void TestDownloadDisk::emptyNameTakesTheVideoId()
{
    const QString downloads = QDir(m_dir->path()).filePath(QStringLiteral("downloads"));
    QDir().mkpath(downloads);
    // A dot-file that would pass for a video stored as ".mp4".
    QFile dotFile(QDir(downloads).filePath(QStringLiteral(".directory")));
    // It has to exist before the checks below: with an empty stem, any dot-file looks like that
    // stem followed by an extension.
    QVERIFY(dotFile.open(QIODevice::WriteOnly));
    dotFile.close();
    const QString url = m_server->url(QStringLiteral("/clip.mp4"));
    const QString id = FileNaming::videoId(url);

    // Neither title leaves a usable character after sanitising, one for its forbidden signs and
    // one for its emoji, so both must fall back to the id.
    const struct
    {
        QString title;
    } rows[] = {{QStringLiteral("???")}, {codePoints({0x1F600, 0x1F389, 0x1F680})}};
    for (const auto &row : rows) {
        QCOMPARE(FileNaming::fileName(row.title, url), id);
        const QString listed = DownloadedFiles::joinPath(downloads, FileNaming::fileNames({{row.title, url}}).first());
        // Nothing has been downloaded yet, so "complete" here could only come from the dot-file.
        QVERIFY(!DownloadedFiles().isComplete(listed));
    }
    JobReports *reports = nullptr;
    auto job = run(
        QStringLiteral("/clip.mp4"), QStringLiteral("???"), settings(downloads, {{"audio_only", "true"}}), &reports);
    QCOMPARE(reports->completions.size(), 1);
    QStringList expected {QStringLiteral(".directory"), id + QStringLiteral(".mp4")};
    // entries returns sorted names, and where the id sorts against ".directory" is not fixed here,
    // so the expected list is sorted too.
    expected.sort();
    QCOMPARE(entries(downloads), expected);
    QVERIFY(DownloadedFiles().isComplete(DownloadedFiles::joinPath(downloads, id)));
}

void TestDownloadDisk::containerAndBitRate_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<SettingsRecord>("record");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("codecs"); // expected among the streams
    QTest::addColumn<double>("bitRate"); // expected bit rate of the whole file (0: not checked)
    QTest::addColumn<bool>("noted"); // the row's tool tip tells that the container was not had

    // The data function runs before init has made the row's directory, so containerAndBitRate sets
    // download_directory itself.
    const QString dir = QStringLiteral("DOWNLOADS");
    // The same manifest is used twice: choosing mp4 must pick the AAC track, and the next row,
    // with no container chosen, gets Opus in an mkv.
    QTest::newRow("mp4 with Opus and AAC offered")
        << "/dash_opus/manifest.mpd" << settings(dir, {{"preferred_video_format", "mp4"}}) << "mp4"
        << QStringList {"h264,video", "aac,audio"} << 0.0 << false;
    QTest::newRow("Any container takes the best audio") << "/dash_opus/manifest.mpd" << settings(dir) << "mkv"
                                                        << QStringList {"h264,video", "opus,audio"} << 0.0 << false;
    QTest::newRow("mkv chosen") << "/dash/manifest.mpd" << settings(dir, {{"preferred_video_format", "mkv"}}) << "mkv"
                                << QStringList {"h264,video", "aac,audio"} << 0.0 << false;
    // The only file offered is an mp4. The job must still succeed, keep that container and leave a
    // note in its result.
    QTest::newRow("webm chosen, none offered: kept, and said")
        << "/clip.mp4"
        << settings(dir, {{"preferred_video_format", "webm"}, {"preferred_video_quality", "Best available"}}) << "mp4"
        << QStringList {"h264,video"} << 0.0 << true;
    QTest::newRow("mp3 at 128 kbps") << "/audio.m4a"
                                     << settings(dir,
                                            {{"audio_only", "true"}, {"preferred_audio_format", "mp3"},
                                                {"preferred_audio_quality", "128 kbps"}})
                                     << "mp3" << QStringList {"mp3,audio"} << 128000.0 << false;
    QTest::newRow("mp3 at 64 kbps") << "/audio.m4a"
                                    << settings(dir,
                                           {{"audio_only", "true"}, {"preferred_audio_format", "mp3"},
                                               {"preferred_audio_quality", "64 kbps"}})
                                    << "mp3" << QStringList {"mp3,audio"} << 64000.0 << false;
}

void TestDownloadDisk::containerAndBitRate()
{
    QFETCH(QString, path);
    QFETCH(SettingsRecord, record);
    QFETCH(QString, extension);
    QFETCH(QStringList, codecs);
    QFETCH(double, bitRate);
    QFETCH(bool, noted);

    const QString downloads = QDir(m_dir->path()).filePath(QStringLiteral("downloads"));
    // Replaces the directory from the data table with this row's own, before the job takes the
    // record.
    record.setText(QStringLiteral("download_directory"), downloads);
    JobReports *reports = nullptr;
    auto job = run(path, QStringLiteral("Chosen Container"), record, &reports);
    QVERIFY2(reports->errors().isEmpty(), qPrintable(reports->errors().value(0).message));
    QCOMPARE(reports->completions.size(), 1);
    const QString file = QDir(downloads).filePath(job->file_name + QLatin1Char('.') + extension);
    QCOMPARE(entries(downloads), QStringList {QFileInfo(file).fileName()});
    QCOMPARE(reports->results.size(), 1);
    QCOMPARE(reports->results.first().file, file);
    // Checked both ways: a note must be there when the container could not be had, and must be
    // absent when the wish was met.
    QCOMPARE(!reports->results.first().note.isEmpty(), noted);
    const QStringList found = streams(file);
    for (const QString &codec : std::as_const(codecs))
        QVERIFY2(found.contains(codec), qPrintable(found.join(QLatin1Char('|'))));
    if (bitRate > 0) {
        // The leading :: is needed because the fetched local variable bitRate hides the function
        // of that name.
        const double measured = ::bitRate(file);
        // Ten per cent leaves room for container overhead: 128 kbps accepts rates between 115200
        // and 140800, so a file made at 64 kbps cannot pass for it.
        QVERIFY2(qAbs(measured - bitRate) < bitRate * 0.1, qPrintable(QString::number(measured)));
    }
}

void TestDownloadDisk::missingMergerIsNoFinishedDownload()
{
    // An ffmpeg that yt-dlp does not recognise: yt-dlp then keeps the two streams unmerged and
    // still exits with success.
    const QString tools = QDir(m_dir->path()).filePath(QStringLiteral("tools"));
    QDir().mkpath(tools);
    // Unlike the script in failuresAfterTheTransfer, this one also fails the version check, so
    // yt-dlp does not accept it as ffmpeg. ffprobe is replaced as well, so that neither tool is
    // usable.
    QVERIFY(!writeScript(QDir(tools).filePath(QStringLiteral("ffmpeg")), QStringLiteral("exit 127")).isEmpty());
    QVERIFY(!writeScript(QDir(tools).filePath(QStringLiteral("ffprobe")), QStringLiteral("exit 127")).isEmpty());
    const QString downloads = QDir(m_dir->path()).filePath(QStringLiteral("downloads"));
    JobReports *reports = nullptr;
    // Declared outside the block because the job's name and URL are still needed after PATH has
    // been restored.
    std::unique_ptr<DownloadThread> job;
    {
        PathPrefix standIn(tools);
        captureStdout([&] {
            job = run(QStringLiteral("/dash/manifest.mpd"), QStringLiteral("No Merger"), settings(downloads), &reports);
        });
    }
    // An exit code of success is not enough for a completion: the job must notice that no merged
    // file came out and report one error that names ffmpeg.
    QVERIFY(reports->completions.isEmpty());
    QCOMPARE(reports->errors().size(), 1);
    QVERIFY2(reports->errors().first().message.contains(QStringLiteral("ffmpeg")),
        qPrintable(reports->errors().first().message));
    QVERIFY(!DownloadThread::is_download_complete(DownloadedFiles::joinPath(downloads, job->file_name)));
    // The streams wait in the working folder for a retry.
    const QStringList left = entries(downloads);
    QCOMPARE(left, QStringList {FileNaming::workingFolderName(job->url)});
    // yt-dlp puts the format id into the names of unmerged streams, as in "name.f1.mp4", so the
    // pattern must find two files, the video and the audio.
    QCOMPARE(
        QDir(QDir(downloads).filePath(left.first())).entryList({job->file_name + QStringLiteral(".f*")}).size(), 2);
}

void TestDownloadDisk::retryResumesThePartialFile()
{
    const QString downloads = QDir(m_dir->path()).filePath(QStringLiteral("downloads"));
    const QString path = QStringLiteral("/slow/400000/big.mp4");
    const SettingsRecord record = settings(downloads, {{"audio_only", "true"}});
    {
        DownloadThread job(m_server->url(path), 0, QStringLiteral("Resumed"), &m_semaphore, &m_login, record);
        JobReports reports(&job);
        job.start();
        // Several progress reports mean that part of the file has arrived, so the stop leaves
        // something to resume.
        QTRY_VERIFY_WITH_TIMEOUT(reports.payloads.size() >= 3, 60000);
        job.requestInterruption();
        // The first job must be over before the retry starts, since both would work on the same
        // partial file.
        QVERIFY(finish(job, 30000));
        QVERIFY(reports.stoppedOnly());
    }
    JobReports *reports = nullptr;
    auto retry = run(path, QStringLiteral("Resumed"), record, &reports);
    QCOMPARE(reports->completions.size(), 1);
    // Collects the Range header of the requests for this path from both attempts; a request
    // without one adds an empty string.
    QStringList ranges;
    for (const QJsonObject &request : m_server->requests()) {
        if (request.value(QStringLiteral("path")).toString() == path)
            ranges << request.value(QStringLiteral("headers")).toObject().value(QStringLiteral("Range")).toString();
    }
    // "bytes=0-" asks for the whole file and does not count. A start such as "bytes=65536-" proves
    // that the retry went on from the bytes it had.
    QVERIFY2(std::any_of(ranges.cbegin(), ranges.cend(),
                 [](const QString &range) {
                     return range.startsWith(QStringLiteral("bytes=")) && range != QLatin1String("bytes=0-");
                 }),
        qPrintable(ranges.join(QLatin1Char('|'))));
    QCOMPARE(entries(downloads), QStringList {retry->file_name + QStringLiteral(".mp4")});
    // Equal size with the served file shows that joining the two parts neither lost nor repeated
    // bytes.
    QCOMPARE(QFileInfo(QDir(downloads).filePath(retry->file_name + QStringLiteral(".mp4"))).size(),
        QFileInfo(QStringLiteral(VELMORA_TEST_MEDIA "/big.mp4")).size());
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestDownloadDisk)
#include "test_download_disk.moc"
