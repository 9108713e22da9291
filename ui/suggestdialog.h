#pragma once
// The window's "suggest bars and depth".
//
//   field texts --readAndValidate--> the typed inputs --search::suggest--> the choices that pass
//     --Dialogs::chooseRow--> the row picked --> the texts of its fields, which the window writes
//
// The field texts are read and tested as DESIGN reads them under the window's code (an input that
// breaks its rule is told in DESIGN's stop box); the engine's search (design/search.h) designs
// every choice of bars and depth the code offers for the loads, sizes and strengths as typed, and
// the best choice of each depth that passes is offered as one row of a table, in the window's
// units, the typed depth marked "(typed)" and picked at first. The row chosen comes back as the texts of the fields it
// sets, each as the window writes a number in its units; the window writes them and designs.
// When no choice passes at any depth, the engine's words say why.

#include "design/designcode.h"
#include "design/record.h"
#include "output/dialogs.h"
#include "output/localenumbers.h"

#include <optional>
#include <string>
#include <vector>

namespace corbel::ui {

// A text for the field of the code's input at `input`, in the window's units and decimal separator.
struct SuggestedText {
    std::size_t input;
    std::string text;
};

// The choice the user picks for the inputs `typed` of `code`, read with `numbers` (its mark,
// separator and units): the texts for the depths and the bars (a text that cannot be written in
// the units left out), or nothing when an input is refused or no choice passes (either told) or
// the user cancels.
std::optional<std::vector<SuggestedText>> suggestBarsAndDepth(const DesignCode& code, const FieldTexts& typed,
                                                              const output::LocaleNumbers& numbers,
                                                              output::Dialogs& dialogs);

} // namespace corbel::ui
