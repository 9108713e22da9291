#pragma once
// What the calc. sheet export writes: 37 cells of the template's first sheet, in the order in
// which they are written. The inputs are read again from the fields, the two ratios worked out
// from them, the results taken as the design run kept them; b18's note is cleared and j56 gets
// the date-and-time stamp. After them, the code checks in the engine's words, as the window
// tells them: the verdict of each check in its row of the sheet and the words of each broken one
// under the sheet's overall verdict.

#include "design/designdata.h"
#include "design/inputfields.h"
#include "design/readnumber.h"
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

inline constexpr int calcSheetCellCount = 37;

// The inputs are read with `mark` in `units`, as the design that stands read them; the sheet
// states them in its own units, t, cm and kg/cm2, whatever units they were typed in.
std::vector<CalcSheetCell> calcSheetCells(const FieldTexts& fields, const DesignState& state, const QString& stamp,
                                          DecimalMark mark = DecimalMark::Period,
                                          const UnitSystem& units = UnitSystem::procedure());

inline constexpr int calcSheetCheckCellCount = 11;

// The verdicts "OK" or "NOT OK" of the code checks, in l21 (a / d), l22 (Nu / Qu), l23 (te), l45
// (the main bars in one layer), l51 (the horizontal stirrups over 2/3 d), l53 (the vertical
// branches across the width) and l55 (the vertical stirrup spacing), then what the broken ones
// and the strengths told as a slip say, one a row from d58 to d61, the last holding the rest,
// the rows left over emptied. The checks are the engine's, of the inputs read again with
// `mark` in `units` and the design as it was kept; their numbers are written with
// `decimalSeparator`, in the sheet's units.
std::vector<CalcSheetCell> calcSheetCheckCells(const FieldTexts& fields, const DesignState& state, DecimalMark mark,
                                               std::string_view decimalSeparator,
                                               const UnitSystem& units = UnitSystem::procedure());

// The title block's entries, as texts: the project in c3, the corbel mark in j3, designed by in
// c4 and checked by in j4 (an empty line empties its cell). They are unlocked in the protected
// sheet, so that they can be changed there too.
// A design typed in other units than the sheet's also says so, and by what factors, in the
// heading's second line (a2).
std::vector<CalcSheetCell> calcSheetTitleCells(const ProjectLines& lines,
                                               const UnitSystem& units = UnitSystem::procedure());

// The current date in the locale's short date format, " _ ", the time in its short time format.
QString calcSheetStamp(const QDateTime& now, const QLocale& locale);

} // namespace corbel::output
