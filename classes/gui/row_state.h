// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where one video's download stands. It belongs to the video (its watch address), not to a row,
// so that a rebuild of the list shows it again.
struct RowState
{
    enum class Stage { None, Waiting, Running, Paused, Failed, Cancelled, Done };
    Stage stage = Stage::None;
    // Running: the percentage, "45.3 %"; Paused: the percentage reached, or empty; Failed: the
    // error kind. The "Progress" cell adds the words of the stage ("Paused", "Cancelled") itself,
    // in the display language.
    QString text;
    QString toolTip; // yt-dlp's message for a failure; speed, size and time left while running

    bool isActive() const { return stage == Stage::Waiting || stage == Stage::Running; }
};
