#include "suggestion.h"

#include "design/search.h"
#include "design/validation.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <optional>
#include <vector>

namespace corbel::batch {

using schedule::suggestColumns;
using schedule::suggestDimensions;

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

std::array<ResultValue, suggestColumns.size()> suggestion(const FieldTexts& fields, const DesignSettings& settings,
                                                          std::string& notes)
{
    std::array<ResultValue, suggestColumns.size()> values{};
    DesignInputs typed;
    DesignState scratch;
    FieldReadings readings;
    if (readAndValidate(fields, settings.mark, settings.inputUnits, typed, scratch, readings)) return values;
    std::vector<search::NoChoice> failing;
    const std::optional<search::Choice> c = search::suggestOne(typed, &failing);
    if (!c) {
        if (!notes.empty()) notes += "; ";
        notes += "no choice of bars and depth passes: ";
        notes += search::noChoiceWords(failing, settings.decimalSeparator, *settings.units);
        return values;
    }
    const auto number = [](double x) { return ResultValue{ResultValue::Kind::Number, x, 0}; };
    const auto count = [](std::int64_t n) { return ResultValue{ResultValue::Kind::Count, 0, n}; };
    values = {number(c->t),   number(c->te), number(c->phiMain), count(c->nMain), number(c->phiH),
              number(c->brH), count(c->nH),  number(c->phiV),    number(c->brV),  count(c->sV)};
    // In the results' system, as the quantities are: one multiplication each (sV, a whole number
    // of cm, is one of mm).
    const UnitSystem& units = *settings.units;
    if (units.isProcedureUnits()) return values;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Unit& unit = units.unit(suggestDimensions[i]);
        if (values[i].kind == ResultValue::Kind::Number)
            values[i].number = unit.fromProcedure(values[i].number);
        else
            values[i].count = std::llround(unit.fromProcedure(static_cast<double>(values[i].count)));
    }
    return values;
}

} // namespace corbel::batch
