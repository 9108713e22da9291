#pragma once
// What the design report says, worked out before anything is laid out on its page: the project
// lines and the date, the inputs with their units, each step of the design with its formula in
// words, its value and the code check it answers, the bars and stirrups chosen, and the code
// checks as the window tells them beside its results (the engine's words, design/codechecks.h,
// then the fields not read whole). Plain texts, so that the tests read them without a page.
//
// It is made for a standing design only, from its record: the inputs as the design read them, its
// results and checks, and the steps its code states; the texts it was designed from only for the
// words of a field not read as typed.

#include "design/record.h"
#include "output/localenumbers.h"
#include "output/projectlines.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace corbel::output {

struct ReportInput {
    QString symbol; // "Fcu"
    QString role;   // "concrete strength"
    QString value;  // as the design read it, in the locale's numbers
    QString unit;   // "kg/cm2"; empty for a count
};

struct ReportStep {
    QString what;    // "Design moment at the column face"
    QString formula; // "Mu = Qu × a / 100 + Nu × (y + cover) / 100"
    QString value;   // "12.9 t.m"
    QString check;   // the code check the step answers, with its verdict; empty when none
    bool broken = false;
};

struct DesignReport {
    // The code and the units the report is written in: "ECP 203-2007, ultimate limit state" and
    // "units: t, cm, kg/cm2, cm2, mm, t.m", a line each.
    QString basis;
    std::vector<std::pair<QString, QString>>
        heading;                     // caption and text: the project, the mark, the date, designed and checked by
    std::vector<ReportInput> inputs; // in the input table's order
    std::vector<ReportStep> steps;   // in the order the design takes them
    QStringList reinforcement;       // the bars and stirrups chosen, one a line
    QStringList resultLines;         // the window's three result lines
    QStringList told;                // the window's "code checks" box, one a line; empty when it shows none
    // For a design that breaks a check of the code: the least-steel choice of bars that passes at
    // its depth, in one line; empty when it breaks none or no choice passes there.
    QString passingChoice;
};

struct ReportRequestData {
    const DesignRecord* design = nullptr; // the standing design
    FieldTexts fields;                    // the texts it was made from
    ProjectLines project;
    QString date;          // as the report shows it
    LocaleNumbers numbers; // how numbers are written, in which units
    // How the window names an input in its messages ("Fy (kg/cm2)"), for the fields not read whole.
    std::function<QString(std::size_t)> fieldName;
};

DesignReport designReport(const ReportRequestData& data);

} // namespace corbel::output
