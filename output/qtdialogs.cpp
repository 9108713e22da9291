/*
 * Asks and tells the user things in modal Qt dialogs, and hands a file to the desktop's default
 * program. Each dialog lives on the stack of its method and holds the caller in a nested event
 * loop until it closes, so other events of the application are still handled meanwhile. A dialog
 * that is cancelled gives an empty optional, or Cancel from the save question, so callers see no
 * Qt result codes. The dialogs share the parent window and nothing else: no answer is kept in the
 * object between calls.
 */
#include "dialogs.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace corbel::output {

void QtDialogs::message(const QString& text, const QString& title, MessageIcon icon)
{
    // Stop alone gets the critical icon; any other value falls to the information one, here and in
    // messageWithAction.
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Information, title, text,
                    QMessageBox::Ok, parent_);
    box.exec();
}

bool QtDialogs::messageWithAction(const QString& text, const QString& title, MessageIcon icon, const QString& action)
{
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Information, title, text,
                    QMessageBox::Ok, parent_);
    // The box owns this button, so the pointer is good only while the box lives; it is kept to be
    // compared with the clicked one.
    QPushButton* act = box.addButton(action, QMessageBox::ActionRole);
    // Enter then dismisses the message instead of starting the action.
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    // Only reports the choice: carrying out the action is left to the caller.
    return box.clickedButton() == act;
}

SaveAnswer QtDialogs::askToSave(const QString& question, const QString& title)
{
    QMessageBox box(QMessageBox::Question, title, question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Save);
    // Escape and closing the box count as its Cancel button, so they reach the default branch and
    // neither save nor discard.
    switch (box.exec()) {
    case QMessageBox::Save: return SaveAnswer::Save;
    case QMessageBox::Discard: return SaveAnswer::Discard;
    default: return SaveAnswer::Cancel;
    }
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& title)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, QString(), &ok);
    // The flag, not the text, tells a cancel: Ok on an empty box gives an empty string, which
    // callers must expect.
    if (!ok) return std::nullopt;
    return text;
}

std::optional<SaveChoice> QtDialogs::saveFileName(const QString& filter, const QString& startName)
{
    // Qt's own dialog, so that the name comes back exactly as chosen, with no extension added:
    // the caller adds the chosen filter's.
    QFileDialog dialog(parent_, QString(), startName, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!startName.isEmpty()) dialog.selectFile(startName);
    // An accepted dialog without a file counts as cancelled, so first() below never meets an empty
    // list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return SaveChoice{dialog.selectedFiles().first(), dialog.selectedNameFilter()};
}

std::optional<QString> QtDialogs::openFileName(const QString& filter, const QString& startName)
{
    QFileDialog dialog(parent_, QString(), startName, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The dialog then accepts one file, and only one that exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!startName.isEmpty()) dialog.selectFile(startName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<int> QtDialogs::chooseItem(const QString& prompt, const QString& title, const QStringList& items)
{
    bool ok = false;
    // Starts on the first item, and the list is not editable, so the answer is the text of an
    // item.
    const QString chosen = QInputDialog::getItem(parent_, title, prompt, items, 0, false, &ok);
    if (!ok) return std::nullopt;
    // The dialog gives back text, not a position. Equal texts therefore give the first position:
    // with A, B, B the third item comes back as 1.
    const qsizetype index = items.indexOf(chosen);
    if (index < 0) return std::nullopt;
    return static_cast<int>(index);
}

std::optional<int> QtDialogs::chooseRow(const QString& prompt, const QString& title, const QStringList& headers,
                                        const std::vector<QStringList>& rows, int marked)
{
    QDialog dialog(parent_);
    dialog.setWindowTitle(title);
    // The layout and the widgets below belong to the dialog and go with it, so none is deleted by
    // hand.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(prompt, &dialog));
    auto* table = new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(headers.size()), &dialog);
    table->setObjectName(QStringLiteral("choices"));
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    // Rows may differ in length from the headers: under 3 headers a row of 2 texts leaves its last
    // cell without an item, and a row of 5 loses its last two.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(headers.size()) && c < rows[static_cast<std::size_t>(r)].size(); ++c) {
            auto* item = new QTableWidgetItem(rows[static_cast<std::size_t>(r)][c]);
            if (r == marked) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            table->setItem(r, c, item);
        }
    table->resizeColumnsToContents();
    // A marked index outside the rows, such as -1, makes no row bold above and selects none here.
    if (marked >= 0 && marked < static_cast<int>(rows.size())) table->selectRow(marked);
    layout->addWidget(table);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A double click answers like Ok, with the clicked row as the current one.
    QObject::connect(table, &QTableWidget::cellDoubleClicked, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    // Needs the columns already fitted to their contents: a total of 500 gives a width of 560, one
    // of 1200 stops at 1000.
    dialog.resize(std::min(table->horizontalHeader()->length() + 60, 1000), 420);
    // Ok with no current row counts as cancelled. The table is not sortable, so its row number is
    // also the index into rows.
    if (dialog.exec() != QDialog::Accepted || table->currentRow() < 0) return std::nullopt;
    return table->currentRow();
}

std::optional<ProjectLines> QtDialogs::projectLines(const ProjectLines& current)
{
    QDialog dialog(parent_);
    dialog.setWindowTitle(QStringLiteral("project lines"));
    auto* form = new QFormLayout(&dialog);
    // Adds a captioned edit and returns it; the dialog owns it, so its text must be read before
    // this method returns.
    auto line = [&](const QString& caption, const QString& text) {
        auto* edit = new QLineEdit(text, &dialog);
        edit->setMinimumWidth(280);
        form->addRow(caption, edit);
        return edit;
    };
    QLineEdit* project = line(QStringLiteral("Project"), current.project);
    QLineEdit* mark = line(QStringLiteral("Corbel mark"), current.mark);
    QLineEdit* designedBy = line(QStringLiteral("Designed by"), current.designedBy);
    QLineEdit* checkedBy = line(QStringLiteral("Checked by"), current.checkedBy);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // All four members are strings, so the compiler would not notice a swapped order: it must
    // follow the declaration of ProjectLines. The texts go back as typed, untrimmed.
    return ProjectLines{project->text(), mark->text(), designedBy->text(), checkedBy->text()};
}

namespace {

// Whether the desktop's table of default programs names none for the file's type: xdg-mime
// answers with an empty line then. Not known (false) without xdg-mime, or when it fails.
bool noDefaultProgramFor(const QString& path)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) return false;
    QProcess query;
    query.start(xdgMime,
                {QStringLiteral("query"), QStringLiteral("default"), QMimeDatabase().mimeTypeForFile(path).name()});
    // Holds the interface for 5 seconds at most. A query that does not start, finish or succeed
    // leaves the answer unknown, and the file still goes to the launcher.
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return false;
    // Trimming drops the line end, so a lone newline counts as no program.
    return query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool QtDialogs::openWithDefaultApplication(const QString& path)
{
    // Qt hands the file to the desktop's launcher (xdg-open) and tells only whether the launcher
    // started, which it does for a type that no program opens as well; so the table of default
    // programs is asked first.
    if (noDefaultProgramFor(path)) return false;
    // Built as a local file URL, so that a # or % in the name is taken as part of the path.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace corbel::output
