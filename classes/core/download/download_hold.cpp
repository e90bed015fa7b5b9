// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/download/download_hold.h"

#include "core/download/download_result.h"
#include "core/download/service_refusal.h"
#include "core/process/diagnostics.h"

// Tells a refusal from other failures by the result's message, and keeps one hold at a time, with
// its message, until end() clears both.
bool DownloadHold::isRefusal(const DownloadResult &result)
{
    return result.failed() && ServiceRefusal::asksWhoYouAre(result.message);
}

bool DownloadHold::begin(const QString &message)
{
    // A later refusal during the hold neither replaces the first message nor prints again.
    if (m_held)
        return false;
    m_held = true;
    m_message = message;
    printDiagnostic(QStringLiteral("The service refused this client; the downloads wait: %1").arg(message));
    return true;
}

void DownloadHold::end()
{
    m_held = false;
    m_message.clear();
}
