// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

// Builds a message window whose OK button closes it through accept; setting the layout makes the
// label and the button box its children, deleted with it.
CustomDialog::CustomDialog(const QString &title, const QString &message, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout;
    layout->addWidget(new QLabel(message));
    layout->addWidget(buttonBox);
    setLayout(layout);
}
