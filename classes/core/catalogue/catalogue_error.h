// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/process/ytdlp.h"

#include <QString>
#include <stdexcept>

// A failure of a catalogue run that its callers do not handle as a value: yt-dlp missing, killed,
// stopped on request, or account cookies that cannot be used (the message names their source).
class CatalogueError : public std::runtime_error
{
public:
    explicit CatalogueError(YtDlpFailure failure);

    const YtDlpFailure &failure() const { return m_failure; }
    QString message() const { return m_failure.message; }
    // The run was stopped because the thread was asked to stop: nothing to report to the user.
    bool interrupted() const { return m_failure.kind == YtDlpFailure::Kind::Interrupted; }

private:
    YtDlpFailure m_failure;
};

// Throws CatalogueError unless the failure is one yt-dlp reported itself (an ERROR or a time-out).
void throwUnlessReported(const YtDlpFailure &failure);
