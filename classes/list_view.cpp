// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_view.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace {

// The longest texts a "Progress" cell usually holds: a percentage, the completion mark and the
// error kinds. Longer ones are elided; their cells carry a tool tip.
const QStringList PROGRESS_SAMPLES {QStringLiteral("100.0 %"), QStringLiteral("Complete"),
    QStringLiteral("Download error"), QStringLiteral("Network error"), QStringLiteral("Unexpected error")};

// Characters the title keeps before the link gives up width for it.
const int TITLE_MINIMUM_CHARACTERS = 12;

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
    setTextElideMode(Qt::ElideRight);
}

QString VideoListView::emptyHint()
{
    return QStringLiteral("Paste a channel, playlist or video address above and press Fetch");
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
    int width = header()->sectionSizeHint(ProgressColumn);
    for (const QString &sample : PROGRESS_SAMPLES) {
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
    if (m_fitting || !model() || model()->columnCount(rootIndex()) != ColumnCount)
        return;
    m_fitting = true;
    const ListColumnWidths widths = fitListColumns(viewport()->width(), naturalWidth(CheckColumn),
        naturalWidth(LinkColumn), progressColumnWidth(), fontMetrics().averageCharWidth() * TITLE_MINIMUM_CHARACTERS);
    header()->resizeSection(CheckColumn, widths.check);
    header()->resizeSection(TitleColumn, widths.title);
    header()->resizeSection(LinkColumn, widths.link);
    header()->resizeSection(ProgressColumn, widths.progress);
    m_fitting = false;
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
    if (index.column() != TitleColumn || !index.data(Qt::ToolTipRole).toString().isEmpty() || !isElided(index))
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
