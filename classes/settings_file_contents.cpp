// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's group of what lands in the file: subtitles, the cover, tags, chapters
// and sponsor segments.
#include "settings.h"

#include "core/settings/file_contents.h"
#include "ui_settings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <algorithm>

// Fills, shows and reads back the window's controls for what goes into the file besides the
// streams. setup_file_contents adds the dropdown items and one checkbox per sponsor category, and
// has to run before populate_file_contents and sponsorCategoriesOnScreen, which find a checkbox by
// its position in FileContents::categories(). A record then goes on screen through
// populate_file_contents, and the ticked categories come back as text through
// sponsorCategoriesOnScreen. In between, a change of the dropdown greys the checkboxes out or
// brings them back.
void SettingsDialog::setup_file_contents()
{
    // Shown translated, stored as the label.
    for (const QString &label : FileContents::sponsorModeLabels())
        ui->sponsor_segments_dropdown->addItem(
            QCoreApplication::translate("FileContents", label.toUtf8().constData()), label);
    const QList<FileContents::Category> &categories = FileContents::categories();
    for (int i = 0; i < categories.size(); ++i) {
        auto *check
            = new QCheckBox(QCoreApplication::translate("FileContents", categories.at(i).label.toUtf8().constData()),
                ui->file_contents_group);
        check->setObjectName(QStringLiteral("sponsor_category_") + categories.at(i).name);
        // Two columns, filled row by row: i = 3 lands in row 1, column 1.
        ui->sponsor_categories_grid->addWidget(check, i / 2, i % 2);
        sponsor_category_checks.append(check);
    }
    // Connected last, so that adding the items above does not call the slot while the group is
    // half built.
    connect(
        ui->sponsor_segments_dropdown, &QComboBox::currentIndexChanged, this, &SettingsDialog::toggle_sponsor_fields);
}

void SettingsDialog::populate_file_contents(const SettingsRecord &record)
{
    // Shown as read, so that what the downloads do is what the window shows.
    const FileContents contents = FileContents::fromSettings(record);
    // The field gets the record's own text, not a value rebuilt from contents.
    ui->subtitles_edit->setText(record.text(FileContents::KEY_SUBTITLES, {}));
    ui->subtitles_automatic_check->setChecked(contents.automaticSubtitles);
    ui->subtitles_embed_radio->setChecked(contents.embedSubtitles);
    ui->subtitles_beside_radio->setChecked(!contents.embedSubtitles);
    ui->embed_thumbnail_check->setChecked(contents.embedThumbnail);
    ui->embed_metadata_check->setChecked(contents.embedMetadata);
    ui->embed_chapters_check->setChecked(contents.embedChapters);
    // findData gives -1 for a label that is not in the list; max turns that into the first item
    // instead of an empty dropdown.
    ui->sponsor_segments_dropdown->setCurrentIndex(
        std::max(0, ui->sponsor_segments_dropdown->findData(FileContents::labelOf(contents.sponsorMode))));
    const QList<FileContents::Category> &categories = FileContents::categories();
    for (int i = 0; i < categories.size(); ++i)
        sponsor_category_checks.at(i)->setChecked(contents.sponsorCategories.contains(categories.at(i).name));
}

void SettingsDialog::toggle_sponsor_fields()
{
    // Compares the item's data, the stored label, because the visible text changes with the
    // display language.
    const bool used = ui->sponsor_segments_dropdown->currentData().toString()
        != FileContents::labelOf(FileContents::SponsorMode::Off);
    for (QCheckBox *check : std::as_const(sponsor_category_checks))
        check->setEnabled(used);
}

// The names follow the order of categories(), not the order of clicking, and no tick gives an
// empty string. Greyed-out checkboxes count too, so the choice of categories is kept while
// segments are switched off.
QString SettingsDialog::sponsorCategoriesOnScreen() const
{
    QStringList names;
    const QList<FileContents::Category> &categories = FileContents::categories();
    for (int i = 0; i < categories.size(); ++i) {
        if (sponsor_category_checks.at(i)->isChecked())
            names.append(categories.at(i).name);
    }
    return names.join(QStringLiteral(", "));
}
