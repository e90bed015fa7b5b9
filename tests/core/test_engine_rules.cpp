// SPDX-License-Identifier: GPL-3.0-or-later
// Which yt-dlp and JavaScript runtime run, the options they get, the notice and the advice for
// failures: tables against stand-in programs in temporary folders.
#include "core/engine/engine_failure_guidance.h"
#include "core/engine/engine_locator.h"
#include "core/engine/engine_status.h"
#include "core/engine/engine_update_request.h"
#include "core/process/ytdlp.h"
#include "fixture_server.h"
#include "process_test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// An executable shell script at dir/name that prints text (and exits with code).
QString writeProgram(const QString &dir, const QString &name, const QString &text, int code = 0)
{
    // The folder may not exist yet: callers name subfolders of a fresh temporary folder, or a data
    // directory that cleanup() has removed.
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' '%1'\nexit %2\n").arg(text).arg(code).toUtf8());
    // Closed before anything runs it, because Linux refuses to execute a file that is still open
    // for writing.
    file.close();
    // The execute bit is what makes it a program: programChoice() shows that a plain file of the
    // right name is passed over.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// The stand-in runtimes of the tests, by a short name.
QString runtimeAnswer(const QString &standIn)
{
    static const QHash<QString, QString> answers {
        {QStringLiteral("deno 2.9"), QStringLiteral("deno 2.9.0 (stable, release, x86_64-unknown-linux-gnu)")},
        {QStringLiteral("deno 2.1"), QStringLiteral("deno 2.1.4 (stable, release, x86_64-unknown-linux-gnu)")},
        {QStringLiteral("node 18"), QStringLiteral("v18.19.0")},
        {QStringLiteral("node 22"), QStringLiteral("v22.12.0")},
    };
    // A name that is not in the table gives a null string, so its script would print just an empty
    // line.
    return answers.value(standIn);
}

// Puts stand-in runtimes ("deno 2.9", "node 22", ...) into dir.
void placeRuntimes(const QString &dir, const QStringList &standIns)
{
    // The word before the blank becomes the file name: "deno 2.9" writes a file "deno" that
    // answers "deno 2.9.0 (stable, ...)". Two versions of one runtime in the same folder would
    // therefore overwrite each other.
    for (const QString &standIn : standIns)
        writeProgram(dir, standIn.section(QLatin1Char(' '), 0, 0), runtimeAnswer(standIn));
}

} // namespace

// Checks the choices made around yt-dlp, from reading a version text to wording the advice after a
// failure. Qt Test runs each slot that has a _data partner once per row of its table. Some tests
// change state shared by the whole process: the program override, the environment of the child
// processes, the application's data directory and what EngineStatus has learnt. A test that
// touches more than cleanup() resets has to undo it itself, as the one about the signing key does.
class EngineRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void versions_data();
    void versions();
    void runtimeVersions_data();
    void runtimeVersions();
    void runtimeChoice_data();
    void runtimeChoice();
    void optionsGivenToYtDlp_data();
    void optionsGivenToYtDlp();
    void programChoice();
    void startNotHeldUpByAnotherProgramsQuestion();
    void notices_data();
    void notices();
    void guidance_data();
    void guidance();
    void shippedKeyIsYtDlpsReleaseKey();
};

// Qt Test calls this after each test function and after each row of a table, also when a check has
// failed and returned early. A row therefore cannot pass its programs or its fake version on to
// the next one.
void EngineRulesTest::cleanup()
{
    // An empty override hands the choice back to the locator, which programChoice() relies on when
    // it asks for the program without setting one.
    YtDlp::setProgramOverride(QString());
    QDir(EngineLocator::dataDirectory()).removeRecursively();
    // Rows run the same fake program under different version numbers, so an answer kept from one
    // row would be wrong for the next.
    EngineStatus::forget();
    qunsetenv("FAKE_YTDLP_LOG");
    qunsetenv("FAKE_YTDLP_VERSION");
}

// The age limit is tested from both sides. Counting back from 16 December 2026, 17 September is 90
// days away and still current, while 16 September is 91 days away and outdated.
void EngineRulesTest::versions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("takesRuntimeOptions");
    QTest::addColumn<bool>("outdatedOn20261216");
    QTest::newRow("debian 12") << "2023.03.04" << true << QDate(2023, 3, 4) << false << true;
    // The first version that takes the runtime options counts as having them, so the comparison
    // includes the limit itself.
    QTest::newRow("first with runtimes") << "2025.11.12" << true << QDate(2025, 11, 12) << true << true;
    QTest::newRow("build number") << "2026.10.01.1" << true << QDate(2026, 10, 1) << true << false;
    // A fourth part is allowed and stays in the text, but the date comes from the first three
    // parts: 2026.12.01.232744 is dated 1 December 2026.
    QTest::newRow("nightly") << "2026.12.01.232744" << true << QDate(2026, 12, 1) << true << false;
    QTest::newRow("91 days") << "2026.09.16" << true << QDate(2026, 9, 16) << true << true;
    QTest::newRow("90 days") << "2026.09.17" << true << QDate(2026, 9, 17) << true << false;
    QTest::newRow("line end") << "2026.12.01\n" << true << QDate(2026, 12, 1) << true << false;
    // The right shape is not enough: there is no month 13, so parsing gives nothing instead of a
    // version with an invalid date.
    QTest::newRow("no date") << "2026.13.01" << false << QDate() << false << false;
    // The version must start the text; it is not searched for behind other words.
    QTest::newRow("words") << "yt-dlp 2026.12.01" << false << QDate() << false << false;
    QTest::newRow("empty") << "" << false << QDate() << false << false;
}

void EngineRulesTest::versions()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QDate, date);
    QFETCH(bool, takesRuntimeOptions);
    QFETCH(bool, outdatedOn20261216);
    const std::optional<EngineVersion> version = EngineVersion::parse(text);
    QCOMPARE(version.has_value(), valid);
    // For a text that is no version there is nothing to dereference, so the other columns of such
    // rows are mere fillers.
    if (!version)
        return;
    QCOMPARE(version->date(), date);
    QCOMPARE(version->text(), text.trimmed());
    QCOMPARE(version->isAtLeast(EngineVersion::runtimeOptionsSince()), takesRuntimeOptions);
    // The day is passed in instead of read from the clock, so the rows keep their meaning however
    // late the test runs.
    QCOMPARE(version->isOutdated(QDate(2026, 12, 16)), outdatedOn20261216);
}

// Pairs the name of a runtime with what it printed and the version expected from it; an empty
// third column means that the runtime must not be used. The rows sit around the minimum versions:
// deno 2.3.0 passes and 2.1.4 does not, node 22.12.0 passes and 21.9.0 does not.
void EngineRulesTest::runtimeVersions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("usable");
    QTest::newRow("deno 2.9") << "deno" << runtimeAnswer("deno 2.9") << "2.9.0";
    QTest::newRow("deno 2.3.0") << "deno"
                                << "deno 2.3.0 (stable)"
                                << "2.3.0";
    QTest::newRow("deno 2.1") << "deno" << runtimeAnswer("deno 2.1") << "";
    // Guards the comparison by number: compared as text, "10.0.1" would sort before "2.3.0" and be
    // refused as too old.
    QTest::newRow("deno 10") << "deno"
                             << "deno 10.0.1"
                             << "10.0.1";
    QTest::newRow("node 18") << "node" << runtimeAnswer("node 18") << "";
    QTest::newRow("node 22") << "node" << runtimeAnswer("node 22") << "22.12.0";
    QTest::newRow("node 21.9") << "node"
                               << "v21.9.0"
                               << "";
    // Here the version is a date and more lines follow it; just the date may come back, without
    // the usage text.
    QTest::newRow("quickjs new") << "quickjs"
                                 << "QuickJS version 2024-01-13\nusage: qjs [options] [file]"
                                 << "2024-01-13";
    QTest::newRow("quickjs old") << "quickjs"
                                 << "QuickJS version 2021-03-27\nusage: qjs"
                                 << "";
    // This variant answers to the same name but counts its versions in another way, so 0.10.1 must
    // not be measured against the dates of the rows above.
    QTest::newRow("quickjs-ng") << "quickjs"
                                << "QuickJS-ng version 0.10.1\nusage: qjs"
                                << "0.10.1";
    // The answer has to fit the name that was asked: 22.12.0 would be high enough for deno as a
    // number, but the text is not in deno's form.
    QTest::newRow("node answer to deno") << "deno"
                                         << "v22.12.0"
                                         << "";
    QTest::newRow("garbage") << "node"
                             << "command not found"
                             << "";
}

void EngineRulesTest::runtimeVersions()
{
    QFETCH(QString, name);
    QFETCH(QString, answer);
    QFETCH(QString, usable);
    // A missing value becomes an empty string, which compares equal to the "" of the table, so one
    // comparison serves both the usable and the refused rows.
    QCOMPARE(JsRuntimeFinder::usableVersion(name, answer).value_or(QString()), usable);
}

// Two rules meet here. Within a folder deno is preferred to node, yet the order of the folders
// weighs more: a usable node in the first folder beats a deno in the second. A runtime that is too
// old counts as absent, and the search goes on past it.
void EngineRulesTest::runtimeChoice_data()
{
    QTest::addColumn<QStringList>("dataFolder");
    QTest::addColumn<QStringList>("otherFolder");
    QTest::addColumn<QString>("chosen"); // "<name> <folder>" or empty
    QTest::newRow("deno 2.9 before node 22") << QStringList {"deno 2.9", "node 22"} << QStringList {} << "deno data";
    QTest::newRow("deno 2.1 too old: node 22") << QStringList {"deno 2.1", "node 22"} << QStringList {} << "node data";
    QTest::newRow("both too old") << QStringList {"deno 2.1", "node 18"} << QStringList {} << "";
    QTest::newRow("node 18 alone") << QStringList {"node 18"} << QStringList {} << "";
    QTest::newRow("data folder first") << QStringList {"node 22"} << QStringList {"deno 2.9"} << "node data";
    QTest::newRow("then the next folder") << QStringList {"deno 2.1"} << QStringList {"deno 2.9"} << "deno other";
    QTest::newRow("nothing anywhere") << QStringList {} << QStringList {} << "";
}

void EngineRulesTest::runtimeChoice()
{
    QFETCH(QStringList, dataFolder);
    QFETCH(QStringList, otherFolder);
    QFETCH(QString, chosen);
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("data"));
    const QString other = root.filePath(QStringLiteral("other"));
    // With an empty list nothing is written and the folder itself does not come into being, so
    // those rows also cover folders that do not exist.
    placeRuntimes(data, dataFolder);
    placeRuntimes(other, otherFolder);
    const std::optional<JsRuntime> runtime = JsRuntimeFinder::find({data, other}, false);
    if (chosen.isEmpty()) {
        QVERIFY(!runtime);
        return;
    }
    QVERIFY(runtime);
    const QString name = chosen.section(QLatin1Char(' '), 0, 0);
    QCOMPARE(runtime->name, name);
    // The second word of the column picks the folder: "deno other" expects the file "deno" inside
    // other.
    QCOMPARE(runtime->path,
        QDir(chosen.section(QLatin1Char(' '), 1) == QLatin1String("data") ? data : other).filePath(name));
}

// Options are expected when yt-dlp is new enough to know them and a usable runtime is found; if
// either is missing, the list is empty. An older yt-dlp would end with "no such option" instead of
// doing its work.
void EngineRulesTest::optionsGivenToYtDlp_data()
{
    QTest::addColumn<QString>("ytDlpVersion");
    QTest::addColumn<QStringList>("runtimes");
    QTest::addColumn<QStringList>("runtimeOptions"); // DATA stands for the data folder
    QTest::newRow("2025.12.01, deno 2.9")
        << "2025.12.01" << QStringList {"deno 2.9"} << QStringList {"--js-runtimes", "deno:DATA/deno"};
    // yt-dlp enables deno by default, so that default is cleared first and node named afterwards.
    // The order matters, because the clearing option would also drop a runtime named before it.
    // For deno itself nothing needs clearing.
    QTest::newRow("2025.12.01, node 22") << "2025.12.01" << QStringList {"node 22"}
                                         << QStringList {"--no-js-runtimes", "--js-runtimes", "node:DATA/node"};
    QTest::newRow("2025.12.01, deno 2.1 and node 22")
        << "2025.12.01" << QStringList {"deno 2.1", "node 22"}
        << QStringList {"--no-js-runtimes", "--js-runtimes", "node:DATA/node"};
    QTest::newRow("2025.12.01, node 18") << "2025.12.01" << QStringList {"node 18"} << QStringList {};
    QTest::newRow("2023.03.04, deno 2.9") << "2023.03.04" << QStringList {"deno 2.9"} << QStringList {};
    QTest::newRow("2023.03.04, node 22") << "2023.03.04" << QStringList {"node 22"} << QStringList {};
}

// Every run of a fake yt-dlp that records its arguments, through the one launcher.
void EngineRulesTest::optionsGivenToYtDlp()
{
    QFETCH(QString, ytDlpVersion);
    QFETCH(QStringList, runtimes);
    QFETCH(QStringList, runtimeOptions);
    // The runtimes go into the application's own data directory, where the launcher looks for
    // them; this is the folder that DATA in the table is replaced with.
    placeRuntimes(EngineLocator::dataDirectory(), runtimes);
    QTemporaryDir work;
    const QString log = work.filePath(QStringLiteral("argv.jsonl"));
    // The fake program takes its log file and its version from the environment it inherits, so
    // both must be set before the first run.
    qputenv("FAKE_YTDLP_LOG", log.toLocal8Bit());
    qputenv("FAKE_YTDLP_VERSION", ytDlpVersion.toLocal8Bit());
    YtDlp::setProgramOverride(fixturePath(QStringLiteral("fake-yt-dlp")));
    // Drops what was known before this row's version was set, so that the options follow from the
    // version the fake now reports.
    EngineStatus::forget();

    const QString address = QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk");
    QVERIFY(YtDlp::run({QStringLiteral("-J")}, {address}).ok());
    QVERIFY(YtDlp::run({QStringLiteral("--flat-playlist"), QStringLiteral("-J")}, {address}).ok());

    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QStringList> runs;
    // The log holds one JSON object per line. The piece after the last line break is empty, does
    // not parse, gives no arguments and is skipped below.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonArray argv = QJsonDocument::fromJson(line).object().value(QStringLiteral("argv")).toArray();
        QStringList arguments;
        for (const QJsonValue &value : argv)
            arguments << value.toString();
        // The launcher also asks the program for its version; those calls are left out, so that
        // the two real runs alone remain to be compared.
        if (!arguments.isEmpty() && arguments != QStringList {QStringLiteral("--version")})
            runs << arguments;
    }
    runtimeOptions.replaceInStrings(QStringLiteral("DATA"), EngineLocator::dataDirectory());
    // The launcher's own options stand before those of the caller, and the address comes last,
    // behind "--", so that it cannot be read as an option.
    const QStringList head = QStringList {QStringLiteral("--ignore-config")} + runtimeOptions;
    // No proxy is set, so each run is told to connect directly.
    const QStringList tail {QStringLiteral("--proxy"), QString(), QStringLiteral("--"), address};
    const QStringList probe = head + QStringList {QStringLiteral("-J")} + tail;
    const QStringList flat = head + QStringList {QStringLiteral("--flat-playlist"), QStringLiteral("-J")} + tail;
    // Checked before the list is indexed: a wrong count ends the test here instead of reading past
    // the end. The comparisons that follow are for whole lists, so an additional option or a
    // changed order fails too.
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs[0], probe);
    QCOMPARE(runs[1], flat);
}

// One thread asks a yt-dlp for its version, which never comes; meanwhile a run of another yt-dlp
// starts at once, with the runtime options, and the runtime (found by the first) is asked once.
void EngineRulesTest::startNotHeldUpByAnotherProgramsQuestion()
{
    // The deno script is written by hand here because it must also leave a line in a file each
    // time it runs, which writeProgram() cannot do.
    QTemporaryDir work;
    const QString runtimeRuns = work.filePath(QStringLiteral("deno-runs"));
    const QString deno = QDir(EngineLocator::dataDirectory()).filePath(QStringLiteral("deno"));
    QDir().mkpath(EngineLocator::dataDirectory());
    QFile denoFile(deno);
    QVERIFY(denoFile.open(QIODevice::WriteOnly));
    denoFile.write(QStringLiteral("#!/bin/sh\necho run >> '%1'\necho '%2'\n")
                       .arg(runtimeRuns, runtimeAnswer(QStringLiteral("deno 2.9")))
                       .toUtf8());
    denoFile.close();
    denoFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString pids = work.filePath(QStringLiteral("pids"));
    const QString silent = writeSleeper(work.filePath(QStringLiteral("silent/yt-dlp")), pids);
    const QString log = work.filePath(QStringLiteral("argv.jsonl"));
    qputenv("FAKE_YTDLP_LOG", log.toLocal8Bit());
    qputenv("FAKE_YTDLP_VERSION", "2025.12.01");
    const QString address = QStringLiteral("https://www.youtube.com/watch?v=abcdefghijk");

    // Set before the thread starts, as the override holds for the whole process and the thread's
    // run must pick up the silent program.
    YtDlp::setProgramOverride(silent);
    const std::unique_ptr<QThread> other(QThread::create([address] { YtDlp::run({QStringLiteral("-J")}, {address}); }));
    // A failed check returns from the function while the thread may still be running, and
    // destroying a running QThread aborts the process. The guard is declared after the thread, so
    // it goes first and waits for the thread's end before the pointer deletes it.
    const auto stopOther = qScopeGuard([&other] {
        other->requestInterruption();
        other->wait();
    });
    other->start();
    // A line in the file shows that the silent program is running. Switching the override earlier
    // could let the other thread start the fake one, and the test would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!linesOf(pids).isEmpty(), 30000);

    YtDlp::setProgramOverride(fixturePath(QStringLiteral("fake-yt-dlp")));
    QElapsedTimer clock;
    clock.start();
    const YtDlpRun run = YtDlp::run({QStringLiteral("-J")}, {address});
    // Far below the 20 s that the silent program has before its time-out.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(run.ok());
    QFile argv(log);
    QVERIFY(argv.open(QIODevice::ReadOnly));
    // The quotes are part of the search, so the log must hold the runtime and its path as one
    // complete argument.
    QVERIFY(argv.readAll().contains(QStringLiteral("\"deno:%1\"").arg(deno).toUtf8()));
    // Each run of the deno script adds one line, so a single line shows that the second yt-dlp run
    // used the answer obtained during the first.
    QCOMPARE(linesOf(runtimeRuns).size(), 1);

    // Asked to stop, the other thread ends its silent program's run at once.
    other->requestInterruption();
    QVERIFY(other->wait(10000));
    // An entry in /proc stays until the ended process has been collected by its parent, so this
    // also notices leftovers that no longer run. It polls because that may take a moment.
    for (const QString &pid : linesOf(pids))
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QStringLiteral("/proc/") + pid), 10000);
}

// Builds up the places from the weakest to the strongest: first just PATH, then the data folder,
// then the folder beside the application. As each program is added it must win over those already
// there, which shows the whole order.
void EngineRulesTest::programChoice()
{
    QTemporaryDir root;
    const QString beside = root.filePath(QStringLiteral("beside"));
    const QString data = root.filePath(QStringLiteral("data"));
    QDir().mkpath(beside);
    QDir().mkpath(data);
    // The test needs a yt-dlp on PATH and fails on a machine without one.
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    QVERIFY(!onPath.isEmpty());

    EngineProgram chosen = EngineLocator::locate(beside, data);
    QCOMPARE(chosen.path, onPath);
    QVERIFY(chosen.found && !chosen.ownCopy);

    // A file that is not executable is no program.
    QFile plain(QDir(data).filePath(QStringLiteral("yt-dlp")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QCOMPARE(EngineLocator::locate(beside, data).path, onPath);

    // Overwrites the plain file from above, this time with the execute bit, and the same path is
    // now accepted. Being found in the data folder is what makes it the application's own copy;
    // the one beside the application, further down, does not count as such.
    const QString own = writeProgram(data, QStringLiteral("yt-dlp"), QStringLiteral("2026.12.01"));
    chosen = EngineLocator::locate(beside, data);
    QCOMPARE(chosen.path, own);
    QVERIFY(chosen.ownCopy);

    const QString besideProgram = writeProgram(beside, QStringLiteral("yt-dlp"), QStringLiteral("2026.12.02"));
    chosen = EngineLocator::locate(beside, data);
    QCOMPARE(chosen.path, besideProgram);
    QVERIFY(!chosen.ownCopy);

    // The launcher follows the rule: with no override and no copy of its own, the one on PATH.
    QCOMPARE(YtDlp::program(), onPath);
    // "x" is no version, yet the program is chosen: the choice looks at the file, not at its
    // answer. It also takes effect on the next call.
    const QString appOwn = writeProgram(EngineLocator::dataDirectory(), QStringLiteral("yt-dlp"), QStringLiteral("x"));
    QCOMPARE(YtDlp::program(), appOwn);
    QCOMPARE(EngineLocator::ownCopyPath(), appOwn);
}

// An update is offered for a yt-dlp that is missing, does not start or is too old, and a runtime
// when none is found. The two are independent, so a single notice can offer both.
void EngineRulesTest::notices_data()
{
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("runtime");
    QTest::addColumn<bool>("offerUpdate");
    QTest::addColumn<bool>("offerRuntime");
    // Counted from today because the test compares with the current date. 10 and 100 days lie far
    // from the limit of 90, so a midnight passing during the run changes nothing.
    const QString current = QDate::currentDate().addDays(-10).toString(QStringLiteral("yyyy.MM.dd"));
    const QString stale = QDate::currentDate().addDays(-100).toString(QStringLiteral("yyyy.MM.dd"));
    QTest::newRow("current with runtime") << true << current << true << false << false;
    QTest::newRow("current without runtime") << true << current << false << false << true;
    QTest::newRow("debian 12") << true << "2023.03.04" << true << true << false;
    QTest::newRow("debian 12 without runtime") << true << "2023.03.04" << false << true << true;
    QTest::newRow("100 days old") << true << stale << true << true << false;
    QTest::newRow("does not start") << true << "" << true << true << false;
    QTest::newRow("none") << false << "" << true << true << false;
}

void EngineRulesTest::notices()
{
    QFETCH(bool, found);
    QFETCH(QString, version);
    QFETCH(bool, runtime);
    QFETCH(bool, offerUpdate);
    QFETCH(bool, offerRuntime);
    EngineState state;
    state.program = {found ? QStringLiteral("/usr/bin/yt-dlp") : QStringLiteral("yt-dlp"), found, false};
    // An empty column leaves the version unset, which is how the state shows a program that gave
    // no version.
    if (!version.isEmpty())
        state.versionText = version;
    if (runtime)
        state.runtime = JsRuntime {QStringLiteral("deno"), QStringLiteral("/x/deno"), QStringLiteral("2.9.0")};
    const std::optional<EngineNotice> notice = engineNoticeFor(state, QDate::currentDate());
    // There is a notice exactly when it has something to offer; a current yt-dlp with a runtime
    // yields none.
    QCOMPARE(notice.has_value(), offerUpdate || offerRuntime);
    if (!notice)
        return;
    QCOMPARE(notice->offerUpdate, offerUpdate);
    QCOMPARE(notice->offerRuntime, offerRuntime);
    if (offerUpdate && !version.isEmpty())
        QVERIFY2(notice->text.contains(version), qPrintable(notice->text));
    if (offerRuntime)
        QVERIFY(notice->text.contains(QStringLiteral("JavaScript runtime")));
}

// Each row holds a message as yt-dlp words it, in full or in part, and a piece of the advice that
// must follow.
void EngineRulesTest::guidance_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("account");
    QTest::addColumn<QString>("advice"); // a piece of the advice; empty: no advice
    // Written with the typographic apostrophe; a later row has the plain one, and both must be
    // recognised.
    const QString bot = QStringLiteral("[youtube] abcdefghijk: Sign in to confirm you’re not a bot. Use "
                                       "--cookies-from-browser or --cookies for the authentication.");
    QTest::newRow("bot, no account") << bot << false << "File › Settings › \"Account cookies\"";
    // The same message as above, but an account is already set up, so the advice speaks of expiry
    // instead of sending the user to the settings again.
    QTest::newRow("bot, account") << bot << true << "may have expired";
    QTest::newRow("bot, plain apostrophe") << "Sign in to confirm you're not a bot" << false << "Account cookies";
    QTest::newRow("403") << "unable to download video data: HTTP Error 403: Forbidden" << false << "Update yt-dlp";
    QTest::newRow("format") << "Requested format is not available. Use --list-formats for a list of available formats"
                            << false << "Update yt-dlp";
    QTest::newRow("images") << "Only images are available for download. use --list-formats to see them" << false
                            << "JavaScript runtime";
    QTest::newRow("n challenge") << "n challenge solving failed: Some formats may be missing." << false
                                 << "Update yt-dlp";
    QTest::newRow("signature") << "Signature solving failed: Some formats may be missing." << true << "Update yt-dlp";
    QTest::newRow("rate limit") << "This content isn't available, try again later. The current session has been "
                                   "rate-limited by YouTube for up to an hour."
                                << false << "try again later";
    QTest::newRow("old yt-dlp") << "yt-dlp: error: no such option: --js-runtimes" << false << "too old";
    QTest::newRow("unknown") << "Video abcdefghijk is unavailable" << false << "";
    // Having an account does not bring up advice by itself; the message has to be one that is
    // known.
    QTest::newRow("timeout") << "Unable to download webpage: timed out" << true << "";
}

void EngineRulesTest::guidance()
{
    QFETCH(QString, message);
    QFETCH(bool, account);
    QFETCH(QString, advice);
    const QString given = engineFailureGuidance(message, account);
    // For an unknown failure the text must be empty, not general advice, and there is nothing
    // further to compare.
    if (advice.isEmpty()) {
        QVERIFY2(given.isEmpty(), qPrintable(given));
        return;
    }
    QVERIFY2(given.contains(advice), qPrintable(given));
    // The window offers the update for the advice that names it, whatever language names it.
    QCOMPARE(engineFailureAdvice(message, account).updateHelps, given.contains(QStringLiteral("Update yt-dlp")));
    // The two sign-in texts are different advice, not the same one twice.
    if (message.contains(QStringLiteral("Sign in")))
        QCOMPARE(given.contains(QStringLiteral("Account cookies")), !account);
}

// Has gpg itself read the key that is built into the application and compares its fingerprint, so
// a replaced key file fails the test even if its name stays the same.
void EngineRulesTest::shippedKeyIsYtDlpsReleaseKey()
{
    QTemporaryDir home;
    const QString keyring = home.filePath(QStringLiteral("shipped.gpg"));
    // gpg cannot open a path in Qt's resources, so the key is first copied to a real file.
    QVERIFY(QFile::copy(QStringLiteral(":/keys/yt-dlp-release-signing-key.gpg"), keyring));
    QProcess gpg;
    // The temporary home keeps the keyring of whoever runs the test out of it, and the keys are
    // listed without being imported. The colon format is meant for programs and does not vary with
    // the language.
    gpg.start(QStringLiteral("gpg"),
        {QStringLiteral("--homedir"), home.path(), QStringLiteral("--with-colons"), QStringLiteral("--show-keys"),
            keyring});
    QVERIFY(gpg.waitForFinished(30000));
    const QByteArray listing = gpg.readAllStandardOutput();
    // In this format the fingerprint is the tenth field, hence the nine colons before it; the
    // colon behind it makes sure that the whole value matches.
    QVERIFY2(listing.contains("fpr:::::::::AC0CBBE6848D6A873464AF4E57CF65933B5A7581:"), listing.constData());
    QCOMPARE(EngineUpdateRequest::releaseKeyring(), QStringLiteral(":/keys/yt-dlp-release-signing-key.gpg"));

    // No variable of the environment replaces it in what the application runs.
    const QString other = home.filePath(QStringLiteral("other.gpg"));
    QVERIFY(QFile::copy(keyring, other));
    qputenv("VELMORA_TEST_RELEASE_KEYRING", other.toLocal8Bit());
    // cleanup() does not know this variable, so it is removed here, also when a check fails.
    const auto unset = qScopeGuard([] { qunsetenv("VELMORA_TEST_RELEASE_KEYRING"); });
    QCOMPARE(EngineUpdateRequest::releaseKeyring(), QStringLiteral(":/keys/yt-dlp-release-signing-key.gpg"));
    QCOMPARE(EngineUpdateRequest::forYtDlp(SettingsRecord()).keyringPath,
        QStringLiteral(":/keys/yt-dlp-release-signing-key.gpg"));
}

// Runs without a graphical application, so no display is needed. The include below brings in the
// meta-object code, which a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(EngineRulesTest)
#include "test_engine_rules.moc"
