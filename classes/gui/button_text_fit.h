// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QPushButton;

// Keeps a button at least as wide as its text needs in the font it is drawn with, and never
// narrower than the minimum its form gives it. The desktop may draw a named family with a
// wider font; without this, a narrow window squeezes the button to its form's minimum and
// clips the text.
class ButtonTextFit : public QObject
{
    Q_OBJECT

public:
    // Fits button now and again whenever its font or style changes; lives as long as the button.
    static void attach(QPushButton *button);

    // The width the button needs for its whole text, padding and frame included.
    static int neededWidth(const QPushButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ButtonTextFit(QPushButton *button);
    void fit();

    QPushButton *m_button;
    int m_formMinimum;
};
