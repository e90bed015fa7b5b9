// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/ytdlp.h"

#include "core/account/cookie_redaction.h"
#include "core/engine/engine_locator.h"
#include "core/engine/engine_status.h"
#include "core/process/network_proxy.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {

// Complete lines of an output stream as they arrive; a partial last line waits for the rest. Only
// bytes not searched before are searched for a line end, so a line of many megabytes (the listing
// of a large channel) costs one pass, not one pass per read.
class LineSplitter
{
public:
    void feed(const QByteArray &data, const YtDlp::LineHandler &handler)
    {
        m_pending += data;
        qsizetype start = 0;
        qsizetype newline;
        while ((newline = m_pending.indexOf('\n', std::max(start, m_searched))) >= 0) {
            QByteArray line = m_pending.mid(start, newline - start);
            line.replace('\r', QByteArray());
            if (handler)
                handler(line);
            start = newline + 1;
        }
        m_pending.remove(0, start);
        m_searched = m_pending.size();
    }

    // The last line, when the stream ended without a line end.
    void finish(const YtDlp::LineHandler &handler)
    {
        if (!m_pending.isEmpty())
            feed(QByteArrayLiteral("\n"), handler);
    }

private:
    QByteArray m_pending;
    qsizetype m_searched = 0; // the leading bytes of m_pending known to hold no line end
};

#ifdef Q_OS_UNIX
// Whether any process of the group is still alive (ffmpeg may outlive yt-dlp for a moment).
bool groupAlive(pid_t group)
{
    return ::kill(-group, 0) == 0 || errno == EPERM;
}
#endif

// Stops yt-dlp and everything it started (ffmpeg), and waits until all of them are gone.
void stopProcessGroup(QProcess &process)
{
#ifdef Q_OS_UNIX
    const auto group = pid_t(process.processId());
    if (group > 0) {
        ::kill(-group, SIGTERM);
        process.waitForFinished(3000);
        QDeadlineTimer grace(3000);
        while (groupAlive(group) && !grace.hasExpired())
            QThread::msleep(20);
        if (groupAlive(group))
            ::kill(-group, SIGKILL);
        process.waitForFinished(3000);
        return;
    }
#endif
    process.kill();
    process.waitForFinished(3000);
}

QStringList errorMessages(const QByteArray &standardError)
{
    QStringList messages;
    const QStringList lines = QString::fromUtf8(standardError).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("ERROR:")))
            messages.append(YtDlp::cleanErrorLine(line));
    }
    return messages;
}

// The last meaningful stderr line, for runs that died without an ERROR line (a traceback).
QString lastStderrLine(const QByteArray &standardError)
{
    const QStringList lines = QString::fromUtf8(standardError).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QString line = it->trimmed();
        if (!line.isEmpty())
            return line;
    }
    return QString();
}

} // namespace

QString YtDlp::program()
{
    return EngineLocator::current().path;
}

void YtDlp::setProgramOverride(const QString &path)
{
    EngineLocator::setOverride(path);
}

QString YtDlp::notFoundMessage()
{
    return QStringLiteral("yt-dlp was not found. Install it with Help › Update yt-dlp…, or place the yt-dlp "
                          "program beside velmora.");
}

QString YtDlp::cleanErrorLine(const QString &line)
{
    static const QRegularExpression extractorNoise(QStringLiteral("^\\[[^\\]]+\\] \\S+: "));
    QString message = line;
    message.remove(QLatin1Char('\r'));
    if (message.startsWith(QLatin1String("ERROR:")))
        message = message.mid(6).trimmed();
    message.remove(extractorNoise);
    const qsizetype advice = message.indexOf(QLatin1String("; please report this issue"));
    if (advice >= 0)
        message.truncate(advice);
    return message.trimmed();
}

bool YtDlp::isTimeoutMessage(const QString &message)
{
    return message.contains(QLatin1String("timed out"), Qt::CaseInsensitive)
        || message.contains(QLatin1String("Timeout reached"), Qt::CaseInsensitive);
}

// The proxy a run uses: its own --proxy, else the one in force ("" is yt-dlp's word for direct).
static QString proxyOf(const QStringList &options)
{
    const qsizetype at = options.indexOf(QStringLiteral("--proxy"));
    if (at >= 0 && at + 1 < options.size())
        return options.at(at + 1);
    return NetworkProxy::current().value_or(QString());
}

struct YtDlpProcess::State
{
    QProcess process;
    YtDlp::Options how;
    QString proxy; // the proxy the run uses, named in its connection failures
    CookieRedaction redaction;
    bool finished = false;
};

YtDlpProcess::YtDlpProcess(std::unique_ptr<State> state)
    : m_state(std::move(state))
{ }

YtDlpProcess::~YtDlpProcess()
{
    if (!m_state->finished && m_state->process.state() != QProcess::NotRunning)
        stopProcessGroup(m_state->process);
}

std::unique_ptr<YtDlpProcess> YtDlp::start(const QStringList &options, const QStringList &urls, const Options &how)
{
    auto state = std::make_unique<YtDlpProcess::State>();
    state->how = how;
    state->proxy = proxyOf(options);
    // Some of yt-dlp's messages quote lines of the cookie file: no cookie value leaves this layer.
    state->redaction = CookieRedaction::forOptions(options);

    const QString executable = program();
    QStringList arguments {QStringLiteral("--ignore-config")};
    arguments += EngineStatus::runtimeOptionsFor(executable);
    arguments += options;
    if (!options.contains(QStringLiteral("--proxy")))
        arguments << QStringLiteral("--proxy") << state->proxy;
    arguments += QStringLiteral("--");
    arguments += urls;

    QProcess &process = state->process;
    process.setProgram(executable);
    process.setArguments(arguments);
    if (!how.workingDirectory.isEmpty())
        process.setWorkingDirectory(how.workingDirectory);
    if (!how.environment.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto &[name, value] : how.environment)
            environment.insert(name, value);
        process.setProcessEnvironment(environment);
    }
#ifdef Q_OS_UNIX
    // Its own process group, so that stopping it also stops the ffmpeg it starts.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
#endif
    process.start();
    return std::unique_ptr<YtDlpProcess>(new YtDlpProcess(std::move(state)));
}

YtDlpRun YtDlp::run(const QStringList &options, const QStringList &urls, const Options &how)
{
    return start(options, urls, how)->finish(how.standardInput);
}

YtDlpRun YtDlpProcess::finish(const QByteArray &input)
{
    State &state = *m_state;
    QProcess &process = state.process;
    const YtDlp::Options &how = state.how;
    state.finished = true;

    YtDlpRun result;
    if (!process.waitForStarted(-1)) {
        result.failure = YtDlpFailure {YtDlpFailure::Kind::NotFound, YtDlp::notFoundMessage()};
        return result;
    }
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();

    CookieRedaction &redaction = state.redaction;
    const YtDlp::LineHandler onStderrLine = [&](const QByteArray &line) {
        if (how.onStderrLine)
            how.onStderrLine(redaction.apply(line));
    };

    const QDeadlineTimer deadline(how.timeoutMs < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(how.timeoutMs));
    LineSplitter outLines;
    LineSplitter errLines;
    bool interrupted = false;
    bool timedOut = false;
    auto drain = [&] {
        const QByteArray out = process.readAllStandardOutput();
        const QByteArray err = process.readAllStandardError();
        result.standardOutput += out;
        result.standardError += err;
        errLines.feed(err, onStderrLine);
        outLines.feed(out, how.onStdoutLine);
    };
    while (process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
        drain();
        if (QThread::currentThread()->isInterruptionRequested()) {
            interrupted = true;
            break;
        }
        if (deadline.hasExpired()) {
            timedOut = true;
            break;
        }
    }
    if (interrupted || timedOut)
        stopProcessGroup(process);
    process.waitForFinished(-1);
    drain();
    errLines.finish(onStderrLine);
    outLines.finish(how.onStdoutLine);

    redaction.rereadCookieFile();
    result.standardError = redaction.apply(result.standardError);

    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.errors = errorMessages(result.standardError);
    if (interrupted) {
        result.failure = YtDlpFailure {YtDlpFailure::Kind::Interrupted, QStringLiteral("Stopped")};
    } else if (timedOut) {
        result.failure = YtDlpFailure {YtDlpFailure::Kind::Timeout, QStringLiteral("Timeout reached")};
    } else if (process.exitStatus() != QProcess::NormalExit) {
        const QString last
            = result.errors.isEmpty() ? QStringLiteral("yt-dlp stopped unexpectedly") : result.errors.last();
        result.failure = YtDlpFailure {
            result.errors.isEmpty() ? YtDlpFailure::Kind::Crashed : YtDlpFailure::Kind::Downloader, last};
    } else if (result.exitCode != 0) {
        const QString message = result.errors.isEmpty() ? lastStderrLine(result.standardError) : result.errors.last();
        const auto kind
            = YtDlp::isTimeoutMessage(message) ? YtDlpFailure::Kind::Timeout : YtDlpFailure::Kind::Downloader;
        result.failure = YtDlpFailure {
            kind, message.isEmpty() ? QStringLiteral("yt-dlp failed with exit code %1").arg(result.exitCode) : message};
    }
    if (result.failure && result.failure->kind != YtDlpFailure::Kind::Interrupted) {
        result.failure->message = NetworkProxy::explainFailure(result.failure->message, state.proxy);
        for (QString &error : result.errors)
            error = NetworkProxy::explainFailure(error, state.proxy);
    }
    return result;
}
