// SPDX-License-Identifier: GPL-3.0-or-later
// Updating yt-dlp and installing deno from a stand-in release served on 127.0.0.1: what is
// installed, what every failure leaves behind, waiting for downloads, rollback, and the notice
// and About in the main window.
#include "core/download/download_queue.h"
#include "core/download/progress_payload.h"
#include "core/engine/engine_install.h"
#include "core/engine/engine_js_runtime.h"
#include "core/engine/engine_locator.h"
#include "core/engine/engine_status.h"
#include "core/engine/engine_update_controller.h"
#include "core/engine/engine_update_job.h"
#include "core/process/ytdlp.h"
#include "download_thread.h"
#include "fixture_server.h"
#include "gui/list_view.h"
#include "gui/notice_bar.h"
#include "mainwindow.h"
#include "settings_manager.h"
#include "window_fixture.h"
#include "youtube_login_dialog.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QNetworkCookie>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that cannot be opened reads as empty, the same as an empty file. Comparisons are
// therefore made against contents known to have bytes in them.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An executable shell script that answers --version with version (or a script that cannot start).
QString writeProgram(const QString &path, const QString &version)
{
    // init() removes the whole data folder, so the parent folder often does not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // Without a version the script names an interpreter that does not exist, so the system refuses
    // to start it. That is a different failure from a program that starts and exits with an error.
    file.write(version.isEmpty() ? QByteArray("#!/nonexistent/interpreter\n")
                                 : QStringLiteral("#!/bin/sh\necho '%1'\n").arg(version).toUtf8());
    // Closed before it can be run, because Linux refuses to execute a file that is still open for
    // writing.
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Lists hidden files too, since the temporary files of an update begin with a dot and would
// otherwise go unnoticed. The list is sorted by name, which lets tests compare it with a fixed
// list; a missing folder gives an empty one.
QStringList dataFolderFiles()
{
    return QDir(EngineLocator::dataDirectory()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A line of /proc/self/status in KiB ("VmHWM", "VmRSS"); -1 where there is none.
qint64 statusKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The colon is part of the match, so a longer field name with the same beginning is not taken.
    // A line such as "VmRSS:    12345 kB" is cut after the colon, trimmed and split at the space,
    // which gives 12345.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts a new peak of the resident memory (Linux): VmHWM is set back to VmRSS.
bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // False where the file does not exist or may not be written; the caller then leaves out the
    // memory measurement.
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace

// Runs updates against releases that one local server offers under different case names, and
// judges them by the result and by the exact files left in the data folder. That folder and the
// remembered engine state are wiped around every test, so each one places the copies it needs.
// Most tests run the job directly through update() or perform(), which return when it is done; the
// later ones go through the controller or the main window and wait for their signals or texts.
class EngineUpdateTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void installsTheStandInAndKeepsThePrevious();
    void failuresChangeNothing_data();
    void failuresChangeNothing();
    void installsDenoFromItsZip();
    void rollsBackACopyThatDoesNotStart();
    void noRollbackForOneFailureOrASlowAnswer_data();
    void noRollbackForOneFailureOrASlowAnswer();
    void previousKeptWhenTheInstalledCopyFails();
    void leftoversOfACrashAreRemovedAtStart();
    void olderReleasesAreRefused_data();
    void olderReleasesAreRefused();
    void environmentCannotReplaceTheReleaseKey();
    void denoOnlyFromItsReleaseHost();
    void oversizedDownloadsAreRefusedInLittleMemory_data();
    void oversizedDownloadsAreRefusedInLittleMemory();
    void updateWaitsForARunningDownload();
    void noticeForThisMachinesYtDlpNeverBlocksFetching();
    void updateFromTheNoticeThenListAndDownloadWithIt();
    void failureGuidanceInTheRowAndOncePerBatch();

private:
    QString base(const QString &release) const;
    EngineUpdateResult update(const QString &release);
    EngineUpdateRequest denoRequest(const QString &release) const;

    std::unique_ptr<QTemporaryDir> m_release;
    std::unique_ptr<FixtureProcess> m_server;
    QString m_version;
};

void EngineUpdateTest::initTestCase()
{
    m_release = std::make_unique<QTemporaryDir>();
    // The server starts before there is anything to serve, because its port has to be known when
    // the release is made: the addresses written into the release contain it.
    m_server = std::make_unique<FixtureProcess>(QStringLiteral("python3"),
        QStringList {fixturePath(QStringLiteral("media_server.py")), QStringLiteral("--media"), m_release->path(),
            QStringLiteral("--idle"), QStringLiteral("600")});
    QVERIFY(m_server->port() > 0);
    // A version that reads as a current release.
    m_version = QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"));
    QProcess make;
    // Passes the script's output through to the test log, where a failure to build the release can
    // be read.
    make.setProcessChannelMode(QProcess::ForwardedChannels);
    make.start(QStringLiteral("python3"),
        {fixturePath(QStringLiteral("make_release.py")), m_release->path(), QStringLiteral("--url"),
            QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()), QStringLiteral("--version"), m_version});
    // Allows five minutes. A script that could not be started at all fails here too, before its
    // exit code is looked at.
    QVERIFY(make.waitForFinished(300000));
    QCOMPARE(make.exitCode(), 0);
    // The throw-away key that signed the stand-in's checksums stands in for yt-dlp's key.
    EngineUpdateRequest::setReleaseKeyringForTests(m_release->filePath(QStringLiteral("keyring.gpg")));
}

// Removes the installed copies and the remembered state, so that a test starts without an own
// yt-dlp. It is done here as well as in cleanup(), because an earlier run may have left files
// before the first test.
void EngineUpdateTest::init()
{
    QDir(EngineLocator::dataDirectory()).removeRecursively();
    EngineStatus::forget();
}

void EngineUpdateTest::cleanup()
{
    QDir(EngineLocator::dataDirectory()).removeRecursively();
    EngineStatus::forget();
    // The settings and the environment belong to the whole process; left as they are, they would
    // point later tests to this release and this log.
    SettingsManager::instance().get_settings().setText(QStringLiteral("ytdlp_release_base"), QString());
    qunsetenv("VELMORA_STANDIN_LOG");
}

QString EngineUpdateTest::base(const QString &release) const
{
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server->port()).arg(release);
}

// Takes the normal deno request and replaces only the address, so that every other rule of that
// request stays in force in the tests.
EngineUpdateRequest EngineUpdateTest::denoRequest(const QString &release) const
{
    EngineUpdateRequest request = EngineUpdateRequest::forDeno();
    request.releaseBase = base(release);
    return request;
}

// Runs the whole update in the calling thread and returns its result. The address goes into a
// local settings record, so the settings of the process are not touched.
EngineUpdateResult EngineUpdateTest::update(const QString &release)
{
    SettingsRecord settings;
    settings.setText(QStringLiteral("ytdlp_release_base"), base(release));
    EngineUpdateJob job(EngineUpdateRequest::forYtDlp(settings));
    return job.perform();
}

void EngineUpdateTest::installsTheStandInAndKeepsThePrevious()
{
    const QString own = EngineLocator::ownCopyPath();
    // writeProgram() returns the path it wrote, so the script's bytes are read back at once and
    // kept for comparison after the update has moved the file.
    const QByteArray old = contents(writeProgram(own, QStringLiteral("2023.03.04")));

    const EngineUpdateResult result = update(QStringLiteral("good"));
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.version, m_version);
    QCOMPARE(contents(own), contents(m_release->filePath(QStringLiteral("files/yt-dlp"))));
    QCOMPARE(contents(ProgramInstaller::previousPath(own)), old);
    // The exact list also shows that no temporary file and no checksum list was left behind.
    QCOMPARE(dataFolderFiles(), QStringList({"yt-dlp", "yt-dlp.previous"}));

    // The probe runs the installed program for its version, so this also shows that the new copy
    // starts from its final place.
    const EngineState state = EngineStatus::probe();
    QCOMPARE(state.program.path, own);
    QVERIFY(state.program.ownCopy);
    QCOMPARE(state.versionText.value_or(QString()), m_version);
    QCOMPARE(YtDlp::program(), own);

    // "Use previous yt-dlp" puts the old one back, once.
    QVERIFY(ProgramInstaller::rollback(own));
    QCOMPARE(contents(own), old);
    QVERIFY(!ProgramInstaller::rollback(own));
    // Going back was the user's choice; the newer release installs again afterwards.
    const EngineUpdateResult again = update(QStringLiteral("good"));
    QVERIFY2(again.ok, qPrintable(again.message));
    // The second update replaced the copy that had been put back, so that same old program is the
    // previous one again.
    QCOMPARE(contents(ProgramInstaller::previousPath(own)), old);
}

// Each row names a release case and a piece of the message it must produce. Together they cover
// the checksum, the digest, the signature, the transfer, the start of the new program and the
// addresses that are accepted.
void EngineUpdateTest::failuresChangeNothing_data()
{
    QTest::addColumn<QString>("release"); // a case of make_release.py, or a full base address
    QTest::addColumn<QString>("reason");
    QTest::newRow("wrong checksum") << "badsum"
                                    << "does not match the signed checksum list";
    QTest::newRow("wrong API digest") << "baddigest"
                                      << "does not match the release information";
    QTest::newRow("bad signature") << "badsig"
                                   << "signature of the checksum list does not match the release key";
    QTest::newRow("truncated download") << "truncated"
                                        << "/cut/100000/files/yt-dlp";
    QTest::newRow("program answers 500") << "error500"
                                         << "answered 500";
    QTest::newRow("program answers 404") << "asset404"
                                         << "answered 404";
    QTest::newRow("release answers 404") << "nosuchrelease"
                                         << "answered 404";
    // This value and the others with a colon are whole addresses and are used as they stand; plain
    // names become a path on the local server.
    QTest::newRow("connection refused") << "http://127.0.0.1:1/x"
                                        << "refused";
    QTest::newRow("program does not start") << "broken"
                                            << "the new program does not start";
    QTest::newRow("release over http elsewhere") << "http://example.invalid/x"
                                                 << "http://example.invalid/x/releases/latest is not an https address";
    QTest::newRow("release from a file") << "file:///tmp/x"
                                         << "is not an https address";
    QTest::newRow("program from a file") << "fileasset"
                                         << "is not an https address";
    // Here the first address is acceptable and only the redirect leads to plain http, so each step
    // of a redirect has to be checked, not just the address at the start.
    QTest::newRow("program redirected to http elsewhere")
        << "redirectasset"
        << "redirects to http://example.invalid/yt-dlp, which is refused";
}

// Every case must leave the old program as it was and say so. The message has a fixed beginning
// and end, and the reason stands between them.
void EngineUpdateTest::failuresChangeNothing()
{
    QFETCH(QString, release);
    QFETCH(QString, reason);
    const QString own = EngineLocator::ownCopyPath();
    const QByteArray old = contents(writeProgram(own, QStringLiteral("2023.03.04")));

    SettingsRecord settings;
    // No case name contains a colon and every full address does, so the colon tells them apart.
    settings.setText(
        QStringLiteral("ytdlp_release_base"), release.contains(QLatin1Char(':')) ? release : base(release));
    EngineUpdateJob job(EngineUpdateRequest::forYtDlp(settings));
    const EngineUpdateResult result = job.perform();

    QVERIFY(!result.ok);
    QVERIFY2(result.message.startsWith(QStringLiteral("yt-dlp was not installed: ")), qPrintable(result.message));
    QVERIFY2(result.message.contains(reason), qPrintable(result.message));
    QVERIFY(result.message.endsWith(QStringLiteral("Nothing was changed.")));
    // Byte for byte the old program, and no temporary or previous file.
    QCOMPARE(contents(own), old);
    QCOMPARE(dataFolderFiles(), QStringList({"yt-dlp"}));
}

void EngineUpdateTest::installsDenoFromItsZip()
{
    EngineUpdateJob job(denoRequest(QStringLiteral("deno")));
    const EngineUpdateResult result = job.perform();
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(result.version, QStringLiteral("2.9.0"));
    const QString deno = QDir(EngineLocator::dataDirectory()).filePath(QStringLiteral("deno"));
    // Searches only the data folder, so a deno installed elsewhere on the machine cannot make this
    // pass.
    const std::optional<JsRuntime> runtime = JsRuntimeFinder::find({EngineLocator::dataDirectory()}, false);
    QVERIFY(runtime);
    QCOMPARE(*runtime, (JsRuntime {QStringLiteral("deno"), deno, QStringLiteral("2.9.0")}));
    // Only the unpacked program stays; the archive it came in must be gone.
    QCOMPARE(dataFolderFiles(), QStringList({"deno"}));

    // A release whose archive is not what its digest says installs nothing.
    QDir(EngineLocator::dataDirectory()).removeRecursively();
    EngineUpdateJob wrong(denoRequest(QStringLiteral("denobaddigest")));
    const EngineUpdateResult refused = wrong.perform();
    QVERIFY(!refused.ok);
    QVERIFY2(refused.message.contains(QStringLiteral("does not match the release information")),
        qPrintable(refused.message));
    QVERIFY(dataFolderFiles().isEmpty());
}

// Places a working previous copy beside an installed one that cannot start, and lets the probe
// sort it out: the previous copy takes over the normal path and the failing one is renamed.
void EngineUpdateTest::rollsBackACopyThatDoesNotStart()
{
    const QString own = EngineLocator::ownCopyPath();
    const QByteArray working
        = contents(writeProgram(ProgramInstaller::previousPath(own), QStringLiteral("2026.11.30")));
    const QByteArray failing = contents(writeProgram(own, QString()));

    const EngineState state = EngineStatus::probe();
    QVERIFY(state.rolledBack);
    QCOMPARE(state.program.path, own);
    QCOMPARE(state.versionText.value_or(QString()), QStringLiteral("2026.11.30"));
    QCOMPARE(contents(own), working);
    // The previous copy has moved to the normal path, so a second rollback has nothing left to
    // use.
    QVERIFY(!ProgramInstaller::hasPrevious(own));
    // The copy that did not start is kept aside, never deleted.
    QVERIFY(state.failedCopy.startsWith(own + QStringLiteral(".failed-")));
    QCOMPARE(contents(state.failedCopy), failing);
    QCOMPARE(dataFolderFiles(), QStringList({"yt-dlp", QFileInfo(state.failedCopy).fileName()}));

    // Without a previous copy there is nothing to roll back to: the state says it does not start.
    writeProgram(own, QString());
    const EngineState broken = EngineStatus::probe();
    QVERIFY(!broken.rolledBack);
    QVERIFY(!broken.versionText);
    QVERIFY(engineNoticeFor(broken, QDate::currentDate())->offerUpdate);

    // The window's notice names the kept copy.
    writeProgram(ProgramInstaller::previousPath(own), QStringLiteral("2026.11.30"));
    QTemporaryDir downloads;
    auto window = openMainWindow(downloads.path());
    window->start_engine_check();
    NoticeBar *notice = noticeBar(*window);
    QTRY_VERIFY_WITH_TIMEOUT(notice->text().contains(QStringLiteral("previous copy is back in use")), 60000);
    const QStringList kept
        = QDir(EngineLocator::dataDirectory()).entryList({QStringLiteral("yt-dlp.failed-*")}, QDir::Files, QDir::Name);
    QCOMPARE(kept.size(), 2);
    QVERIFY2(
        notice->text().contains(QStringLiteral("The copy that did not start is kept as ")), qPrintable(notice->text()));
    // The kept copies are told apart by their suffix, and the test does not rely on which of the
    // two sorts last, so either path is accepted.
    QVERIFY2(notice->text().contains(QDir(EngineLocator::dataDirectory()).filePath(kept.last()))
            || notice->text().contains(QDir(EngineLocator::dataDirectory()).filePath(kept.first())),
        qPrintable(notice->text()));
}

// One script fails on its first run and answers on the second, the other sleeps for ten minutes.
// The first needs a second attempt before a copy is given up; the second shows that a slow answer
// is not taken for a failure to start.
void EngineUpdateTest::noRollbackForOneFailureOrASlowAnswer_data()
{
    QTest::addColumn<QString>("script"); // MARK stands for a file that the first run creates
    QTest::addColumn<bool>("timedOut");
    QTest::newRow("fails once, then answers")
        << "#!/bin/sh\nif [ -e MARK ]; then echo 2026.12.01; else : > MARK; exit 1; fi\n"
        << false;
    QTest::newRow("too slow to answer") << "#!/bin/sh\nsleep 600\n" << true;
}

void EngineUpdateTest::noRollbackForOneFailureOrASlowAnswer()
{
    QFETCH(QString, script);
    QFETCH(bool, timedOut);
    QTemporaryDir work;
    // The marker lies in a temporary folder made for this row, so the script's first run finds no
    // marker.
    script.replace(QStringLiteral("MARK"), work.filePath(QStringLiteral("ran")));
    const QString own = EngineLocator::ownCopyPath();
    const QByteArray previous
        = contents(writeProgram(ProgramInstaller::previousPath(own), QStringLiteral("2026.11.30")));
    QFile file(own);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(script.toUtf8());
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const EngineState state = EngineStatus::probe();
    QVERIFY(!state.rolledBack);
    QCOMPARE(state.answerTimedOut, timedOut);
    // The version is missing exactly when the answer timed out; the script that failed once still
    // delivers it on the second attempt.
    QCOMPARE(state.versionText.has_value(), !timedOut);
    // Both copies must have kept their places and their bytes, which rules out a rollback that was
    // done and then undone wrongly.
    QCOMPARE(contents(own), script.toUtf8());
    QCOMPARE(contents(ProgramInstaller::previousPath(own)), previous);
    QCOMPARE(dataFolderFiles(), QStringList({"yt-dlp", "yt-dlp.previous"}));
}

// Covers the hardest moment to undo. Installing moves the 2023 copy to the previous place, where
// the 2022 copy is; when the new program then fails in its final place, both have to come back,
// not only the installed one.
void EngineUpdateTest::previousKeptWhenTheInstalledCopyFails()
{
    const QString own = EngineLocator::ownCopyPath();
    const QByteArray current = contents(writeProgram(own, QStringLiteral("2023.03.04")));
    const QByteArray previous
        = contents(writeProgram(ProgramInstaller::previousPath(own), QStringLiteral("2022.01.01")));

    // The new program answers under its temporary name only, so it fails once in place.
    const EngineUpdateResult result = update(QStringLiteral("failsinstalled"));
    QVERIFY(!result.ok);
    QVERIFY2(result.message.contains(QStringLiteral("did not start once installed")), qPrintable(result.message));
    QCOMPARE(contents(own), current);
    QCOMPARE(contents(ProgramInstaller::previousPath(own)), previous);
    QCOMPARE(dataFolderFiles(), QStringList({"yt-dlp", "yt-dlp.previous"}));
}

// Checks which names the clean-up takes: a leading dot, then .new- or .old- and a suffix of
// lower-case letters and digits. Everything else in the folder has to stay.
void EngineUpdateTest::leftoversOfACrashAreRemovedAtStart()
{
    const QString data = EngineLocator::dataDirectory();
    const QString own = writeProgram(EngineLocator::ownCopyPath(), QStringLiteral("2026.12.01"));
    const QStringList leftovers {
        ".yt-dlp.new-3k2j9x0a1b", ".deno.new-z9", ".yt-dlp.old-1x", ".deno-x86_64-unknown-linux-gnu.zip.new-k2"};
    // Each name misses the pattern by one detail, such as no leading dot, an empty suffix,
    // upper-case letters or "newer" instead of "new". The copies kept as failed or previous must
    // survive as well.
    const QStringList others {"yt-dlp.new-abc", ".yt-dlp.new-", ".yt-dlp.new-ABC", "notes.txt",
        "yt-dlp.failed-20261216-101010", ".yt-dlp.newer-abc", "yt-dlp.previous"};
    const auto place = [&data](const QStringList &names) {
        for (const QString &name : names) {
            QFile file(QDir(data).filePath(name));
            if (file.open(QIODevice::WriteOnly))
                file.write("x");
        }
    };
    place(leftovers);
    place(others);

    // While an update works in the folder, its files are its own.
    {
        // Holds the lock that an update holds while it works. A probe in the meantime must leave
        // the temporary files alone; the lock ends with this block, and the next probe removes
        // them.
        InstallLock updating(data);
        QVERIFY(updating.tryLock());
        EngineStatus::probe();
        for (const QString &name : leftovers)
            QVERIFY2(QFile::exists(QDir(data).filePath(name)), qPrintable(name));
    }

    const EngineState state = EngineStatus::probe();
    QCOMPARE(state.program.path, own);
    for (const QString &name : leftovers)
        QVERIFY2(!QFile::exists(QDir(data).filePath(name)), qPrintable(name));
    // The expected list is sorted because dataFolderFiles() returns names in order.
    QStringList kept = others + QStringList {"yt-dlp"};
    kept.sort();
    QCOMPARE(dataFolderFiles(), kept);
}

void EngineUpdateTest::olderReleasesAreRefused_data()
{
    // The release offered is m_version (today's date, no build number).
    QTest::addColumn<int>("installedDays"); // the installed copy's date, in days from today
    QTest::addColumn<QString>("installedSuffix");
    QTest::addColumn<bool>("installs");
    QTest::newRow("a later build of the same day") << 0 << ".1" << false;
    QTest::newRow("a nightly of the same day") << 0 << ".232744" << false;
    QTest::newRow("the next day") << 1 << "" << false;
    QTest::newRow("next year") << 365 << "" << false;
    // An equal version is not older, so installing the same release again is allowed.
    QTest::newRow("the same release") << 0 << "" << true;
    QTest::newRow("a build of the day before") << -1 << ".10" << true;
}

void EngineUpdateTest::olderReleasesAreRefused()
{
    QFETCH(int, installedDays);
    QFETCH(QString, installedSuffix);
    QFETCH(bool, installs);
    const QString installed
        = QDate::currentDate().addDays(installedDays).toString(QStringLiteral("yyyy.MM.dd")) + installedSuffix;
    const QString own = EngineLocator::ownCopyPath();
    const QByteArray old = contents(writeProgram(own, installed));

    const EngineUpdateResult result = update(QStringLiteral("good"));
    QCOMPARE(result.ok, installs);
    // An accepted release leaves the old copy in the previous place. A refused one must name both
    // versions in its message and leave the folder with the installed copy alone.
    if (installs) {
        QCOMPARE(contents(ProgramInstaller::previousPath(own)), old);
        return;
    }
    QVERIFY2(result.message.contains(
                 QStringLiteral("the release %1 is older than the installed yt-dlp %2").arg(m_version, installed)),
        qPrintable(result.message));
    QCOMPARE(contents(own), old);
    QCOMPARE(dataFolderFiles(), QStringList({"yt-dlp"}));
}

void EngineUpdateTest::environmentCannotReplaceTheReleaseKey()
{
    // The variable that once named a test key is no way in: only a test's own call replaces it.
    EngineUpdateRequest::setReleaseKeyringForTests(QString());
    // A failing QVERIFY or QCOMPARE returns from the function at once. The guard still removes the
    // variable and sets the test key again, without which the later updates would be refused.
    const auto restore = qScopeGuard([this] {
        qunsetenv("VELMORA_TEST_RELEASE_KEYRING");
        EngineUpdateRequest::setReleaseKeyringForTests(m_release->filePath(QStringLiteral("keyring.gpg")));
    });
    qputenv("VELMORA_TEST_RELEASE_KEYRING", m_release->filePath(QStringLiteral("keyring.gpg")).toLocal8Bit());
    SettingsRecord settings;
    settings.setText(QStringLiteral("ytdlp_release_base"), base(QStringLiteral("good")));
    const EngineUpdateRequest request = EngineUpdateRequest::forYtDlp(settings);
    // The path has to name the key built into the program as a resource, although the variable is
    // set at this moment.
    QCOMPARE(request.keyringPath, QStringLiteral(":/keys/yt-dlp-release-signing-key.gpg"));

    const QString own = EngineLocator::ownCopyPath();
    const QByteArray old = contents(writeProgram(own, QStringLiteral("2023.03.04")));
    EngineUpdateJob job(request);
    // The local release is signed with the test key, so checked against the built-in key its
    // signature cannot match and the update has to stop.
    const EngineUpdateResult result = job.perform();
    QVERIFY(!result.ok);
    QVERIFY2(result.message.contains(QStringLiteral("does not match the release key")), qPrintable(result.message));
    QCOMPARE(contents(own), old);
}

void EngineUpdateTest::denoOnlyFromItsReleaseHost()
{
    QCOMPARE(EngineUpdateRequest::forDeno().releaseBase, QStringLiteral("https://api.github.com/repos/denoland/deno"));
    EngineUpdateRequest request = EngineUpdateRequest::forDeno();
    // The address uses https, so the refusal is about the host and not about the scheme.
    request.releaseBase = QStringLiteral("https://mirror.example.invalid/repos/denoland/deno");
    EngineUpdateJob job(request);
    const EngineUpdateResult result = job.perform();
    QVERIFY(!result.ok);
    QVERIFY2(result.message.contains(QStringLiteral("deno's release information is read from api.github.com only")),
        qPrintable(result.message));
    QVERIFY(dataFolderFiles().isEmpty());
}

// The first three rows are too large as a download, the last two only once unpacked. For deno the
// limit is 314572800 bytes, or 300 MiB, and the archive unpacks to 310 times 1048576, or 325058560
// bytes.
void EngineUpdateTest::oversizedDownloadsAreRefusedInLittleMemory_data()
{
    QTest::addColumn<QString>("release");
    QTest::addColumn<bool>("deno");
    QTest::addColumn<QString>("reason");
    QTest::newRow("program of 600 MB, length not announced") << "flood" << false << "is larger than expected";
    QTest::newRow("program of 600 MB, length announced") << "bigprogram" << false << "is larger than expected";
    QTest::newRow("deno archive of 400 MB") << "denoflood" << true << "is larger than expected";
    QTest::newRow("deno of 310 MiB in a 0.3 MB zip")
        << "denobomb" << true << "deno unpacks to 325058560 bytes, more than the 314572800 allowed";
    // The recorded size is too small here, so a check of that number alone would let the file
    // through; the bytes have to be counted while unpacking.
    QTest::newRow("the same, its size understated") << "denobomblie" << true << "more than its recorded size";
}

void EngineUpdateTest::oversizedDownloadsAreRefusedInLittleMemory()
{
    QFETCH(QString, release);
    QFETCH(bool, deno);
    QFETCH(QString, reason);
    const QString own = EngineLocator::ownCopyPath();
    const QByteArray old = contents(writeProgram(own, QStringLiteral("2023.03.04")));
    // The peak has to be reset right before the job, or the highest use of an earlier test would
    // be measured.
    const bool measured = resetPeakMemory();
    const qint64 before = statusKiB("VmRSS");

    // The inner function is called on the spot, and only for yt-dlp rows, because forYtDlp() needs
    // a settings record with the address filled in.
    EngineUpdateJob job(deno ? denoRequest(release) : EngineUpdateRequest::forYtDlp([this, &release] {
        SettingsRecord settings;
        settings.setText(QStringLiteral("ytdlp_release_base"), base(release));
        return settings;
    }()));
    const EngineUpdateResult result = job.perform();

    QVERIFY(!result.ok);
    QVERIFY2(result.message.contains(reason), qPrintable(result.message));
    QCOMPARE(contents(own), old);
    QCOMPARE(dataFolderFiles(), QStringList({"yt-dlp"}));
    // Skips only after the refusal and the files have been checked, so a system without this file
    // still tests those.
    if (!measured)
        QSKIP("no /proc/self/clear_refs: the peak memory was not measured");
    // Peak minus starting value, both in KiB, with 65536 KiB (64 MiB) as the limit. A start at
    // 90000 and a peak of 120000 give 30000, which passes; holding a 600 MB download in memory
    // would exceed the limit many times over.
    const qint64 growth = statusKiB("VmHWM") - before;
    qInfo("peak resident memory during the update: %lld KiB above the %lld KiB before it", growth, before);
    QVERIFY2(growth < 64 * 1024, qPrintable(QString::number(growth)));
}

void EngineUpdateTest::updateWaitsForARunningDownload()
{
    FixtureServer media;
    QVERIFY(media.isRunning());
    QTemporaryDir downloads;
    SettingsRecord settings = SettingsManager::load_default_settings();
    settings.setText(QStringLiteral("download_directory"), downloads.path());
    // The download is given pointers to the permits and the login state, so both are declared
    // before it and outlive it.
    QSemaphore permits(4);
    LoginState login;
    DownloadThread download(
        media.url(QStringLiteral("/slow/150000/clip.mp4")), 0, QStringLiteral("Slow"), &permits, &login, settings);

    QSignalSpy ended(&download, &DownloadThread::jobFinished);

    EngineUpdateController controller;
    // The controller learns about running downloads only through this function, so here the one
    // thread stands for all the jobs of a window.
    controller.setBusyCheck([&download] { return download.isRunning(); });
    QSignalSpy waiting(&controller, &EngineUpdateController::waitingForJobs);
    QSignalSpy finished(&controller, &EngineUpdateController::finished);
    bool downloadEndedBeforeUpdate = false;
    bool firstStage = true;
    // Records at the first stage whether the download had ended by then. Later stages are ignored,
    // because the download would be finished at that time in any case.
    connect(&controller, &EngineUpdateController::stageChanged, this, [&] {
        if (firstStage)
            downloadEndedBeforeUpdate = download.isFinished();
        firstStage = false;
    });

    download.start();
    QTRY_VERIFY(download.isRunning());
    SettingsRecord release;
    release.setText(QStringLiteral("ytdlp_release_base"), base(QStringLiteral("good")));
    // The call returns true although the update has to wait: the request is accepted and kept. A
    // second request is refused while the first one is pending.
    QVERIFY(controller.start(EngineUpdateRequest::forYtDlp(release)));
    QCOMPARE(waiting.count(), 1);
    QVERIFY(controller.waiting());
    QVERIFY(!controller.start(EngineUpdateRequest::forYtDlp(release)));
    // Lets the event loop run for half a second while the download goes on, time enough for an
    // update that does not wait to show itself.
    QTest::qWait(500);
    QVERIFY(!QFile::exists(EngineLocator::ownCopyPath()));

    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 180000);
    QVERIFY(download.isFinished());
    QVERIFY(downloadEndedBeforeUpdate);
    QCOMPARE(ended.count(), 1);
    // The download must have delivered its file, so the update waited for it and did not cut it
    // short.
    QVERIFY(!ended.first().first().value<DownloadResult>().file.isEmpty());
    const auto result = finished.first().first().value<EngineUpdateResult>();
    QVERIFY2(result.ok, qPrintable(result.message));
    QVERIFY(QFile::exists(EngineLocator::ownCopyPath()));
}

void EngineUpdateTest::noticeForThisMachinesYtDlpNeverBlocksFetching()
{
    FixtureServer media;
    QTemporaryDir downloads;
    auto window = openMainWindow(downloads.path());
    NoticeBar *notice = noticeBar(*window);
    QVERIFY(!notice->isVisible());
    window->start_engine_check();
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 60000);
    // The notice names the version of the yt-dlp in use, whichever this machine has.
    QProcess version;
    // Asks the program that the locator picks. init() has removed any own copy, so this is the
    // yt-dlp of the machine, and its version is not known beforehand.
    version.start(EngineLocator::current().path, {QStringLiteral("--version")});
    QVERIFY(version.waitForFinished(60000));
    const QString inUse = QString::fromUtf8(version.readAllStandardOutput()).trimmed();
    QVERIFY(!inUse.isEmpty());
    QVERIFY2(notice->text().contains(inUse), qPrintable(notice->text()));
    QVERIFY(notice->buttonTexts().contains(QStringLiteral("Update yt-dlp")));
    // Above the list, never a dialog.
    const QLayout *layout = window->centralWidget()->layout();
    // The notice sits directly before the list in the layout, so it takes its place in the window
    // and covers nothing.
    QCOMPARE(layout->indexOf(notice) + 1, layout->indexOf(listView(*window)));
    QVERIFY(!QApplication::activeModalWidget());

    addressField(*window)->setText(media.url(QStringLiteral("/feed.rss?e=/clip.mp4&list=PLlocal")));
    QTest::mouseClick(fetchButton(*window), Qt::LeftButton);
    // The fetch has to succeed while the notice is showing, and the notice must still be there
    // afterwards.
    QTRY_COMPARE_WITH_TIMEOUT(listModel(*window)->rowCount(), 1, 60000);
    QVERIFY(notice->isVisible());
}

void EngineUpdateTest::updateFromTheNoticeThenListAndDownloadWithIt()
{
    FixtureServer media;
    QTemporaryDir downloads;
    QTemporaryDir work;
    const QString log = work.filePath(QStringLiteral("standin.jsonl"));
    // Set before any program is started, because child processes inherit the environment as it is
    // at their start.
    qputenv("VELMORA_STANDIN_LOG", log.toLocal8Bit());
    // A current runtime, so that only yt-dlp's age can call for a notice.
    const QString deno = QDir(EngineLocator::dataDirectory()).filePath(QStringLiteral("deno"));
    writeProgram(deno, QStringLiteral("deno 2.9.0 (stable, release, x86_64-unknown-linux-gnu)"));
    // The window builds its own request from the settings of the process, so the address has to be
    // set there and not in a local record.
    SettingsManager::instance().get_settings().setText(
        QStringLiteral("ytdlp_release_base"), base(QStringLiteral("good")));

    auto window = openMainWindow(downloads.path());
    NoticeBar *notice = noticeBar(*window);
    window->start_engine_check();
    QTRY_VERIFY_WITH_TIMEOUT(notice->button(QStringLiteral("Update yt-dlp")), 60000);
    QCOMPARE(notice->buttonTexts(), QStringList({"Update yt-dlp"}));
    QTest::mouseClick(notice->button(QStringLiteral("Update yt-dlp")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(notice->text().contains(QStringLiteral("is installed")), 180000);
    // No notice for the stand-in release: only the update's own result, without buttons.
    QTRY_VERIFY(EngineStatus::known().has_value());
    QCOMPARE(
        notice->text(), QStringLiteral("yt-dlp %1 is installed in %2.").arg(m_version, EngineLocator::ownCopyPath()));
    QVERIFY(notice->buttonTexts().isEmpty());

    QDialog *aboutBox = aboutDialog();
    QVERIFY(aboutBox);
    // show_about_dialog() returns only when the box is closed. The timer is set beforehand, fires
    // inside the dialog's own event loop and closes it; the label can still be read afterwards.
    QTimer::singleShot(0, this, [aboutBox] { aboutBox->accept(); });
    window->show_about_dialog();
    const QString about = aboutBox->findChild<QLabel *>(QStringLiteral("engineLabel"))->text();
    QVERIFY2(about.contains(QStringLiteral("yt-dlp %1 (%2)").arg(m_version, EngineLocator::ownCopyPath())),
        qPrintable(about));
    QVERIFY2(about.contains(QStringLiteral("deno 2.9.0 (%1)").arg(deno)), qPrintable(about));

    // Listing and downloading now run the stand-in, with the runtime options it understands.
    const QString feed = media.url(QStringLiteral("/feed.rss?e=/clip.mp4&list=PLlocal"));
    addressField(*window)->setText(feed);
    QTest::mouseClick(fetchButton(*window), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(listModel(*window)->rowCount(), 1, 60000);
    // The rows may still be scanned after they appear, so the box is ticked only when the scan is
    // over.
    QTRY_VERIFY(!listModel(*window)->isScanning());
    listModel(*window)->setData(listModel(*window)->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    QTest::mouseClick(downloadButton(*window), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(listModel(*window)->index(0, 3).data().toString(), QStringLiteral("Complete"), 120000);

    const QList<QByteArray> runs = contents(log).split('\n');
    bool listed = false;
    bool downloaded = false;
    // Each line of the log is one run of the program. Only runs that were given the deno of the
    // data folder as their runtime count for either check.
    for (const QByteArray &run : runs) {
        if (!run.contains("--js-runtimes") || !run.contains(QStringLiteral("deno:%1").arg(deno).toUtf8()))
            continue;
        listed = listed || run.contains(feed.toUtf8().replace("&", "\\u0026")) || run.contains(feed.toUtf8());
        downloaded = downloaded || run.contains(media.url(QStringLiteral("/clip.mp4")).toUtf8());
    }
    QVERIFY2(listed && downloaded, contents(log).constData());
}

void EngineUpdateTest::failureGuidanceInTheRowAndOncePerBatch()
{
    QTemporaryDir downloads;
    auto window = openMainWindow(downloads.path());
    NoticeBar *notice = noticeBar(*window);
    const QStringList links {QStringLiteral("https://example.invalid/a"), QStringLiteral("https://example.invalid/b")};
    ListModel *model = listModel(*window);
    // The rows are put straight into the model, so that neither a fetch nor a download is needed.
    model->setVideos({{QStringLiteral("a"), links[0]}, {QStringLiteral("b"), links[1]}}, downloads.path());
    QTRY_VERIFY(!model->isScanning());
    const auto toolTip = [model](int row) { return model->data(model->index(row, 3), Qt::ToolTipRole).toString(); };
    // A job's failure, as the download queue reports it.
    const auto fail = [&window, &links](int row, const QString &message) {
        ProgressPayload payload;
        payload.index = QString::number(row);
        payload.error = QStringLiteral("Download error");
        payload.message = message;
        emit downloadQueue(*window)->jobFailed(links[row], payload);
    };
    const QString bot = QStringLiteral("Sign in to confirm you’re not a bot. Use --cookies-from-browser or --cookies "
                                       "for the authentication.");

    window->dl_vids(); // a new batch (nothing is checked, so nothing starts)
    fail(0, bot);
    const QString tip = toolTip(0);
    // The tool tip keeps the original message and adds the advice after a blank line.
    QVERIFY(tip.startsWith(bot + QStringLiteral("\n\n")));
    QVERIFY2(tip.contains(QStringLiteral("File › Settings › \"Account cookies\"")), qPrintable(tip));
    QVERIFY(notice->isVisible());
    QVERIFY(notice->text().contains(QStringLiteral("Account cookies")));
    QVERIFY(!QApplication::activeModalWidget());

    // Once per batch: a second failure of the same batch leaves the dismissed notice alone.
    notice->dismiss();
    fail(1, QStringLiteral("HTTP Error 403: Forbidden"));
    QVERIFY(!notice->isVisible());
    // Only the notice is limited to one per batch; the row's tool tip gets its advice for every
    // failure.
    QVERIFY(toolTip(1).contains(QStringLiteral("Update yt-dlp")));

    // The next batch, with an account's cookies in use (the user signed in in the login window,
    // whose browser reported a login cookie): the other advice, and a button to update.
    const auto forgetLogin = qScopeGuard([] { QFile::remove(MainWindow::youtube_cookie_jar_path()); });
    QNetworkCookie login(QByteArrayLiteral("SID"), QByteArrayLiteral("signed-in"));
    login.setDomain(QStringLiteral(".youtube.com"));
    login.setPath(QStringLiteral("/"));
    login.setExpirationDate(QDateTime::currentDateTime().addSecs(3600));
    QVERIFY(loginWindow());
    // Hands the cookie over directly, as the login window's browser would report it. It carries an
    // expiry date one hour ahead, so it is still valid during the test.
    loginWindow()->process_cookie(login);
    QVERIFY(loginWindow()->logged_in());
    window->dl_vids();
    // The message is the same as in the first batch, so the different advice can only come from
    // the account now in use.
    fail(0, bot);
    QVERIFY(toolTip(0).contains(QStringLiteral("may have expired")));
    QVERIFY(notice->text().contains(QStringLiteral("may have expired")));
    // Another press starts a new batch, which allows a notice again, this time for a failure whose
    // remedy is an update.
    window->dl_vids();
    fail(1, QStringLiteral("Requested format is not available. Use --list-formats"));
    QCOMPARE(notice->buttonTexts(), QStringList({"Update yt-dlp"}));
}

QTEST_MAIN(EngineUpdateTest)
#include "test_engine_update.moc"
