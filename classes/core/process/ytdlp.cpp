// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/process/ytdlp.h"

#include "core/account/cookie_redaction.h"
#include "core/engine/engine_locator.h"
#include "core/engine/engine_status.h"
#include "core/process/network_proxy.h"
#include "core/process/program_runner.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <algorithm>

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
    return tr("yt-dlp was not found. Install it with Help › Update yt-dlp…, or place the yt-dlp "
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

// The options without any --proxy and its value: the proxy is handed over by NetworkProxy::forYtDlp.
static QStringList withoutProxy(const QStringList &options)
{
    QStringList rest;
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (options.at(i) == QLatin1String("--proxy"))
            ++i;
        else
            rest << options.at(i);
    }
    return rest;
}

struct YtDlpProcess::State
{
    std::unique_ptr<ProgramRun> run;
    YtDlp::Options how;
    QString proxy; // the proxy the run uses, named (without its password) in its connection failures
    CookieRedaction redaction;
};

YtDlpProcess::YtDlpProcess(std::unique_ptr<State> state)
    : m_state(std::move(state))
{ }

// The run, when not finished, is stopped with everything it started (ProgramRun).
YtDlpProcess::~YtDlpProcess() = default;

std::unique_ptr<YtDlpProcess> YtDlp::start(const QStringList &options, const QStringList &urls, const Options &how)
{
    auto state = std::make_unique<YtDlpProcess::State>();
    state->how = how;
    state->proxy = proxyOf(options);
    // Some of yt-dlp's messages quote lines of the cookie file: no cookie value leaves this layer.
    state->redaction = CookieRedaction::forOptions(options);

    ProgramCommand command;
    command.program = program();
    command.arguments = QStringList {QStringLiteral("--ignore-config")};
    command.arguments += EngineStatus::runtimeOptionsFor(command.program);
    command.arguments += withoutProxy(options);
    // A proxy's password goes through the environment, which only the user can read, never on
    // the command line, which every local user can.
    const NetworkProxy::ChildProxy proxy = NetworkProxy::forYtDlp(state->proxy);
    command.arguments += proxy.arguments;
    command.arguments += QStringLiteral("--");
    command.arguments += urls;
    command.workingDirectory = how.workingDirectory;
    command.environment = how.environment + proxy.environment;
    command.removedEnvironment = NetworkProxy::proxyVariables(QProcessEnvironment::systemEnvironment().keys());
    command.stopOnInterruption = true;
    state->run = std::make_unique<ProgramRun>(command);
    return std::unique_ptr<YtDlpProcess>(new YtDlpProcess(std::move(state)));
}

YtDlpRun YtDlp::run(const QStringList &options, const QStringList &urls, const Options &how)
{
    return start(options, urls, how)->finish(how.standardInput);
}

// Why a run that started did not succeed; none when yt-dlp exited with 0.
static std::optional<YtDlpFailure> failureOf(const ProgramOutcome &outcome, const YtDlpRun &result)
{
    using Kind = YtDlpFailure::Kind;
    if (outcome.end == ProgramOutcome::End::Interrupted)
        return YtDlpFailure {Kind::Interrupted,
            //: what a run of yt-dlp that the user stopped reports
            QCoreApplication::translate("YtDlp", "Stopped")};
    if (outcome.end == ProgramOutcome::End::Crashed) {
        if (result.errors.isEmpty())
            return YtDlpFailure {Kind::Crashed, QCoreApplication::translate("YtDlp", "yt-dlp stopped unexpectedly")};
        return YtDlpFailure {Kind::Downloader, result.errors.last()};
    }
    if (result.exitCode == 0)
        return std::nullopt;
    const QString message = result.errors.isEmpty() ? lastStderrLine(result.standardError) : result.errors.last();
    const Kind kind = YtDlp::isTimeoutMessage(message) ? Kind::Timeout : Kind::Downloader;
    return YtDlpFailure {kind,
        message.isEmpty() ? QCoreApplication::translate("YtDlp", "yt-dlp failed with exit code %1").arg(result.exitCode)
                          : message};
}

YtDlpRun YtDlpProcess::finish(const QByteArray &input)
{
    State &state = *m_state;
    const YtDlp::Options &how = state.how;
    CookieRedaction &redaction = state.redaction;
    const YtDlp::LineHandler onStderrLine = [&](const QByteArray &line) {
        if (how.onStderrLine)
            how.onStderrLine(redaction.apply(line));
    };
    LineSplitter outLines;
    LineSplitter errLines;
    const ProgramOutcome outcome = state.run->finish(
        input, [&](const QByteArray &data) { outLines.feed(data, how.onStdoutLine); },
        [&](const QByteArray &data) { errLines.feed(data, onStderrLine); });

    YtDlpRun result;
    if (outcome.end == ProgramOutcome::End::NotStarted) {
        result.failure = YtDlpFailure {YtDlpFailure::Kind::NotFound, YtDlp::notFoundMessage()};
        return result;
    }
    errLines.finish(onStderrLine);
    outLines.finish(how.onStdoutLine);

    redaction.rereadCookieFile();
    result.standardOutput = outcome.standardOutput;
    result.standardError = redaction.apply(outcome.standardError);
    result.exitCode = outcome.exitCode;
    result.errors = errorMessages(result.standardError);
    result.failure = failureOf(outcome, result);
    if (result.failure && result.failure->kind != YtDlpFailure::Kind::Interrupted) {
        result.failure->message = NetworkProxy::explainFailure(result.failure->message, state.proxy);
        for (QString &error : result.errors)
            error = NetworkProxy::explainFailure(error, state.proxy);
    }
    return result;
}
