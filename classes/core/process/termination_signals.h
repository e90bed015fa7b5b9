// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// Hands SIGTERM, SIGINT and SIGHUP (kill, Ctrl-C in a terminal, a logout) over to the event loop,
// so that Velmora ends through its own teardown, as its Exit action ends it, instead of dying
// without a destructor. The handler only writes the signal's number into a pipe (an
// async-signal-safe call); the loop reads it and emits received(). Further signals while Velmora
// ends change nothing. Between construction and destruction these three signals no longer end the
// process by themselves: connect received() to something that does.
// On Windows nothing is installed: a GUI program gets no console control events, and ending it
// from outside (the task manager) ends its runs through their job objects.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    // Gives the signals back their default action.
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
};
