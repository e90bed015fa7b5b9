// SPDX-License-Identifier: GPL-3.0-or-later
#include "download_history_window.h"

#include "core/history/download_history.h"
#include "core/process/regular_file.h"
#include "core/process/whole_file_save.h"
#include "gui/history_model.h"
#include "ui_download_history.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QShortcut>
#include <QUrl>
#include <utility>

namespace {

// Shows the download history in a filterable list and acts on the selected rows. The list reads
// from a HistoryModel over the DownloadHistory object, while removing, clearing, importing and
// exporting go to that history directly. A model reset or a change of selection recomputes which
// buttons are enabled, and a reset also rewrites the count in the message label. That label is
// shared: counts, import and export summaries and errors replace one another in it. Actions fetch
// the selection afresh when they run instead of keeping it.
constexpr int SEARCH_DELAY_MS = 200;
// An archive of a million videos takes 20 MB.
constexpr qint64 MAX_ARCHIVE_BYTES = qint64(256) * 1024 * 1024;

} // namespace

DownloadHistoryWindow::DownloadHistoryWindow(DownloadHistory *history, QWidget *parent)
    : QDialog(parent)
    , m_history(history)
    , ui(std::make_unique<Ui_DownloadHistoryWindow>())
{
    // Replaces the dialog window type that QDialog sets, so this opens as an ordinary window
    // although it has a parent.
    setWindowFlags(Qt::Window);
    ui->setupUi(this);
    // The window owns the model as its QObject parent. It has to exist before the first
    // updateButtons and showCount below, which both read it.
    m_model = new HistoryModel(history, this);
    m_model->setObjectName(QStringLiteral("historyModel"));
    // Setting the model gives the view a new selection model, so the selectionChanged connection
    // below must come after this line.
    ui->historyView->setModel(m_model);
    QHeaderView *header = ui->historyView->header();
    header->resizeSection(HistoryModel::TitleColumn, 260);
    header->resizeSection(HistoryModel::DateColumn, 200);
    header->resizeSection(HistoryModel::FileColumn, 280);

    m_searchDelay.setSingleShot(true);
    m_searchDelay.setInterval(SEARCH_DELAY_MS);
    // Each change of the text restarts the running timer. Three keys typed 100 ms apart cause one
    // search, 200 ms after the third. The signal's text is dropped, and the timeout reads the
    // field as it is by then.
    connect(ui->searchEdit, &QLineEdit::textChanged, &m_searchDelay, qOverload<>(&QTimer::start));
    connect(&m_searchDelay, &QTimer::timeout, this, [this] { m_model->setFilter(ui->searchEdit->text()); });

    // A reset empties the selection without emitting selectionChanged, so the buttons have to be
    // updated here as well.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        updateButtons();
        showCount();
    });
    connect(ui->historyView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &DownloadHistoryWindow::updateButtons);
    connect(ui->historyView, &QAbstractItemView::doubleClicked, this, &DownloadHistoryWindow::openFile);
    auto *remove = new QShortcut(QKeySequence(Qt::Key_Delete), ui->historyView);
    // Delete removes entries only while the list itself has the focus; in the search field it
    // still edits the text.
    remove->setContext(Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, &DownloadHistoryWindow::removeSelected);

    using Action = void (DownloadHistoryWindow::*)();
    const std::pair<QPushButton *, Action> buttons[] = {{ui->openFileButton, &DownloadHistoryWindow::openFile},
        {ui->showInFolderButton, &DownloadHistoryWindow::showInFolder},
        {ui->copyLinkButton, &DownloadHistoryWindow::copyLinks},
        {ui->removeButton, &DownloadHistoryWindow::removeSelected},
        {ui->clearButton, &DownloadHistoryWindow::clearHistory},
        {ui->importButton, &DownloadHistoryWindow::importArchive},
        {ui->exportButton, &DownloadHistoryWindow::exportArchive}};
    for (const auto &[button, action] : buttons)
        connect(button, &QPushButton::clicked, this, action);
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::close);
    // Neither a reset nor a selection change has reached the connections above yet, so the initial
    // state is set by hand.
    updateButtons();
    showCount();
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
DownloadHistoryWindow::~DownloadHistoryWindow() = default;

// Row numbers refer to the model, which may be filtered, so entries are looked up there and not by
// position in the history.
HistoryEntries DownloadHistoryWindow::selectedEntries() const
{
    HistoryEntries entries;
    const QModelIndexList rows = ui->historyView->selectionModel()->selectedRows();
    entries.reserve(rows.size());
    for (const QModelIndex &row : rows)
        entries.append(m_model->entry(row.row()));
    return entries;
}

void DownloadHistoryWindow::updateButtons()
{
    const HistoryEntries selected = selectedEntries();
    // Guards each first() below, which must not be called on an empty list.
    const bool one = selected.size() == 1;
    ui->openFileButton->setEnabled(one && QFileInfo(selected.first().path).isFile());
    // Needs only the folder, not the file: an entry whose file was deleted can still lead to where
    // it lay.
    ui->showInFolderButton->setEnabled(
        one && !selected.first().imported() && QFileInfo(selected.first().path).absoluteDir().exists());
    ui->copyLinkButton->setEnabled(!selected.isEmpty());
    ui->removeButton->setEnabled(!selected.isEmpty());
    // Clearing and exporting cover the whole history, so these two ignore the filter and stay
    // enabled when a search matches nothing.
    ui->clearButton->setEnabled(!m_history->entries().isEmpty());
    ui->exportButton->setEnabled(!m_history->entries().isEmpty());
}

void DownloadHistoryWindow::showCount()
{
    // With a filter that leaves 3 of 120 entries the label reads "3 of 120 videos match"; without
    // one it reads "120 videos".
    const qsizetype all = m_history->entries().size();
    const int shown = m_model->rowCount();
    if (!m_model->filter().isEmpty())
        showMessage(tr("%1 of %2 videos match").arg(shown).arg(all));
    else
        showMessage(all == 1 ? tr("1 video") : tr("%1 videos").arg(all));
}

void DownloadHistoryWindow::showMessage(const QString &text)
{
    ui->messageLabel->setText(text);
}

void DownloadHistoryWindow::openFile()
{
    const HistoryEntries selected = selectedEntries();
    // Checked again because a double click arrives without passing the button, and the file may
    // have gone since the buttons were updated.
    if (selected.size() == 1 && QFileInfo(selected.first().path).isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(selected.first().path));
}

void DownloadHistoryWindow::showInFolder()
{
    const HistoryEntries selected = selectedEntries();
    if (selected.size() == 1 && !selected.first().imported())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(selected.first().path).absolutePath()));
}

void DownloadHistoryWindow::copyLinks()
{
    QStringList links;
    for (const HistoryEntry &entry : selectedEntries())
        links.append(entry.url);
    // With nothing selected the clipboard keeps its content.
    if (!links.isEmpty())
        QGuiApplication::clipboard()->setText(links.join(u'\n'));
}

void DownloadHistoryWindow::removeSelected()
{
    // The ids are collected before anything is removed, since row numbers need not hold once the
    // history changes.
    QStringList ids;
    for (const HistoryEntry &entry : selectedEntries())
        ids.append(entry.id);
    m_history->remove(ids);
}

void DownloadHistoryWindow::clearHistory()
{
    const qsizetype count = m_history->entries().size();
    if (count == 0)
        return;
    // No is the default button, so pressing Enter at once keeps the history.
    const QMessageBox::StandardButton answer = QMessageBox::question(this, tr("Clear download history"),
        tr("Remove all %n videos from the download history? The files stay where they are.", nullptr, int(count)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        m_history->clear();
}

void DownloadHistoryWindow::importArchive()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Import download archive"), QDir::homePath(), tr("Download archives (*.txt);;All files (*)"));
    if (path.isEmpty())
        return;
    const RegularFileRead file = readRegularFile(path, MAX_ARCHIVE_BYTES);
    if (!file.ok()) {
        //: %1: a file, %2: why it could not be read
        showMessage(file.reason.isEmpty() ? tr("Could not read %1").arg(path)
                                          : tr("Could not read %1: %2").arg(path, file.reason));
        return;
    }
    // For 5 taken, 2 known and 0 skipped, the message has the sentence for the 5 and the one for
    // the 2; a zero count adds none.
    const DownloadHistory::ImportCount count = m_history->importArchive(file.contents);
    //: %1: the name of the file imported
    QString text = tr("Imported %n videos from %1.", nullptr, count.taken).arg(QFileInfo(path).fileName());
    if (count.known > 0) {
        //: follows "Imported 5 videos from archive.txt."; %n: videos of the file
        text += QLatin1Char(' ') + tr("%n were in the history already.", nullptr, count.known);
    }
    if (count.skipped > 0)
        text += QLatin1Char(' ') + tr("%n lines not naming a YouTube video were skipped.", nullptr, count.skipped);
    // Written after the import, so it replaces a count that a model reset during the import put in
    // the label.
    showMessage(text);
}

void DownloadHistoryWindow::exportArchive()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Export download archive"),
        QDir(QDir::homePath()).filePath(QStringLiteral("download-archive.txt")),
        tr("Download archives (*.txt);;All files (*)"));
    if (path.isEmpty())
        return;
    int leftOut = 0;
    // The summary below counts newlines in these bytes, so it relies on each exported line ending
    // in one: two such lines are reported as 2 videos.
    const QByteArray bytes = m_history->exportArchive(&leftOut);
    // A returned value is the reason for the failure; an empty optional means the file was
    // written.
    if (const std::optional<QString> reason = saveWholeFile(path, bytes)) {
        showMessage(tr("Could not write %1: %2").arg(path, *reason));
        return;
    }
    //: %1: the file written
    QString text = tr("Exported %n videos to %1.", nullptr, int(bytes.count('\n'))).arg(path);
    if (leftOut > 0) {
        text += QLatin1Char(' ')
            + tr("%n videos of other sites were left out: the format names YouTube videos only.", nullptr, leftOut);
    }
    showMessage(text);
}
