// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class YtDlpProcess;

// Why a yt-dlp run did not succeed.
struct YtDlpFailure
{
    enum class Kind {
        NotFound, // the program could not be started
        Downloader, // yt-dlp reported an ERROR (or died with a traceback)
        Timeout, // a network time-out, as yt-dlp reported it
        Crashed, // killed by a signal without an ERROR line
        Interrupted, // stopped on request (the thread was asked to stop)
    };
    Kind kind = Kind::Downloader;
    QString message;
};

// The outcome of one run.
struct YtDlpRun
{
    int exitCode = -1;
    QByteArray standardOutput; // everything printed on stdout
    QByteArray standardError; // everything printed on stderr
    QStringList errors; // the cleaned messages of the ERROR lines, in order
    std::optional<YtDlpFailure> failure; // set unless yt-dlp exited with 0

    bool ok() const { return !failure.has_value(); }
};

// The only place where the application starts yt-dlp. Every run gets --ignore-config (a user's
// yt-dlp configuration must not change what we ask for), the JavaScript runtime options that the
// yt-dlp in use understands (see EngineStatus), and "--" before the addresses (so an address
// beginning with '-' is never read as an option). No shell is involved. A run whose options name
// no --proxy gets the proxy in force (NetworkProxy), or a direct connection, so no run ever goes
// around the user's proxy; failures to connect through a proxy name it.
class YtDlp
{
    Q_DECLARE_TR_FUNCTIONS(YtDlp)

public:
    using LineHandler = std::function<void(const QByteArray &line)>;

    struct Options
    {
        LineHandler onStdoutLine; // each stdout line as it arrives, '\r' and '\n' removed
        LineHandler onStderrLine; // each stderr line as it arrives
        QByteArray standardInput; // written to the program's stdin, which is then closed
        QString workingDirectory; // the program's working directory (empty: ours)
        QList<QPair<QString, QString>> environment; // variables added to the program's environment
    };

    // The program EngineLocator chooses: the override (tests), else yt-dlp beside the executable,
    // else the application's own copy, else yt-dlp on PATH.
    static QString program();
    static void setProgramOverride(const QString &path);

    // Runs yt-dlp in the calling thread and waits for it. When the calling QThread is asked to
    // stop (requestInterruption), the whole process group (yt-dlp and its ffmpeg) is stopped
    // and the run fails with Kind::Interrupted.
    static YtDlpRun run(const QStringList &options, const QStringList &urls, const Options &how);
    static YtDlpRun run(const QStringList &options, const QStringList &urls) { return run(options, urls, Options {}); }
    // Starts yt-dlp and returns at once; YtDlpProcess::finish() gives it its standard input and
    // waits for it, as run() does. how.standardInput is not used: finish() takes the input.
    static std::unique_ptr<YtDlpProcess> start(const QStringList &options, const QStringList &urls, const Options &how);

    // "ERROR: [generic] None: Unable to ...; please report this issue ..." -> "Unable to ..."
    static QString cleanErrorLine(const QString &line);
    // Whether an error message tells of a network time-out.
    static bool isTimeoutMessage(const QString &message);
    // The message shown when the program cannot be started.
    static QString notFoundMessage();
};

// One started yt-dlp. The caller may do other work before finish() (the program's start-up, a
// second or so of Python imports, then overlaps it); a program that reads its standard input
// (--load-info-json -) waits for it until then. Not finished, it is stopped with everything it
// started when this object goes.
class YtDlpProcess
{
public:
    ~YtDlpProcess();
    YtDlpProcess(const YtDlpProcess &) = delete;
    YtDlpProcess &operator=(const YtDlpProcess &) = delete;

    // Writes input to the program's standard input, closes it and waits for the end of the run.
    YtDlpRun finish(const QByteArray &input = {});

private:
    friend class YtDlp;
    struct State;
    explicit YtDlpProcess(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};
