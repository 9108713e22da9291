#include "dialogs.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace corbel::output {

void QtDialogs::message(const QString& text, const QString& title, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Information, title, text,
                    QMessageBox::Ok, parent_);
    box.exec();
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& title)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, QString(), &ok);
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
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return SaveChoice{dialog.selectedFiles().first(), dialog.selectedNameFilter()};
}

namespace {

// Whether the desktop's table of default programs names none for the file's type: xdg-mime
// answers with an empty line then. Not known (false) without xdg-mime, or when it fails.
bool noDefaultProgramFor(const QString& path)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) return false;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QMimeDatabase().mimeTypeForFile(path).name()});
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return false;
    return query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool QtDialogs::openWithDefaultApplication(const QString& path)
{
    // Qt hands the file to the desktop's launcher (xdg-open) and tells only whether the launcher
    // started, which it does for a type that no program opens as well; so the table of default
    // programs is asked first.
    if (noDefaultProgramFor(path)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace corbel::output
