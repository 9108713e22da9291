/*
 * Declares the --suggest flag and works out its cells for one row. The row's texts are read and
 * validated into a record of their own, whose inputs go to the search; the chosen design is then
 * laid out column by column in the results' system. A row without a choice gets empty cells.
 */
#include "suggestion.h"

#include "design/core.h"
#include "design/search.h"
#include "design/validation.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <optional>
#include <vector>

namespace corbel::batch {

void declareSuggest(CLI::App& app, bool& asked)
{
    app.add_flag("--suggest", asked,
                 "add the columns suggest_t, suggest_te, suggest_phiMain, suggest_nMain, suggest_phiH, "
                 "suggest_brH, suggest_nH, suggest_phiV, suggest_brV and suggest_sV: the choice of bars and "
                 "depth with the least steel that breaks no check, at the typed depth when one passes there, "
                 "else at the least depth that passes, in the results' units; empty, with a warning naming the "
                 "check that stops every choice, when none does")
        ->group("Checks");
}

std::array<ResultValue, maxSuggestColumns> suggestion(const DesignCode& code, const FieldTexts& fields,
                                                      const DesignSettings& settings, std::string& notes)
{
    // Starts with each value Empty: both early returns hand that back, and slots past the code's
    // own columns keep it.
    std::array<ResultValue, maxSuggestColumns> values{};
    DesignRecord typed;
    startRecord(code, typed);
    // Refused texts end here without a note.
    if (code.readAndValidate(fields, settings.mark, settings.inputUnits, typed)) return values;
    std::vector<search::NoChoice> failing;
    const std::optional<search::Choice> c = search::suggestOne(code, typed.inputs, &failing);
    if (!c) {
        if (!notes.empty()) notes += "; ";
        notes += "no choice of bars and depth passes: ";
        notes += search::noChoiceWords(code, failing, settings.decimalSeparator, *settings.units);
        return values;
    }
    // Each column an input or a kept quantity of the choice, in the results' system, as the
    // quantities are: one multiplication each (sV, a whole number of cm, is one of mm).
    const UnitSystem& units = *settings.units;
    const bool present = units != *code.units;
    const Table<SuggestColumn>& columns = code.search->columns;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const SuggestColumn& column = columns[i];
        // column.index is a place in the inputs or in the kept quantities, depending on isInput,
        // so isInput has to be tested before either table is indexed. An input's column is held as
        // a Number.
        const bool count = !column.isInput && code.kept[column.index].isCount;
        const Dimension dimension =
            column.isInput ? code.inputs[column.index].dimension : code.kept[column.index].dimension;
        const double v = column.isInput ? c->design.inputs[column.index] : c->design.kept[column.index];
        const double shown = present ? units.present(dimension, v, *code.units) : v;
        // A converted count is rounded, since the multiplication may land just beside a whole
        // number: 15 cm said in mm has to give 150, where a cast could cut 149.999 to 149.
        values[i] = count ? ResultValue{ResultValue::Kind::Count, 0,
                                        present ? std::llround(shown) : static_cast<std::int64_t>(v)}
                          : ResultValue{ResultValue::Kind::Number, shown, 0};
    }
    return values;
}

} // namespace corbel::batch
