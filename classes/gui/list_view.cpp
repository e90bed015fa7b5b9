// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/list_view.h"

#include "download_thread.h"
#include "gui/list_model.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace {

// Characters the title keeps before the link gives up width for it.
const int TITLE_MINIMUM_CHARACTERS = 12;

// Rows measured when a column is sized to its contents: the rows in view and as many around
// them as make this many (Qt's default, 1,000, costs tens of milliseconds on every rebuild of a
// large list). A longer title further down is elided and shown in full in its tool tip.
const int ROWS_MEASURED = 250;

// A change of fewer rows than this is left to Qt as it is.
const int FEW_ROWS_CHANGED = 64;

const int HINT_MARGIN = 24;
const int HINT_FLAGS = Qt::AlignCenter | Qt::TextWordWrap;

} // namespace

ListColumnWidths fitListColumns(int viewportWidth, int checkWidth, int linkNatural, int progressWidth, int titleMinimum)
{
    ListColumnWidths widths;
    widths.check = checkWidth;
    widths.progress = progressWidth;
    const int rest = std::max(0, viewportWidth - checkWidth - progressWidth);
    // A long address must not starve the title: the title keeps a third of the room at least.
    const int titleFloor = std::max(titleMinimum, rest / 3);
    widths.link = std::clamp(rest - titleFloor, 0, linkNatural);
    widths.title = rest - widths.link;
    return widths;
}

VideoListView::VideoListView(QWidget *parent)
    : QTreeView(parent)
{
    // The widths follow the viewport; dragging a border would only be undone at the next layout.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setMinimumSectionSize(0);
    header()->setResizeContentsPrecision(ROWS_MEASURED);
    setTextElideMode(Qt::ElideRight);
}

QString VideoListView::emptyHint()
{
    return tr("Paste a channel, playlist or video address above and press Fetch");
}

QRect VideoListView::emptyHintArea() const
{
    return viewport()->rect().adjusted(HINT_MARGIN, HINT_MARGIN, -HINT_MARGIN, -HINT_MARGIN);
}

QRect VideoListView::emptyHintRect() const
{
    return viewport()->fontMetrics().boundingRect(emptyHintArea(), HINT_FLAGS, emptyHint());
}

int VideoListView::progressColumnWidth() const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    int width = header()->sectionSizeHint(ListModel::ProgressColumn);
    // The longest texts the cell usually holds, in the display language: a percentage, the
    // completion mark and the failures' words. Longer ones are elided; their cells carry a tool tip.
    using Kind = DownloadThread::FailureKind;
    const QStringList samples {QStringLiteral("100.0 %"), ListModel::completeText(),
        DownloadThread::failureText(Kind::Download), DownloadThread::failureText(Kind::Network),
        DownloadThread::failureText(Kind::Unexpected)};
    for (const QString &sample : samples) {
        option.text = sample;
        width = std::max(width, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width());
    }
    return width;
}

int VideoListView::naturalWidth(int column) const
{
    return std::max(sizeHintForColumn(column), header()->sectionSizeHint(column));
}

void VideoListView::fitColumns()
{
    if (m_fitting || !model() || model()->columnCount(rootIndex()) != ListModel::ColumnCount)
        return;
    m_fitting = true;
    const ListColumnWidths widths
        = fitListColumns(viewport()->width(), naturalWidth(ListModel::CheckColumn), naturalWidth(ListModel::LinkColumn),
            progressColumnWidth(), fontMetrics().averageCharWidth() * TITLE_MINIMUM_CHARACTERS);
    header()->resizeSection(ListModel::CheckColumn, widths.check);
    header()->resizeSection(ListModel::TitleColumn, widths.title);
    header()->resizeSection(ListModel::LinkColumn, widths.link);
    header()->resizeSection(ListModel::ProgressColumn, widths.progress);
    m_fitting = false;
}

// Qt works out the area to repaint row by row over the whole range, which for a change of
// 100,000 rows (a rebuild's completion, a state shown in a column) holds up the window for tens
// of milliseconds. Rows out of view need nothing: the model serves them when they are drawn, and
// every row is one line high.
void VideoListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    // A hidden view repaints nothing and lays its rows out only once shown: asking it for the rows
    // in view would lay them out on every change.
    if (!isVisible() || !model() || topLeft.parent() != rootIndex()
        || bottomRight.row() - topLeft.row() < FEW_ROWS_CHANGED) {
        QTreeView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    const QModelIndex first = indexAt(QPoint(0, 0));
    if (!first.isValid()) {
        QTreeView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    const QModelIndex lastShown = indexAt(QPoint(0, viewport()->height() - 1));
    const int last = lastShown.isValid() ? lastShown.row() : model()->rowCount(rootIndex()) - 1;
    if (topLeft.row() >= first.row() && bottomRight.row() <= last) {
        QTreeView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    const int top = std::max(topLeft.row(), first.row());
    const int bottom = std::min(bottomRight.row(), last);
    if (top > bottom)
        return;
    QTreeView::dataChanged(model()->index(top, topLeft.column(), rootIndex()),
        model()->index(bottom, bottomRight.column(), rootIndex()), roles);
}

// Runs after every change of the viewport's size, of the rows and of the columns' widths (such
// as the list rebuild's resizing to contents), so the columns always fill the viewport exactly.
void VideoListView::updateGeometries()
{
    fitColumns();
    QTreeView::updateGeometries();
}

bool VideoListView::isElided(const QModelIndex &index) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QRect cell = visualRect(index);
    option.rect = cell;
    return itemDelegateForIndex(index)->sizeHint(option, index).width() > cell.width();
}

bool VideoListView::showTitleToolTip(const QPoint &pos, const QPoint &globalPos)
{
    const QModelIndex index = indexAt(pos);
    // A cell's own tool tip (a failure's message, say) wins over the title.
    if (index.column() != ListModel::TitleColumn || !index.data(Qt::ToolTipRole).toString().isEmpty()
        || !isElided(index))
        return false;
    QToolTip::showText(globalPos, index.data(Qt::DisplayRole).toString(), viewport(), visualRect(index));
    return true;
}

bool VideoListView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (showTitleToolTip(help->pos(), help->globalPos()))
            return true;
    }
    return QTreeView::viewportEvent(event);
}

void VideoListView::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
    if (model() && model()->rowCount(rootIndex()) > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(emptyHintArea(), HINT_FLAGS, emptyHint());
}
