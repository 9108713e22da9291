#pragma once
// ECP 203-2007's calculation sheet: the template short_cantilever, and the 37 cells of its first
// sheet that a standing design fills, in the order written. The inputs are the record's, the two
// ratios worked out from them, the results as the design kept them; b18's note is cleared and j56
// gets the date-and-time stamp. After them, the code checks in their words, as the window tells
// them: the verdict of each check in its row of the sheet and the words of each broken one under
// the sheet's overall verdict. The sheet states everything in t, cm and kg/cm2, whatever units the
// design was typed in.

#include "design/sheetlayout.h"

namespace corbel::ecp203 {

inline constexpr int sheetCellCount = 37;
inline constexpr int sheetCheckCellCount = 11;

extern const SheetLayout sheet;

} // namespace corbel::ecp203
