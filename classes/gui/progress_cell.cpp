// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/progress_cell.h"

#include "core/history/history_entry.h"

#include <QLocale>

QString ProgressCell::completeText()
{
    //: status of a row whose video is downloaded
    return tr("Complete");
}

QString ProgressCell::text() const
{
    if (complete)
        return completeText();
    if (earlier)
        return tr("Downloaded earlier");
    return state ? stateText(*state) : QString();
}

QVariant ProgressCell::toolTip() const
{
    // A complete row keeps only the remark of the download that completed it.
    QString tip;
    if (earlier)
        tip = earlierToolTip(*earlier);
    else if (state && (!complete || state->stage == RowState::Stage::Done))
        tip = state->toolTip;
    // The format chosen for the next download, whatever the row reads now.
    if (!formatNote.isEmpty())
        tip = tip.isEmpty() ? formatNote : tip + QLatin1Char('\n') + formatNote;
    if (tip.isEmpty())
        return state && !complete ? QVariant(QString()) : QVariant();
    return tip;
}

QString ProgressCell::stateText(const RowState &state)
{
    switch (state.stage) {
    case RowState::Stage::Done:
        return QString();
    case RowState::Stage::Cancelled:
        //: status of a row whose download was cancelled
        return tr("Cancelled");
    case RowState::Stage::Paused:
        if (state.text.isEmpty()) {
            //: status of a row whose download is paused
            return tr("Paused");
        }
        //: status of a paused row; %1: the percentage reached, "45.3 %"
        return tr("Paused %1").arg(state.text);
    default:
        return state.text;
    }
}

QString ProgressCell::earlierToolTip(const HistoryEntry &entry)
{
    const QString date = QLocale().toString(entry.date.toLocalTime(), QLocale::ShortFormat);
    if (entry.imported())
        return tr("Listed in a download archive imported on %1").arg(date);
    return tr("Downloaded on %1 to %2").arg(date, entry.path);
}
