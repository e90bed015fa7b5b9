// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Ends the programs Velmora started when Velmora ends in any way, SIGKILL and crashes included.
//
// Every run lives in a process group of its own (ProgramRun), and yt-dlp's ffmpeg and JavaScript
// runtime are in its group, so a group is the unit to end. A child-side parent-death signal would
// reach only yt-dlp itself, not its children; a subreaper would only adopt orphans, and only while
// Velmora itself still lives to end them. So a small guard process, forked at start, holds one end
// of a socket pair. Each child announces its group from inside the fork, before it runs the
// program (no moment in which a group exists that the guard does not know of); ProgramRun tells it
// when the group is gone. When the socket closes, which the kernel does for every end of Velmora,
// the guard sends SIGTERM to every group it knows, SIGKILL after a short grace to what is left,
// and exits.
//
// On Windows each run is in a job object that ends its processes when Velmora's handle closes
// (ProcessTreeJob): nothing here is needed, and every function does nothing.
class ChildGuard
{
public:
    // Forks the guard. Call it first thing in main(), while the process has one thread (a fork
    // copies only the calling thread). False when no guard runs (then ProgramRun works as before).
    static bool start();
    // The channel a starting child announces itself on (announceOwnGroup); -1 without a guard.
    static int channel();
    // In a child between fork and exec (only async-signal-safe calls): tells the guard on channel
    // that the child's process group, led by the child, exists. Does nothing when channel is -1.
    static void announceOwnGroup(int channel);
    // Tells the guard that no process is left in group. Never blocks.
    static void forgetGroup(qint64 group);

    // The guard's process id (tests look at it); 0 without a guard.
    static qint64 guardProcessId();
};
