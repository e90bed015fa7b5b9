// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/row_state.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

struct HistoryEntry;

// What a list row's "Progress" cell says, in the display language: its text and tool tip, from
// what the list knows of the row's video.
class ProgressCell
{
    // The list's own texts: the catalogues know them by its name.
    Q_DECLARE_TR_FUNCTIONS(ListModel)

public:
    bool complete = false;
    const RowState *state = nullptr; // a download of the video since it was listed, if any
    const HistoryEntry *earlier = nullptr; // when the row reads "Downloaded earlier"
    QString formatNote; // the format chosen for the next download; empty: none

    // What the cell of a downloaded video shows.
    static QString completeText();

    QString text() const;
    // Null (no tip at all) or a text: an empty text hides the tip a row showed before.
    QVariant toolTip() const;

private:
    static QString stateText(const RowState &state);
    static QString earlierToolTip(const HistoryEntry &entry);
};
