#pragma once
// What the calc. sheet export writes into the first sheet of the design code's template: the
// cells its sheet layout gives (design/sheetlayout.h; ECP 203-2007's 37, design/ecp203/sheet.h),
// from the standing design's record in the order written, then the code checks' verdicts and
// words, as the window tells them, and the title block's project lines.

#include "design/record.h"
#include "design/sheetlayout.h"
#include "design/units.h"
#include "output/projectlines.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace corbel::output {

struct CalcSheetCell {
    QString reference;                                  // single-cell reference in lower case, as "e6"
    QString what;                                       // the quantity it holds, for messages
    std::optional<std::variant<double, QString>> value; // a number or a text; none when it cannot be formed
    QString whyNoValue;                                 // says why, when there is no value
};

// The inputs and results of the standing design, with `stamp` for the date and time; the sheet
// states them in its own units whatever units they were typed in.
std::vector<CalcSheetCell> calcSheetCells(const SheetLayout& sheet, const DesignRecord& design, const QString& stamp);

// The verdicts "OK" or "NOT OK" of the code checks in the sheet's rows for them, then what the
// broken ones and the strengths told as a slip say, in the sheet's units, numbers with
// `decimalSeparator`.
std::vector<CalcSheetCell> calcSheetCheckCells(const SheetLayout& sheet, const DesignRecord& design,
                                               std::string_view decimalSeparator);

// The title block's entries, as texts (an empty line empties its cell), unlocked in the protected
// sheet so that they can be changed there too; a design typed in other units than the sheet's
// also says so, and by what factors, in the heading's second line.
std::vector<CalcSheetCell> calcSheetTitleCells(const SheetLayout& sheet, const ProjectLines& lines,
                                               const UnitSystem& units = UnitSystem::tCm());

// The current date in the locale's short date format, " _ ", the time in its short time format.
QString calcSheetStamp(const QDateTime& now, const QLocale& locale);

} // namespace corbel::output
