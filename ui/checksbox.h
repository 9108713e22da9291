#pragma once
// The information box that follows a completed design when something is to be told beside its
// results: each code check it breaks, in the engine's words, then each field whose text was not
// read whole (named by its caption), so that no result silently differs from what was typed.
//
//   code checks
//   a/d = 1.23 is above 1: the member is not a short corbel
//   te = 20 is below t/2 = 35: the outer end is too shallow
//   Fy (kg/cm2) "3,600" read as 3
//
// Nothing when every check holds and every field was read whole; for a run that stopped, whose
// stop box says why, nothing unless a strength looks like a slip of units (Fcu = 25 kg/cm2).

#include "design/record.h"
#include "output/localenumbers.h"
#include "stopbox.h"

#include <optional>

namespace corbel::ui {

// `fields`: the texts `design` was made from.
std::optional<MessageBoxText> checksBox(const DesignRecord& design, const FieldTexts& fields,
                                        const output::LocaleNumbers& numbers);

} // namespace corbel::ui
