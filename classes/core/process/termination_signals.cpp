// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/termination_signals.h"

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Turns termination signals into Qt signals by way of a non-blocking pipe. The handler writes one
// byte per signal, the socket notifier wakes the event loop, and readPending() emits received()
// for each byte. Pipe and handlers are process-wide, so the instance that opened the pipe also
// tears both down. Outside Unix the methods are empty.
constexpr int HANDLED_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's two ends; one instance at a time.
int g_pipe[2] = {-1, -1};

extern "C" void writeSignalNumber(int signalNumber)
{
    // The handler can interrupt code that is about to check errno, which write() may change.
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    // Non-blocking: when the pipe is full, a byte waits already and this one adds nothing.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

bool openPipe()
{
    if (::pipe(g_pipe) != 0)
        return false;
    for (const int end : g_pipe) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    return true;
}

void setHandler(void (*handler)(int))
{
    struct sigaction action
    {
    };
    action.sa_handler = handler;
    ::sigemptyset(&action.sa_mask);
    // Other threads' system calls go on as if nothing happened.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : HANDLED_SIGNALS)
        ::sigaction(signalNumber, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    // An instance created while another holds the pipe keeps a null notifier, and its destructor
    // then leaves the shared state alone.
    if (g_pipe[0] >= 0 || !openPipe())
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPending);
    setHandler(writeSignalNumber);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // Handlers go first, so that no later signal writes to a closed descriptor.
    setHandler(SIG_DFL);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TerminationSignals::readPending()
{
    char bytes[16];
    ssize_t length = 0;
    // Reads until the pipe is empty, where the non-blocking read fails and ends the loop. After
    // EINTR length is -1, so the inner loop is skipped and the read repeated.
    while ((length = ::read(g_pipe[0], bytes, sizeof bytes)) > 0 || (length < 0 && errno == EINTR)) {
        for (ssize_t i = 0; i < length; ++i)
            emit received(int(bytes[i]));
    }
}

#else

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{ }

TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::readPending() { }

#endif
