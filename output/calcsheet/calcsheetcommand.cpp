#include "calcsheetcommand.h"

#include "calcsheetcells.h"
#include "design/designcode.h"
#include "output/office/office.h"
#include "output/office/officeerror.h"
#include "output/office/sheet.h"
#include "output/office/showndocuments.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <memory>

#include <sys/stat.h>

namespace corbel::output {

namespace {

const QString failureTitle = QStringLiteral("calc. sheet");

// The busy cursor while the office starts and works, none while a dialog asks the user.
class BusyCursor {
public:
    BusyCursor()
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            shown_ = true;
        }
    }
    ~BusyCursor()
    {
        if (shown_) QApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool shown_ = false;
};

// While the office starts: the window repaints, but no click or key starts another command.
void keepPainting() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// A file as the file system knows it; a file stored anew under the same name is a new one.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    off_t size = 0;

    bool operator!=(const FileIdentity& o) const
    {
        return exists != o.exists || device != o.device || inode != o.inode || modified.tv_sec != o.modified.tv_sec ||
               modified.tv_nsec != o.modified.tv_nsec || size != o.size;
    }
};

FileIdentity identityOf(const QString& path)
{
    struct stat s {};
    if (::stat(QFile::encodeName(path).constData(), &s) != 0) return {};
    return {true, s.st_dev, s.st_ino, s.st_mtim, s.st_size};
}

void writeCell(office::Sheet& sheet, const CalcSheetCell& cell)
{
    if (const double* number = std::get_if<double>(&*cell.value))
        sheet.setNumber(cell.reference, *number);
    else
        sheet.setText(cell.reference, std::get<QString>(*cell.value));
}

// One export, step by step. Each step returns false when the export ends there, having told the
// user why (or silently, when the user cancelled). The office ends with the run, unless a step
// has handed it over to be shown; a failure ends it before its message, so that none waits
// hidden behind the box.
class ExportRun {
public:
    explicit ExportRun(const ExportRequest& request) : request_(request) {}

    // A new office, the template opened with its password, its first sheet unprotected.
    bool openTemplate()
    {
        try {
            busy_.emplace();
            office_ = std::make_unique<office::Office>(request_.office, std::chrono::seconds(60), keepPainting);
            calcSheet_ = office_->open(request_.templatePath, request_.templatePassword);
            sheet_ = calcSheet_->firstSheet();
            sheet_->unprotect(request_.sheetPassword);
        } catch (const office::OfficeError& error) {
            fail(QStringLiteral("The calculation sheet cannot be made from the template."), error);
            return false;
        }
        busy_.reset();
        return true;
    }

    // The save dialog, starting from the name chosen last; false when cancelled or left empty.
    bool askForName()
    {
        const std::optional<SaveChoice> chosen = request_.dialogs->saveFileName(
            QLatin1String(calcSheetFilter), request_.lastChosenName ? *request_.lastChosenName : QString());
        if (!chosen || chosen->path.isEmpty()) return false;
        name_ = calcSheetName(*chosen);
        if (request_.lastChosenName) *request_.lastChosenName = name_;
        return true;
    }

    // A PDF is the filled sheet for a reviewer, not a workbook to go on with.
    bool asPdf() const { return QFileInfo(name_).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0; }

    // The filled sheet exported as PDF under the chosen name, one A4 page as the template lays it
    // out; then the office ends and the PDF is opened, or the user told where it is.
    void storePdfAndOpen()
    {
        busy_.emplace();
        try {
            calcSheet_->storeCopy(name_, QStringLiteral("calc_pdf_Export"));
        } catch (const office::OfficeError& error) {
            fail(QStringLiteral("The calculation sheet cannot be saved as the PDF %1.").arg(name_), error);
            return;
        }
        endOffice();
        if (!request_.dialogs->openWithDefaultApplication(name_))
            request_.dialogs->message(
                QStringLiteral("The calculation sheet was saved as \"%1\". No program to show PDF "
                               "files is installed, so it was not opened.")
                    .arg(name_),
                failureTitle, MessageIcon::Information);
    }

    // The cells of the calculation sheet in their order, then the code checks, then the title block.
    bool fillCells()
    {
        busy_.emplace();
        const QString stamp = calcSheetStamp(QDateTime::currentDateTime(), QLocale::system());
        const SheetLayout& layout = *request_.design->code->sheet;
        std::vector<CalcSheetCell> cells = calcSheetCells(layout, *request_.design, stamp);
        const std::vector<CalcSheetCell> checks =
            calcSheetCheckCells(layout, *request_.design, request_.decimalSeparator);
        cells.insert(cells.end(), checks.begin(), checks.end());
        const std::vector<CalcSheetCell> title = calcSheetTitleCells(layout, request_.project, *request_.units);
        cells.insert(cells.end(), title.begin(), title.end());
        for (const CalcSheetCell& cell : cells) {
            if (!cell.value) {
                tell(unfilled() + QStringLiteral("\n\nCell %1 (%2) has no value: %3.")
                                      .arg(cell.reference, cell.what, cell.whyNoValue));
                return false;
            }
            if (request_.beforeCell) request_.beforeCell(cell.reference);
            try {
                writeCell(*sheet_, cell);
            } catch (const office::OfficeError& error) {
                fail(unfilled(), error);
                return false;
            }
        }
        return true;
    }

    // The sheet protected again and stored under the chosen name, in the format its extension
    // names: the office writes its copy beside the name and renames it over the name, so that an
    // earlier file keeps its place until the filled sheet takes it whole.
    bool protectAndStore()
    {
        busy_.emplace();
        const FileIdentity before = identityOf(name_);
        try {
            sheet_->protect(request_.sheetPassword);
            calcSheet_->storeAs(name_, calcSheet_->filterFor(name_));
        } catch (const office::OfficeError& error) {
            // An office that dies once its copy has taken the name has saved the sheet all the same.
            if (identityOf(name_) != before)
                fail(QStringLiteral("The calculation sheet is saved as %1, but LibreOffice failed as it finished the "
                                    "save.")
                         .arg(name_),
                     error);
            else
                fail(QStringLiteral("The calculation sheet cannot be saved as %1; nothing was saved.").arg(name_),
                     error);
            return false;
        }
        if (request_.beforeShow) request_.beforeShow();
        return true;
    }

    // Shown to the user, whose sheet it is now: its office ends when the user closes it.
    void show()
    {
        try {
            calcSheet_->show();
            office::keepShownUntilClosed(std::move(office_), *calcSheet_);
        } catch (const office::OfficeError& error) {
            fail(QStringLiteral("The calculation sheet is saved as %1, but it cannot be shown.").arg(name_), error);
        }
    }

private:
    QString unfilled() const
    {
        return QStringLiteral("The calculation sheet %1 cannot be filled; nothing was saved.").arg(name_);
    }

    // The sheet, its document and the office let go, in that order, and the busy cursor with them.
    void endOffice()
    {
        sheet_.reset();
        calcSheet_.reset();
        office_.reset();
        busy_.reset();
    }
    void tell(const QString& text)
    {
        endOffice();
        request_.dialogs->message(text, failureTitle, MessageIcon::Stop);
    }
    void fail(const QString& what, const office::OfficeError& error)
    {
        tell(what + QStringLiteral("\n\n") + error.message());
    }

    const ExportRequest& request_;
    std::unique_ptr<office::Office> office_;
    std::optional<office::Document> calcSheet_;
    std::optional<office::Sheet> sheet_;
    std::optional<BusyCursor> busy_;
    QString name_;
};

} // namespace

void exportCommand(const ExportRequest& request)
{
    if (!request.design->designed) {
        request.dialogs->message(QStringLiteral("No design found to be displayed"), QStringLiteral("No Design"),
                                 MessageIcon::Information);
        return;
    }
    if (!request.design->code->sheet) {
        // The template follows its own code; a design to another is calculated by its report.
        const std::string_view code = request.design->code->name;
        request.dialogs->message(
            QStringLiteral("The calculation sheet follows the template of its code, and %1 has none: the design "
                           "report (Ctrl+R) is the calculation of this design. Nothing was written.")
                .arg(QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()))),
            QStringLiteral("calc. sheet"), MessageIcon::Information);
        return;
    }
    ExportRun run(request);
    if (!run.openTemplate() || !run.askForName()) return;
    if (run.asPdf()) {
        if (run.fillCells()) run.storePdfAndOpen();
        return;
    }
    if (run.fillCells() && run.protectAndStore()) run.show();
}

QString calcSheetName(const SaveChoice& choice)
{
    static const QStringList offered = {QStringLiteral("xls"), QStringLiteral("ods"), QStringLiteral("xlsx"),
                                        QStringLiteral("pdf")};
    if (offered.contains(QFileInfo(choice.path).suffix().toLower())) return choice.path;
    const QRegularExpressionMatch pattern =
        QRegularExpression(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)\\)$")).match(choice.filter.trimmed());
    if (!pattern.hasMatch()) return choice.path; // All Files: the name as typed
    return choice.path + QLatin1Char('.') + pattern.captured(1);
}

} // namespace corbel::output
