// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/fixed_placement.h"

#include <QStyle>
#include <QWidget>

// Flips each child's rectangle within the form's width: in a form 400 wide, a child 100 wide at x
// 10 moves to x 290.
void mirrorFixedPlacement(QWidget *form)
{
    if (!form->isRightToLeft())
        return;
    for (QWidget *child : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A child that is a window of its own is not positioned within the form.
        if (!child->isWindow())
            child->setGeometry(QStyle::visualRect(Qt::RightToLeft, form->rect(), child->geometry()));
    }
}
