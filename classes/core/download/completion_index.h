// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/download/downloaded_files.h"

// The download job's and the working folder's name for the one answer to "is it downloaded".
using CompletionIndex = DownloadedFiles;
