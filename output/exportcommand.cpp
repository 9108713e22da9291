#include "exportcommand.h"

#include "calcsheetcells.h"
#include "output/office/office.h"
#include "output/office/officeerror.h"
#include "output/office/sheet.h"
#include "output/office/showndocuments.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QLocale>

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
void keepPainting()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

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
    if (const double* number = std::get_if<double>(&*cell.value)) sheet.setNumber(cell.reference, *number);
    else sheet.setText(cell.reference, std::get<QString>(*cell.value));
}

} // namespace

void exportCommand(const ExportRequest& request)
{
    if (!request.state->designed) {
        request.dialogs->message(QStringLiteral("No design found to be displayed"), QStringLiteral("No Design"),
                                 MessageIcon::Information);
        return;
    }
    // The office ends with `office` on every return below, but for a sheet handed over to be
    // shown; a failure ends it before the message, so that none waits hidden behind the box.
    std::unique_ptr<office::Office> office;
    std::optional<office::Document> calcSheet;
    std::optional<office::Sheet> sheet;
    std::optional<BusyCursor> busy;
    auto tell = [&](const QString& text) {
        sheet.reset();
        calcSheet.reset();
        office.reset();
        busy.reset();
        request.dialogs->message(text, failureTitle, MessageIcon::Stop);
    };
    auto fail = [&](const QString& what, const office::OfficeError& error) {
        tell(what + QStringLiteral("\n\n") + error.message());
    };

    try {
        busy.emplace();
        office = std::make_unique<office::Office>(request.office, std::chrono::seconds(60), keepPainting);
        calcSheet = office->open(request.templatePath, request.templatePassword);
        sheet = calcSheet->firstSheet();
        sheet->unprotect(request.sheetPassword);
    } catch (const office::OfficeError& error) {
        fail(QStringLiteral("The calculation sheet cannot be made from the template."), error);
        return;
    }
    busy.reset();

    const std::optional<QString> chosen =
        request.dialogs->saveFileName(QLatin1String(calcSheetFilter), request.lastChosenName ? *request.lastChosenName : QString());
    if (!chosen || chosen->isEmpty()) return;
    const QString name = *chosen;
    if (request.lastChosenName) *request.lastChosenName = name;

    busy.emplace();
    const QString unfilled = QStringLiteral("The calculation sheet %1 cannot be filled; the file holds the template "
                                            "as it was opened.").arg(name);
    const FileIdentity before = identityOf(name);
    try {
        calcSheet->storeAs(name, calcSheet->filterFor(name));
    } catch (const office::OfficeError& error) {
        // The office renames its finished copy over the name before the store returns: an office
        // that dies in between has replaced the file all the same.
        if (identityOf(name) != before) fail(unfilled, error);
        else fail(QStringLiteral("The calculation sheet cannot be saved as %1.").arg(name), error);
        return;
    }

    const QString stamp = calcSheetStamp(QDateTime::currentDateTime(), QLocale::system());
    for (const CalcSheetCell& cell : calcSheetCells(request.fields, *request.state, stamp)) {
        if (!cell.value) {
            tell(unfilled + QStringLiteral("\n\nCell %1 (%2) has no value: %3.").arg(cell.reference, cell.what, cell.whyNoValue));
            return;
        }
        if (request.beforeCell) request.beforeCell(cell.reference);
        try {
            writeCell(*sheet, cell);
        } catch (const office::OfficeError& error) {
            fail(unfilled, error);
            return;
        }
    }

    try {
        sheet->protect(request.sheetPassword);
        calcSheet->store(); // so that the file on disk holds the filled, protected sheet
    } catch (const office::OfficeError& error) {
        fail(QStringLiteral("The filled calculation sheet cannot be saved as %1; the file holds the template as it "
                            "was opened.").arg(name), error);
        return;
    }

    try {
        calcSheet->show();
        office::keepShownUntilClosed(std::move(office), *calcSheet);
    } catch (const office::OfficeError& error) {
        fail(QStringLiteral("The calculation sheet is saved as %1, but it cannot be shown.").arg(name), error);
        return;
    }
}

} // namespace corbel::output
