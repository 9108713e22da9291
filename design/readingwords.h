#pragma once
// What a doubtful reading of a field says, so that no number is used that silently differs from
// what the user typed: `Fy "3,600" read as 3`, `cover blank, read as 0`. The field is named as
// its caller names it (the batch by its column, the window by its caption).

#include "readnumber.h"

#include <string>
#include <string_view>

namespace corbel {

// Nothing when the text reads whole; numbers in `decimalSeparator`.
std::string readingWords(std::string_view name, std::string_view text, DecimalMark mark,
                         std::string_view decimalSeparator);
// The same words appended to `out` (nothing when the text reads whole), which allocates only when
// `out` has no room for them.
void appendReadingWords(std::string& out, std::string_view name, std::string_view text, DecimalMark mark,
                        std::string_view decimalSeparator);

} // namespace corbel
