// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/child_guard.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace {

// Set once in main() before any other thread exists, read afterwards only.
int g_channel = -1;
pid_t g_guard = 0;

// What a group gets between SIGTERM and SIGKILL: as long as a stop gives it.
constexpr int TERM_GRACE_MS = 3000;
// How often the guard drops groups that ended without a word (a program that could not start).
constexpr int PRUNE_INTERVAL_MS = 1000;
constexpr int POLL_STEP_MS = 50;

// "+123" or "-123", written without the C library's formatting, which a forked child must not use.
size_t formatMessage(char sign, long long value, char (&buffer)[24])
{
    char digits[20];
    size_t count = 0;
    unsigned long long rest = value < 0 ? 0 : static_cast<unsigned long long>(value);
    do {
        digits[count++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest != 0 && count < sizeof digits);
    buffer[0] = sign;
    size_t length = 1;
    while (count > 0)
        buffer[length++] = digits[--count];
    return length;
}

// One message, one datagram: messages of several threads and children never mix. It never blocks
// (a guard that lags loses a message rather than stall a start) and never raises SIGPIPE (a guard
// that was killed).
void sendMessage(int channel, char sign, long long group)
{
    if (channel < 0 || group <= 0)
        return;
    char buffer[24];
    const size_t length = formatMessage(sign, group, buffer);
    while (::send(channel, buffer, length, MSG_DONTWAIT | MSG_NOSIGNAL) < 0 && errno == EINTR) { }
}

bool groupExists(pid_t group)
{
    return ::kill(-group, 0) == 0 || errno == EPERM;
}

qint64 monotonicMs()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void sleepMs(int ms)
{
    const timespec step {ms / 1000, long(ms % 1000) * 1000000};
    ::nanosleep(&step, nullptr);
}

void pruneEndedGroups(std::set<pid_t> &groups)
{
    std::erase_if(groups, [](pid_t group) { return !groupExists(group); });
}

// The guard keeps nothing of Velmora's but its channel (moved to descriptor 3): no pipe of
// Velmora's stays open because of it (a reader waiting for Velmora's output to end would wait for
// the guard too), and the terminal is not held.
int keepOnlyChannel(int channel)
{
    if (channel != 3) {
        ::dup2(channel, 3);
        channel = 3;
    }
    const int devNull = ::open("/dev/null", O_RDWR);
    for (int standard = 0; standard <= 2; ++standard) {
        if (devNull >= 0 && devNull != standard)
            ::dup2(devNull, standard);
    }
#ifdef Q_OS_LINUX
    if (::close_range(4, ~0U, 0) == 0)
        return channel;
#endif
    const long limit = ::sysconf(_SC_OPEN_MAX);
    for (long descriptor = 4; descriptor < (limit > 0 ? limit : 1024); ++descriptor)
        ::close(int(descriptor));
    return channel;
}

// The signals that end Velmora must not end the guard before its work is done: a session of its
// own keeps it out of the terminal's Ctrl-C, Ctrl-Z and hang-up, and the rest (a logout's SIGTERM
// and SIGHUP to the whole session or unit) are ignored. It ends by itself once Velmora has ended.
void detachFromVelmora()
{
    ::setsid();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE, SIGUSR1, SIGUSR2})
        std::signal(signal, SIG_IGN);
#ifdef Q_OS_LINUX
    ::prctl(PR_SET_NAME, "velmora-guard", 0, 0, 0);
#endif
}

// Ends every group as a stop does: SIGTERM, then SIGKILL to what is left after the grace.
void endGroups(std::set<pid_t> &groups)
{
    for (const pid_t group : groups)
        ::kill(-group, SIGTERM);
    const qint64 deadline = monotonicMs() + TERM_GRACE_MS;
    pruneEndedGroups(groups);
    while (!groups.empty() && monotonicMs() < deadline) {
        sleepMs(POLL_STEP_MS);
        pruneEndedGroups(groups);
    }
    for (const pid_t group : groups)
        ::kill(-group, SIGKILL);
}

void applyMessage(std::set<pid_t> &groups, const char *message)
{
    char *end = nullptr;
    const long group = std::strtol(message + 1, &end, 10);
    if (group <= 0 || end == message + 1)
        return;
    if (message[0] == '+')
        groups.insert(pid_t(group));
    else if (message[0] == '-')
        groups.erase(pid_t(group));
}

[[noreturn]] void runGuard(int channel)
{
    detachFromVelmora();
    channel = keepOnlyChannel(channel);
    std::set<pid_t> groups;
    qint64 lastPrune = monotonicMs();
    for (;;) {
        if (monotonicMs() - lastPrune >= PRUNE_INTERVAL_MS) {
            // A group whose program could not start is never named again: dropped once it is
            // empty, before its number could be reused by a process that is not ours.
            pruneEndedGroups(groups);
            lastPrune = monotonicMs();
        }
        pollfd ready {channel, POLLIN, 0};
        const int count = ::poll(&ready, 1, groups.empty() ? -1 : PRUNE_INTERVAL_MS);
        if (count < 0 && errno != EINTR)
            break;
        if (count <= 0)
            continue;
        char message[32];
        const ssize_t length = ::recv(channel, message, sizeof message - 1, 0);
        if (length < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (length <= 0)
            break; // every end of the channel in Velmora is closed: Velmora has ended
        message[length] = '\0';
        applyMessage(groups, message);
    }
    endGroups(groups);
    ::_exit(0);
}

} // namespace

bool ChildGuard::start()
{
    if (g_channel >= 0)
        return true;
    int ends[2];
    // Close-on-exec: no program Velmora starts holds the channel open after Velmora's end.
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    const pid_t guard = ::fork();
    if (guard < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    }
    if (guard == 0) {
        ::close(ends[0]);
        runGuard(ends[1]);
    }
    ::close(ends[1]);
    g_channel = ends[0];
    g_guard = guard;
    return true;
}

int ChildGuard::channel()
{
    return g_channel;
}

void ChildGuard::announceOwnGroup(int channel)
{
    sendMessage(channel, '+', ::getpid());
}

void ChildGuard::forgetGroup(qint64 group)
{
    sendMessage(g_channel, '-', group);
}

qint64 ChildGuard::guardProcessId()
{
    return g_guard;
}
