// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTreeView>

// Widths of the list's four columns within a viewport.
struct ListColumnWidths
{
    int check = 0;
    int title = 0;
    int link = 0;
    int progress = 0;

    int total() const { return check + title + link + progress; }
    bool operator==(const ListColumnWidths &) const = default;
};

// Shares a viewport's width out among the list's columns: "Progress" and the check box keep
// their widths at the ends, the link gets its natural width unless that would leave the title
// less than titleMinimum or a third of the room between them, and the title takes whatever is
// left (its text is elided).
ListColumnWidths fitListColumns(
    int viewportWidth, int checkWidth, int linkNatural, int progressWidth, int titleMinimum);

// The tree view of the video list. It keeps the "Progress" column in view at the right end
// whatever the window's width, shows a title that does not fit in full in its tool tip, and
// tells the user what to do while the list is empty. It reads the model only through the
// item-model interface, so it works with any model that has ListModel's four columns.
class VideoListView : public QTreeView
{
    Q_OBJECT

public:
    explicit VideoListView(QWidget *parent = nullptr);

    // The text shown in the viewport while the list has no rows.
    static QString emptyHint();
    // Where the hint's text lies, in viewport coordinates.
    QRect emptyHintRect() const;
    // The fixed width of "Progress": room for its header and for its longest usual texts.
    int progressColumnWidth() const;
    // The width the column's contents and header take in full (as resizeColumnToContents gives).
    int naturalWidth(int column) const;

protected:
    // A change of more rows than are in view repaints only the rows in view.
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles = {}) override;
    void updateGeometries() override;
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitColumns();
    // The part of the viewport the hint is centred and wrapped in.
    QRect emptyHintArea() const;
    bool isElided(const QModelIndex &index) const;
    bool showTitleToolTip(const QPoint &pos, const QPoint &globalPos);

    bool m_fitting = false;
};
