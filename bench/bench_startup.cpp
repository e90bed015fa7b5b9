// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up cost as a user sees it: time from process start to the main window's first expose, and
// the resident memory of the process tree 1.5 s later, for a user who is not logged in and for one
// whose cookie file logs them in (whose login window's browser starts after the window is shown).
//
// First table: the program itself on an X server (the one of DISPLAY, else an Xvfb of its own at
// 1280 x 800), beside a bare Qt window (a main window with a label, Qt Widgets alone) measured in
// the same run as the yardstick, with their ratios. Second table: the window built inside this
// program on the offscreen platform, as measured before. Each run has a fresh temporary HOME;
// medians are printed. Another build of the program may be measured in the first table (to compare
// with an earlier version).
//   bench_startup [runs [program]]
#include "../tests/process_test_support.h"
#include "core/account/cookie_jar.h"
#include "gui/web_engine_setup.h"
#include "mainwindow.h"
#include "settings_manager.h"
#include "youtube_login_dialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

namespace {

// Resident set size of one process, in KiB.
long residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Resident memory of a process and all its descendants (the web engine's helpers among them).
long treeResidentKiB(qint64 root)
{
    QHash<qint64, qint64> parentOf;
    for (const ProcessInfo &process : allProcesses())
        parentOf.insert(process.pid, process.ppid);
    long total = 0;
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        for (qint64 p = it.key(); p > 1; p = parentOf.value(p, 0)) {
            if (p == root) {
                total += residentKiB(it.key());
                break;
            }
        }
    }
    return total;
}

// A cookie file holding the three login cookies, valid for a day, in the configuration directory.
void writeLoginCookieFile(const QString &configDirectory)
{
    const qint64 later = CookieJar::currentTime() + 86400;
    QList<JarCookie> cookies;
    for (const char *name : {"SID", "HSID", "SSID"}) {
        JarCookie cookie;
        cookie.domain = QStringLiteral(".youtube.com");
        cookie.path = QStringLiteral("/");
        cookie.name = QString::fromLatin1(name);
        cookie.value = QStringLiteral("bench");
        cookie.expiry = later;
        cookies << cookie;
    }
    QDir().mkpath(configDirectory);
    QFile::setPermissions(configDirectory, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile file(QDir(configDirectory).filePath(QStringLiteral("youtube_cookies.txt")));
    if (file.open(QIODevice::WriteOnly))
        file.write(CookieFile::serialize(cookies, CookieJar::currentTime()));
}

int child(int argc, char *argv[], bool loggedIn)
{
    prepareWebEngine();
    quietToolkitLogging();
    QApplication app(argc, argv);
    if (loggedIn)
        writeLoginCookieFile(SettingsManager::get_config_directory());
    QElapsedTimer sinceShown;
    MainWindow window;
    // The login window the main window made, a window of its own.
    YoutubeLoginDialog *login = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<YoutubeLoginDialog *>(widget))
            login = found;
    }
    if (login) {
        QObject::connect(login, &YoutubeLoginDialog::browser_created, [&sinceShown] {
            std::printf("BROWSER %.1f\n", sinceShown.nsecsElapsed() / 1e6);
            std::fflush(stdout);
        });
    }
    window.reinit_model();
    window.show();
    sinceShown.start();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    std::printf("SHOWN\n");
    std::fflush(stdout);
    QTest::qWait(1500); // let the login window's browser processes settle before memory is read
    std::printf("RSS %ld %ld\n", residentKiB(QCoreApplication::applicationPid()),
        treeResidentKiB(QCoreApplication::applicationPid()));
    std::fflush(stdout);
    return 0;
}

template<typename T> T median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? T() : values.at(values.size() / 2);
}

struct Figures
{
    QList<double> shownMs;
    QList<double> browserMs; // from the window shown to the browser built
    QList<long> appKiB, treeKiB;
};

Figures measure(int runs, bool loggedIn)
{
    Figures figures;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer clock;
        clock.start();
        process.start(QCoreApplication::applicationFilePath(),
            {loggedIn ? QStringLiteral("--child-logged-in") : QStringLiteral("--child")});
        double shown = -1;
        while (process.waitForReadyRead(60000)) {
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                if (line == "SHOWN")
                    shown = clock.nsecsElapsed() / 1e6;
                else if (line.startsWith("BROWSER "))
                    figures.browserMs << line.mid(8).toDouble();
                else if (line.startsWith("RSS ")) {
                    const QList<QByteArray> parts = line.split(' ');
                    figures.appKiB << parts.value(1).toLong();
                    figures.treeKiB << parts.value(2).toLong();
                }
            }
        }
        process.waitForFinished(30000);
        if (shown >= 0)
            figures.shownMs << shown;
    }
    return figures;
}

void print(const char *title, const Figures &figures)
{
    std::printf("%s\n", title);
    std::printf("  process start to main window shown: median %.1f ms\n", median(figures.shownMs));
    std::printf("  resident memory 1.5 s after shown: application %.1f MiB, with its child processes %.1f MiB "
                "(medians)\n",
        median(figures.appKiB) / 1024.0, median(figures.treeKiB) / 1024.0);
    if (figures.browserMs.isEmpty())
        std::printf("  login window's browser: not started\n");
    else
        std::printf(
            "  login window's browser built %.1f ms after the window was shown (median)\n", median(figures.browserMs));
}

// An X server to measure on: DISPLAY's, or an Xvfb of this program's own, stopped with it.
class XServer
{
public:
    ~XServer()
    {
        if (m_xvfb) {
            m_xvfb->terminate();
            m_xvfb->waitForFinished(10000);
        }
    }

    bool start()
    {
        m_display = qEnvironmentVariable("DISPLAY");
        if (!m_display.isEmpty())
            return true;
        m_xvfb = std::make_unique<QProcess>();
        // Xvfb picks a free display and writes its number to the descriptor given (its stdout).
        m_xvfb->start(QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        while (m_xvfb->waitForReadyRead(30000) && !m_xvfb->canReadLine()) { }
        const QByteArray number = m_xvfb->readLine().trimmed();
        if (number.isEmpty())
            return false;
        m_display = QLatin1Char(':') + QString::fromLatin1(number);
        return true;
    }

    QString display() const { return m_display; }
    bool ownXvfb() const { return m_xvfb != nullptr; }

private:
    std::unique_ptr<QProcess> m_xvfb;
    QString m_display;
};

// Watches the X server for the first expose of a window of one process: every window made on the
// root gets its exposures watched from its creation on. A window that was mapped before that
// watch took hold counts at its map, which the server, without a window manager, exposes at once.
class ExposeWatch
{
public:
    explicit ExposeWatch(const QString &display)
        : m_connection(xcb_connect(display.toLocal8Bit().constData(), nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const QByteArray name("_NET_WM_PID");
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, name.size(), name.constData()), nullptr);
        if (atom)
            m_pidAtom = atom->atom;
        free(atom);
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        // A round trip: the selection holds before any program starts.
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    ~ExposeWatch() { xcb_disconnect(m_connection); }

    bool isConnected() const { return !xcb_connection_has_error(m_connection) && m_pidAtom != XCB_ATOM_NONE; }

    // Waits until a window of pid is exposed; false when none is within timeoutMs.
    bool waitForExpose(qint64 pid, int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired() && !xcb_connection_has_error(m_connection)) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const bool exposed = handle(event, pid);
                free(event);
                if (exposed)
                    return true;
            }
            pollfd descriptor {xcb_get_file_descriptor(m_connection), POLLIN, 0};
            ::poll(&descriptor, 1, int(std::clamp<qint64>(deadline.remainingTime(), 1, 1000)));
        }
        return false;
    }

private:
    bool handle(xcb_generic_event_t *event, qint64 pid)
    {
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            const uint32_t mask = XCB_EVENT_MASK_EXPOSURE;
            xcb_change_window_attributes(m_connection, created->window, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(m_connection);
            return false;
        }
        case XCB_EXPOSE:
            return windowPid(reinterpret_cast<xcb_expose_event_t *>(event)->window) == pid;
        case XCB_MAP_NOTIFY:
            return windowPid(reinterpret_cast<xcb_map_notify_event_t *>(event)->window) == pid;
        default:
            return false;
        }
    }

    qint64 windowPid(xcb_window_t window)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        qint64 pid = -1;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
        free(reply);
        return pid;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
};

enum class Program { BareWindow, VelmoraLoggedOut, VelmoraLoggedIn };

// One start of a program on the X server, as a user starts it: a fresh HOME, the platform the
// display gives. Adds the time to the first expose and the process tree's memory 1.5 s later.
QString velmoraProgram = QStringLiteral(VELMORA_APP);

bool measureOnX(const QString &display, Program program, Figures &figures)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    if (program == Program::VelmoraLoggedIn)
        writeLoginCookieFile(home.filePath(QStringLiteral("config/velmora")));

    ExposeWatch watch(display);
    if (!watch.isConnected())
        return false;
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program == Program::BareWindow ? QStringLiteral(VELMORA_BARE_WINDOW) : velmoraProgram, QStringList());
    if (!process.waitForStarted(30000))
        return false;
    const bool exposed = watch.waitForExpose(process.processId(), 60000);
    const double exposedMs = clock.nsecsElapsed() / 1e6;
    if (exposed) {
        QThread::msleep(1500);
        figures.shownMs << exposedMs;
        figures.appKiB << residentKiB(process.processId());
        figures.treeKiB << treeResidentKiB(process.processId());
    }
    process.terminate(); // Velmora ends on SIGTERM as its Exit does
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(10000);
    }
    return exposed;
}

void printOnX(const char *title, const Figures &figures, const Figures &bare)
{
    const double shown = median(figures.shownMs), bareShown = median(bare.shownMs);
    const double tree = median(figures.treeKiB) / 1024.0, bareTree = median(bare.treeKiB) / 1024.0;
    std::printf("%-34s %9.1f ms %6.2fx %9.1f MiB %6.2fx %9.1f MiB\n", title, shown, shown / bareShown, tree,
        tree / bareTree, median(figures.appKiB) / 1024.0);
}

void measureOnXServer(int runs)
{
    XServer server;
    if (!server.start()) {
        std::printf("On an X server: no DISPLAY, and Xvfb did not start: skipped\n\n");
        return;
    }
    Figures bare, loggedOut, loggedIn;
    // Interleaved, so that a busy moment of the machine weighs on all three alike.
    for (int run = 0; run < runs; ++run) {
        measureOnX(server.display(), Program::BareWindow, bare);
        measureOnX(server.display(), Program::VelmoraLoggedOut, loggedOut);
        measureOnX(server.display(), Program::VelmoraLoggedIn, loggedIn);
    }
    std::printf("On an X server (%s%s), %d runs each, medians; ratios to the bare Qt window of the same run:\n",
        qPrintable(server.display()), server.ownXvfb() ? ", an Xvfb of 1280 x 800 started for this" : "", runs);
    std::printf(
        "%-34s %12s %7s %13s %7s %13s\n", "", "to 1st expose", "ratio", "tree 1.5 s on", "ratio", "main process");
    printOnX("bare Qt window (QMainWindow+QLabel)", bare, bare);
    printOnX("Velmora, not logged in", loggedOut, bare);
    printOnX("Velmora, logged in (cookie file)", loggedIn, bare);
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child(argc, argv, false);
    if (argc > 1 && QByteArray(argv[1]) == "--child-logged-in")
        return child(argc, argv, true);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    if (argc > 2)
        velmoraProgram = QString::fromLocal8Bit(argv[2]);
    std::printf("program: %s\n", qPrintable(velmoraProgram));
    measureOnXServer(runs);
    const Figures loggedOut = measure(runs, false);
    const Figures loggedIn = measure(runs, true);
    std::printf("Offscreen platform, the window built inside this program, %d runs each:\n", runs);
    print("not logged in (no cookie file):", loggedOut);
    print("logged in (cookie file with the login cookies):", loggedIn);
    return 0;
}
