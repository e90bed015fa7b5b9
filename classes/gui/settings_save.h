// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;
class SettingsManager;
class SettingsRecord;

// Writes record as the whole new settings file and only then makes it the store's record, so the
// store and the file never disagree. When the file cannot be written, a message box over parent
// (with this title) tells the user why, and the store keeps what it had.
bool saveSettingsOrWarn(QWidget *parent, SettingsManager &store, const SettingsRecord &record, const QString &title);
