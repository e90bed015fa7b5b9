// SPDX-License-Identifier: GPL-3.0-or-later
#include "format_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Builds a dialog that starts reading a video's formats on another thread as soon as it is
// constructed, and keeps the list and the use button disabled until showFormats() has rows to
// offer. The list runs in the reverse order of m_formats, so each row carries its index into
// m_formats, and useSelected() goes by that index rather than by the row's position. Choosing a
// format and going back to the settings both emit chosen() before accept(); cancelling emits
// nothing.
FormatDialog::FormatDialog(const QString &url, const QString &title, const AccountCookies &cookies,
    const SettingsRecord &settings, const std::optional<VideoFormat> &current, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_current(current)
{
    setObjectName(QStringLiteral("formatDialog"));
    setWindowTitle(tr("Choose format"));
    resize(760, 420);

    m_status = new QLabel(tr("Reading the formats of \"%1\"…").arg(title), this);
    m_status->setObjectName(QStringLiteral("format_status"));
    m_status->setWordWrap(true);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("format_list"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels(
        {tr("Format"), tr("Resolution"), tr("Frame rate"), tr("Codecs"), tr("Container"), tr("Size or bit rate")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->setEnabled(false);

    m_use = new QPushButton(tr("Use this format"), this);
    m_use->setObjectName(QStringLiteral("format_use_button"));
    m_use->setEnabled(false);
    auto *reset = new QPushButton(tr("As in settings"), this);
    reset->setObjectName(QStringLiteral("format_reset_button"));
    reset->setToolTip(tr("Downloads of this video follow the settings again."));
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("format_cancel_button"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_use);
    buttons->addWidget(reset);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    connect(m_use, &QPushButton::clicked, this, &FormatDialog::useSelected);
    // A double click takes the same path as the button. The slot has no parameters, so the item
    // and column that the signal carries are dropped, and the current item counts.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &FormatDialog::useSelected);
    connect(reset, &QPushButton::clicked, this, [this] {
        emit chosen(std::nullopt);
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The dialog's own: deleting the dialog stops the probe and waits for its thread.
    m_probe = new FormatProbeJob(url, cookies, this);
    connect(m_probe, &FormatProbeJob::probeFinished, this, &FormatDialog::showFormats);
    // The probe goes away once its thread has ended, which sets the QPointer m_probe to null. The
    // destructor's check relies on that.
    connect(m_probe, &QThread::finished, m_probe, &QObject::deleteLater);
    // Started last, when the widgets that the result fills exist and its receiver is connected.
    m_probe->start();
}

FormatDialog::~FormatDialog()
{
    // The probe, the dialog's child, is stopped as it goes: its result must not reach what is
    // left of the dialog meanwhile.
    if (m_probe)
        m_probe->disconnect(this);
}

void FormatDialog::showFormats(const FormatProbeResult &result)
{
    // On any other outcome the list and the use button stay disabled, which leaves only the reset
    // and cancel buttons.
    if (result.outcome != FormatProbeResult::Outcome::Listed) {
        m_status->setText(result.outcome == FormatProbeResult::Outcome::Failed
                ? tr("The formats could not be read: %1").arg(result.message)
                : tr("Stopped."));
        return;
    }
    m_formats = VideoFormat::listOf(result.information);
    if (m_formats.isEmpty()) {
        m_status->setText(tr("The video lists no formats to choose from."));
        return;
    }
    // The row's own choice when it is still offered, else what the settings would choose.
    int selected = -1;
    // Without a current choice the condition fails at once and selected stays -1. The loop does
    // not stop at a hit, so the last of several equal ids would win.
    for (qsizetype i = 0; m_current && i < m_formats.size(); ++i) {
        if (m_formats.at(i).id == m_current->id)
            selected = int(i);
    }
    // Worked out even when the row's own choice was found, because the row of this index is also
    // marked "(settings)" below.
    const int preferred = VideoFormat::preferredIndex(m_formats, m_settings);
    if (selected < 0)
        selected = preferred;
    // With three formats i runs 2, 1, 0, so the top row shows index 2. The signed index lets the
    // loop end at -1.
    for (qsizetype i = m_formats.size() - 1; i >= 0; --i) {
        // Best first, as people read such a list.
        const VideoFormat &format = m_formats.at(i);
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(IdColumn, i == preferred ? tr("%1 (settings)").arg(format.id) : format.id);
        item->setText(ResolutionColumn, format.resolutionText());
        item->setText(FrameRateColumn, format.frameRateText());
        item->setText(CodecsColumn, format.codecsText());
        item->setText(ContainerColumn, format.ext);
        item->setText(SizeColumn, format.sizeText());
        // The index into m_formats, which useSelected() reads back: the top row of three holds 2,
        // not 0.
        item->setData(IdColumn, Qt::UserRole, int(i));
        if (i == selected)
            m_list->setCurrentItem(item);
    }
    m_status->setText(m_current ? tr("Chosen for this video: %1").arg(m_current->summary())
                                : tr("Downloads of this video follow the settings."));
    m_list->setEnabled(true);
    m_use->setEnabled(true);
    // As the default button it answers the Enter key, so the preselected format can be taken
    // without the mouse.
    m_use->setDefault(true);
    m_list->setFocus();
}

void FormatDialog::useSelected()
{
    const QTreeWidgetItem *item = m_list->currentItem();
    // A double click gets here without passing through the button, so the button's state is tested
    // here as well.
    if (!item || !m_use->isEnabled())
        return;
    emit chosen(m_formats.at(item->data(IdColumn, Qt::UserRole).toInt()));
    accept();
}
