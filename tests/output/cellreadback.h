#pragma once
// Reading a sheet's cells back, for the tests that check what the export wrote. The program
// itself only writes cells; these reach through the office layer's own UNO objects.

#include "output/office/sheet.h"

#include <QString>

namespace corbel::test {

enum class CellContent { Empty, Number, Text, Formula };

CellContent cellContent(const office::Sheet& sheet, const QString& reference);
double cellNumber(const office::Sheet& sheet, const QString& reference); // a formula's result too
QString cellText(const office::Sheet& sheet, const QString& reference);  // what the cell shows
bool cellLocked(const office::Sheet& sheet, const QString& reference);   // once the sheet is protected

} // namespace corbel::test
