// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Forms that place their rows at fixed positions are drawn for left-to-right reading: in a
// right-to-left language the rows' own layouts mirror, but the positions do not. This mirrors the
// positions of form's direct children across its width, so the whole form reads from the right.
// Nothing happens when form reads left to right. Call once, after the form's widgets are placed.
void mirrorFixedPlacement(QWidget *form);
