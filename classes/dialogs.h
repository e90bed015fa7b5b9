// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QDialogButtonBox;

// A small titled message with one OK button; built without a parent.
class CustomDialog : public QDialog
{
    Q_OBJECT

public:
    CustomDialog(const QString &title, const QString &message, QWidget *parent = nullptr);

    QDialogButtonBox *buttonBox = nullptr;
};
