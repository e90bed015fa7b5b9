// SPDX-License-Identifier: GPL-3.0-or-later
#include "download_thread.h"

// Names pass through unchanged, and no path counts as finished.
QString DownloadThread::sanitize_filename(const QString &filename) { return filename; }
bool DownloadThread::is_download_complete(const QString &) { return false; }
