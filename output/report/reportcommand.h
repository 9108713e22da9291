#pragma once
// The design report (Ctrl+R in the window): the standing design as a one-page A4 PDF that Qt
// writes, with no office, for a reviewer.
//
//   designed? --no--> the print's refusal, "  design first then print  ", nothing else
//   save dialog (a PDF; ".pdf" added to a name without it) -> the report's content and drawing
//   (reportcontent.h, reportdrawing.h) -> the page (reportpage.h) written into a temporary file
//   beside the chosen name, which takes its place once complete -> opened with the desktop's
//   program for PDF files, or the user told where it is.
//
// A report that cannot be written is told with the file's name; the name then holds what it held
// before. The design and the window are never changed.

#include "design/record.h"
#include "output/dialogs.h"
#include "output/localenumbers.h"
#include "output/projectlines.h"

#include <QString>

#include <functional>

namespace corbel::output {

struct ReportRequest {
    const DesignRecord* design = nullptr; // the window's design
    FieldTexts fields;                    // the texts it was made from
    ProjectLines project;
    LocaleNumbers numbers; // how the fields were read, and how the report writes numbers
    QString date;          // as the report shows it
    Dialogs* dialogs = nullptr;
    QString startName;                             // the save dialog opens with it
    QString* chosenName = nullptr;                 // receives the name written, when one is
    std::function<QString(std::size_t)> fieldName; // how the window names an input in its messages
};

inline const char* const reportFilter = "PDF, the design report on one A4 page (*.pdf)";

// The name the report is written under: the chosen one, with ".pdf" added when it has another
// extension or none.
QString reportName(const QString& chosen);

void reportCommand(const ReportRequest& request);

// What a command that writes the standing design to a file of its own kind asks and says.
struct DesignFileKind {
    const char* filter;                                          // the save dialog's
    QString (*nameFor)(const QString&);                          // the name written for the one chosen
    QString (*write)(const ReportRequest&, const QString& path); // what went wrong, or nothing
    QString what;                                                // "The design report", "The drawing"
    QString shownBy;                                             // "PDF files": the kind of program that shows it
    QString title;                                               // of the messages
};

// Refuses without a design, asks for the name, writes, and opens what was written with the
// desktop's program for it, telling each failure with the file's name.
void writeDesignFile(const ReportRequest& request, const DesignFileKind& kind);

// Writes the report of `request`'s design as a PDF under `path`, whole or not at all; what went
// wrong, or an empty text.
QString writeReport(const ReportRequest& request, const QString& path);

} // namespace corbel::output
