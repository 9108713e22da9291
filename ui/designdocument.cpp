/*
 * Ties the design a window shows to a file on disk: opening, saving, asking about unsaved changes
 * and suggesting names for outputs. The current design is always fetched through the shown_
 * callback, while open is given its own callbacks to test and fill the fields. The path, decimal
 * mark and overwrite flag describe the file, and fileTexts_ and fileLines_ hold the design as last
 * opened or saved, against which edits are compared. This state changes only once an open or a
 * save has succeeded, so a failure leaves the document as it was.
 */
#include "designdocument.h"

#include "design/numberformat.h"
#include "design/readnumber.h"
#include "fieldnames.h"
#include "output/localenumbers.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <string>
#include <utility>

namespace corbel::ui {

namespace {

const QString openFilter = QStringLiteral("Design files and schedules, CSV (*.csv);;All Files (*)");
const QString saveFilter = QStringLiteral("Design file, CSV (*.csv);;All Files (*)");

// A name for a file of the corbel's own, from its mark: "C12" gives "C12.csv" in `folder`.
QString nameFromMark(const QString& mark, const QString& extension, const QString& folder)
{
    // A slash would be taken as a folder separator, so "B/12" gives "B-12.csv". A mark that is
    // blank, "." or ".." gives an empty name, which means no suggestion.
    QString base = mark.trimmed();
    base.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String("..")) return {};
    const QString name = base + extension;
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

} // namespace

// files may be null: opening and saving then return false, and requestClose lets the window go
// without asking.
DesignDocument::DesignDocument(DesignFiles* files, output::Dialogs& dialogs, const Settings& settings,
                               QString programTitle, Shown shown)
    : files_(files), dialogs_(dialogs), settings_(settings), programTitle_(std::move(programTitle)),
      shown_(std::move(shown))
{
}

std::optional<QString> DesignDocument::chooseFileToOpen()
{
    // Unsaved changes are settled before the file dialog appears. A save made here may set a new
    // path_, from which the dialog then starts.
    if (!files_ || !requestClose()) return std::nullopt;
    const std::optional<QString> path = dialogs_.openFileName(openFilter, path_);
    if (!path || path->isEmpty()) return std::nullopt;
    return path;
}

bool DesignDocument::open(const QString& path, const Holds& holds, const Show& show)
{
    // Does not ask about unsaved changes itself; chooseFileToOpen does that before it returns a
    // path.
    if (!files_) return false;
    const QString name = QFileInfo(path).fileName();
    const OpenedFile opened = files_->open(path, [&](const QStringList& labels) {
        return dialogs_.chooseItem(QStringLiteral("%1 holds %2 corbels. Open the corbel:").arg(name).arg(labels.size()),
                                   QStringLiteral("open"), labels);
    });
    QString error = opened.error;
    if (opened.design) {
        // A field holds so many characters; a longer text would be cut short without a word.
        const DesignCode& code = *opened.design->code;
        // Each text is tested before show is called, so a refused file leaves the window
        // untouched. The first text that does not fit ends the search and is the one named.
        for (std::size_t i = 0; i < code.inputs.size(); ++i) {
            if (holds(i, opened.design->text(i))) continue;
            const std::string_view symbol = code.inputs[i].symbol;
            error = QStringLiteral("\"%1\" cannot be opened: its %2 is longer than the field holds.")
                        .arg(path, QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size())));
            break;
        }
    }
    // A result with neither a design nor an error ends without a message.
    if (!opened.design || !error.isEmpty()) {
        if (!error.isEmpty()) dialogs_.message(error, QStringLiteral("open"), output::MessageIcon::Stop);
        return false;
    }
    // The design must be shown first, because the steps below read it back through shown_. What is
    // kept for comparison is thus the window's own version of the texts, and showing them does not
    // itself count as a change.
    show(*opened.design);
    path_ = QFileInfo(path).absoluteFilePath();
    mark_ = opened.mark;
    savesOverFile_ = opened.savedWhole;
    keepAsInFile(shown_());
    tellNumbersReadOtherwise(name);
    return true;
}

void DesignDocument::tellNumbersReadOtherwise(const QString& name)
{
    // A file of decimal commas opened where the locale writes a period, or the other way round:
    // a field whose number the window reads otherwise than corbel-batch would design otherwise.
    const output::LocaleNumbers numbers = output::localeNumbers(QLocale(), settings_.decimalSeparator);
    // With the same mark, both sides would read every text alike.
    if (mark_ == numbers.mark) return;
    auto shown = [&](const std::optional<double>& value) {
        return value ? QString::fromStdString(formatGeneral(*value, numbers.decimalSeparator))
                     : QStringLiteral("no number");
    };
    const DesignFile design = shown_();
    QStringList lines;
    for (std::size_t i = 0; i < design.code->inputs.size(); ++i) {
        if (design.code->inputs[i].rule == Rule::OneOfChoices) continue;
        const QString& typed = design.text(i);
        const std::string text = typed.toStdString();
        // Two empty results compare equal, so a text that is no number under either mark is not
        // listed; one that is a number under only one of them is told as "no number" for the
        // other.
        const std::optional<double> here = readNumber(text, numbers.mark), there = readNumber(text, mark_);
        if (here == there) continue;
        lines << QStringLiteral("%1 \"%2\": %3 here, %4 in corbel-batch")
                     .arg(fieldName(*design.code, i, *design.units), typed, shown(here), shown(there));
    }
    if (lines.isEmpty()) return;
    const QString how = mark_ == DecimalMark::PeriodOrComma ? QStringLiteral("a comma as the decimal point")
                                                            : QStringLiteral("the period alone as the decimal point");
    dialogs_.message(QStringLiteral("corbel-batch reads %1 with %2, and this window reads these fields otherwise:\n")
                             .arg(name, how) +
                         lines.join(u'\n'),
                     QStringLiteral("open"), output::MessageIcon::Information);
}

bool DesignDocument::save()
{
    if (!files_) return false;
    // Without a file, or when the file may not be overwritten as a whole, a name is asked for, so
    // a schedule is not replaced by one of its rows.
    if (path_.isEmpty() || !savesOverFile_) return saveAs();
    return saveTo(path_);
}

bool DesignDocument::saveAs()
{
    if (!files_) return false;
    // A schedule's row is saved under a name of its own, from its mark, beside the schedule.
    const QString start = savesOverFile_ ? path_
                                         : nameFromMark(shown_().lines.mark, QStringLiteral(".csv"),
                                                        path_.isEmpty() ? QString() : QFileInfo(path_).path());
    const std::optional<output::SaveChoice> chosen = dialogs_.saveFileName(saveFilter, start);
    if (!chosen || chosen->path.isEmpty()) return false;
    QString path = chosen->path;
    // The suffix is added only under the CSV filter, the part of saveFilter before ";;". There
    // "C12" becomes "C12.csv" and "C12.txt" becomes "C12.txt.csv", while "C12.CSV" stays; under
    // the other filter the name is kept as typed.
    const bool csvChosen = chosen->filter == saveFilter.section(QStringLiteral(";;"), 0, 0);
    if (csvChosen && QFileInfo(path).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".csv");
    return saveTo(path);
}

bool DesignDocument::saveTo(const QString& path)
{
    // Fetched once, so that the design written and the one kept for comparison are the same.
    const DesignFile design = shown_();
    const DecimalMark typedMark = output::localeNumbers(QLocale(), settings_.decimalSeparator).mark;
    const QString error = files_->save(path, design, typedMark);
    if (!error.isEmpty()) {
        dialogs_.message(error, QStringLiteral("save"), output::MessageIcon::Stop);
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    mark_ = typedMark;
    savesOverFile_ = true;
    keepAsInFile(design);
    return true;
}

void DesignDocument::keepAsInFile(const DesignFile& design)
{
    fileTexts_ = design.texts;
    fileLines_ = design.lines;
    // Emitted last, and callers set the path, mark and overwrite flag beforehand, so a listener
    // finds the new state complete.
    emit changed();
}

bool DesignDocument::hasUnsavedChanges() const
{
    // With no file there is nothing to compare with, so a design never saved does not count as
    // changed and closes without a question.
    if (path_.isEmpty()) return false;
    const DesignFile design = shown_();
    return design.texts != fileTexts_ || design.lines != fileLines_;
}

bool DesignDocument::requestClose()
{
    if (!files_ || !hasUnsavedChanges()) return true;
    const QString name = QFileInfo(path_).fileName();
    switch (dialogs_.askToSave(QStringLiteral("save changes to %1?").arg(name), programTitle_)) {
    // Passes on the result of the save, so a failed or cancelled save also stops the closing.
    case output::SaveAnswer::Save: return save();
    case output::SaveAnswer::Discard: return true;
    case output::SaveAnswer::Cancel: return false;
    }
    return false;
}

QString DesignDocument::outputName(const QString& extension) const
{
    // A design with its own file takes that file's name: "C12.csv" with ".pdf" gives "C12.pdf"
    // beside it. Otherwise the mark gives the name, in the schedule's folder, or with no folder
    // when no file is open; without a usable mark the result is empty.
    const QString mark = shown_().lines.mark;
    if (path_.isEmpty()) return nameFromMark(mark, extension, QString());
    const QFileInfo file(path_);
    return savesOverFile_ ? QDir(file.path()).filePath(file.completeBaseName() + extension)
                          : nameFromMark(mark, extension, file.path());
}

} // namespace corbel::ui
