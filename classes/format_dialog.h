// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/account/login_cookie_source.h"
#include "core/catalogue/format_probe_job.h"
#include "core/download/video_format.h"
#include "core/settings/settings_record.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <optional>

class QLabel;
class QPushButton;
class QTreeWidget;

// "Choose format…" of a row: lists the formats of one video, read by one probe off the window's
// thread, with the format the settings would choose (or the row's own choice) preselected.
// Closing it while the probe runs stops the probe.
class FormatDialog : public QDialog
{
    Q_OBJECT

public:
    enum Column { IdColumn, ResolutionColumn, FrameRateColumn, CodecsColumn, ContainerColumn, SizeColumn, ColumnCount };

    // current: the row's choice so far; none: as in settings.
    FormatDialog(const QString &url, const QString &title, const AccountCookies &cookies,
        const SettingsRecord &settings, const std::optional<VideoFormat> &current, QWidget *parent = nullptr);
    ~FormatDialog() override;

signals:
    // The user's choice for the row's next downloads: a format, or none for "as in settings".
    void chosen(const std::optional<VideoFormat> &format);

private:
    void showFormats(const FormatProbeResult &result);
    void useSelected();

    QPointer<FormatProbeJob> m_probe;
    SettingsRecord m_settings;
    std::optional<VideoFormat> m_current;
    QList<VideoFormat> m_formats;
    QLabel *m_status = nullptr;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_use = nullptr;
};
