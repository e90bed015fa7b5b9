// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/video_probe.h"

#include "core/catalogue/catalogue_error.h"
#include "core/catalogue/catalogue_run.h"
#include "core/process/network_proxy.h"

#include <QCoreApplication>
#include <deque>

namespace {

// yt-dlp is given at most this many addresses per run, which keeps the command line short
// enough for every platform (Windows allows 32767 characters).
constexpr int ADDRESSES_PER_RUN = 200;

// Pairs the stdout lines of a "-J --ignore-errors" run (one per address: a record or null) with
// the ERROR lines on stderr. Each failing address gives one ERROR line and one null, so the k-th
// null goes with the k-th ERROR line; the two pipes are read separately, so either may come
// first. Results are handed on strictly in address order.
class BatchPairer
{
public:
    BatchPairer(int count, int offset, const VideoProbe::ResultHandler &onResult)
        : m_count(count)
        , m_offset(offset)
        , m_onResult(onResult)
    { }

    void stderrLine(const QByteArray &line)
    {
        if (!line.startsWith("ERROR:"))
            return;
        const QString message = NetworkProxy::explainFailure(
            YtDlp::cleanErrorLine(QString::fromUtf8(line)), NetworkProxy::current().value_or(QString()));
        for (Slot &slot : m_queue) {
            if (slot.awaitingError) {
                slot.error = message;
                slot.awaitingError = false;
                deliver();
                return;
            }
        }
        m_unclaimedErrors.append(message);
    }

    void stdoutLine(const QByteArray &line)
    {
        if (m_received >= m_count)
            return;
        Slot slot {m_received++, std::nullopt, QString(), false};
        if (line.trimmed() == "null") {
            if (m_unclaimedErrors.isEmpty())
                slot.awaitingError = true;
            else
                slot.error = m_unclaimedErrors.takeFirst();
        } else {
            slot.info = CatalogueRun::parseObject(line);
            if (!slot.info)
                slot.error = CatalogueRun::unreadable().message;
        }
        m_queue.push_back(std::move(slot));
        deliver();
    }

    // After the run: nulls still without an ERROR line take the run's own message.
    void finish(const QString &message)
    {
        for (Slot &slot : m_queue) {
            if (slot.awaitingError) {
                slot.error
                    = message.isEmpty() ? QCoreApplication::translate("VideoProbe", "yt-dlp gave no reason") : message;
                slot.awaitingError = false;
            }
        }
        deliver();
    }

    int received() const { return m_received; }

private:
    struct Slot
    {
        int index;
        std::optional<JsonFields::Json> info;
        QString error;
        bool awaitingError;
    };

    void deliver()
    {
        while (!m_queue.empty() && !m_queue.front().awaitingError) {
            const Slot slot = std::move(m_queue.front());
            m_queue.pop_front();
            m_onResult(m_offset + slot.index, slot.info, slot.error);
        }
    }

    int m_count;
    int m_offset;
    const VideoProbe::ResultHandler &m_onResult;
    int m_received = 0;
    std::deque<Slot> m_queue;
    QStringList m_unclaimedErrors;
};

void metadataChunk(
    const QStringList &urls, int offset, const VideoProbe::ResultHandler &onResult, const AccountCookies &cookies)
{
    BatchPairer pairer(int(urls.size()), offset, onResult);
    YtDlp::Options how;
    how.onStderrLine = [&pairer](const QByteArray &line) { pairer.stderrLine(line); };
    how.onStdoutLine = [&pairer](const QByteArray &line) { pairer.stdoutLine(line); };
    const YtDlpRun run = CatalogueRun::runWithCookies(cookies, VideoProbe::metadataOptions(), urls, how);
    if (run.failure)
        throwUnlessReported(*run.failure);
    pairer.finish(run.errors.isEmpty() ? QString() : run.errors.last());
    if (pairer.received() < urls.size()) {
        // yt-dlp stopped before answering for every address.
        YtDlpFailure failure = run.failure.value_or(CatalogueRun::unreadable());
        failure.kind = YtDlpFailure::Kind::Crashed;
        throw CatalogueError(failure);
    }
}

} // namespace

std::optional<YtDlpFailure> VideoProbe::extract(const QString &url, const AccountCookies &cookies)
{
    const QStringList options {QStringLiteral("--quiet"), QStringLiteral("--no-warnings"), QStringLiteral("-J")};
    const YtDlpRun run = CatalogueRun::runWithCookies(cookies, options, {url});
    if (!run.failure)
        return std::nullopt;
    throwUnlessReported(*run.failure);
    return CatalogueRun::normalised(*run.failure);
}

std::optional<JsonFields::Json> VideoProbe::information(
    const QString &url, std::optional<YtDlpFailure> &failure, const AccountCookies &cookies)
{
    const QStringList options {QStringLiteral("--quiet"), QStringLiteral("--no-warnings"), QStringLiteral("-J"),
        QStringLiteral("--no-playlist"), QStringLiteral("--socket-timeout"), QStringLiteral("20")};
    return CatalogueRun::runForRecord(options, url, cookies, failure);
}

QStringList VideoProbe::metadataOptions()
{
    return {QStringLiteral("--quiet"), QStringLiteral("--no-warnings"), QStringLiteral("-J"),
        QStringLiteral("--ignore-errors"), QStringLiteral("--flat-playlist"), QStringLiteral("--no-playlist"),
        QStringLiteral("--socket-timeout"), QStringLiteral("10"), QStringLiteral("--extractor-args"),
        QStringLiteral("youtube:skip=signature")};
}

void VideoProbe::metadata(const QStringList &urls, const ResultHandler &onResult, const AccountCookies &cookies)
{
    for (int offset = 0; offset < urls.size(); offset += ADDRESSES_PER_RUN)
        metadataChunk(urls.mid(offset, ADDRESSES_PER_RUN), offset, onResult, cookies);
}
