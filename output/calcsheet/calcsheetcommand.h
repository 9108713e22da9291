#pragma once
// The calc. sheet button: the design's inputs and results written into a copy of the
// calculation-sheet template, saved under a name the user picks and shown in LibreOffice Calc.
//
//   designed? --no--> "No Design" message, nothing else
//   new office (private profile) -> template opened with templatePassword -> first sheet
//   unprotected with sheetPassword -> save dialog -> 37 cells, the code checks and the title
//   block's project lines written -> protected -> stored under the chosen name, once, filled ->
//   shown; its office ends when the user closes it.
//   A .pdf name: the cells written -> the filled sheet exported as PDF under the name -> the
//   office ended -> the PDF opened with the desktop's program for it (where none is, the user is
//   told where it was saved).
//
// Every failure is told in a message box that says what failed and names the file (a file open
// in another program is said to be), and ends the office started for the run; a cancelled dialog
// or an empty name ends it silently. The
// design and the window are never changed. No store leaves half a file, nor a sheet not
// yet filled: the one store, of the filled sheet, writes a complete copy beside the chosen name
// and renames it over the name, so after a failure or a kill the name holds what it held before
// or the filled sheet, and the message says which.
//
// It runs on the user-interface thread. Its waits are the office's start-up (bounded, the window
// still paints meanwhile, user input waits) and the office's synchronous calls; nothing the
// office calls back into waits for this thread, so nothing can deadlock.

#include "design/readnumber.h"
#include "design/record.h"
#include "design/units.h"
#include "output/dialogs.h"
#include "output/office/officeprocess.h"
#include "output/projectlines.h"

#include <QString>

#include <functional>
#include <string>

namespace corbel {
struct Settings;
}

namespace corbel::output {

struct ExportRequest {
    const DesignRecord* design = nullptr;         // the window's design
    ProjectLines project;                         // for the title block
    std::string decimalSeparator = ".";           // of the numbers in the sheet's words
    const UnitSystem* units = &UnitSystem::tCm(); // the fields' units: the sheet converts them
    output::Dialogs* dialogs = nullptr;
    QString* lastChosenName = nullptr; // the save dialog starts with it and keeps the new choice
    QString templatePath;              // the template short_cantilever in the program's folder
    QString templatePassword;
    QString sheetPassword;
    office::StartOptions office; // headless for the tests
    // Runs just before each cell is written, with its reference: where the tests make the office
    // or the disk fail half-way through.
    std::function<void(const QString& reference)> beforeCell;
    // Runs once the filled sheet is stored, before it is shown.
    std::function<void()> beforeShow;
};

// A request for the template and the passwords that `settings` name, reading and writing numbers
// as the user's locale does; the rest is the caller's.
ExportRequest exportRequestFor(const Settings& settings);

// The save dialog's filter: the template's own format first, then the other spreadsheet formats the
// office writes, the filled sheet as a PDF of one A4 page (for a reviewer), and all files.
inline const char* const calcSheetFilter =
    "Microsoft Office Excel Workbook (*.xls);;OpenDocument Spreadsheet (*.ods);;Excel 2007-365 Workbook (*.xlsx);;"
    "PDF, the filled sheet on one A4 page (*.pdf);;All Files (*.*)";

// The name the sheet is saved under: the chosen one, with the extension of the filter entry chosen
// with it when it has none of the offered formats' (.xls, .ods, .xlsx, .pdf); "All Files" adds none.
QString calcSheetName(const SaveChoice& choice);

void exportCommand(const ExportRequest& request);

} // namespace corbel::output
