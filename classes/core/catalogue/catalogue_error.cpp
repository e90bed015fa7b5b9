// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue/catalogue_error.h"

// Sorts yt-dlp failures: Downloader and Timeout go back to the caller, other kinds are thrown,
// with what() copying the message before the move.
CatalogueError::CatalogueError(YtDlpFailure failure)
    : std::runtime_error(failure.message.toStdString())
    , m_failure(std::move(failure))
{ }

void throwUnlessReported(const YtDlpFailure &failure)
{
    if (failure.kind != YtDlpFailure::Kind::Downloader && failure.kind != YtDlpFailure::Kind::Timeout)
        throw CatalogueError(failure);
}
