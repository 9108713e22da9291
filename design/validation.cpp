#include "validation.h"

#include "readnumber.h"

namespace corbel {

namespace {

struct ReadStep {
    const char* symbol;
    int textNumber;
    double DesignInputs::*input;
    double DesignState::*kept; // the state's copy, or null when the state keeps none
};

// The read order of a run. te is read with the others although nothing tests or uses it.
constexpr ReadStep readOrder[] = {
    {"Qu", 1, &DesignInputs::Qu, &DesignState::Qu},
    {"Nu", 2, &DesignInputs::Nu, &DesignState::Nu},
    {"Fcu", 3, &DesignInputs::Fcu, nullptr},
    {"Fy", 4, &DesignInputs::Fy, &DesignState::Fy},
    {"Fyv", 5, &DesignInputs::Fyv, nullptr},
    {"Fyh", 6, &DesignInputs::Fyh, nullptr},
    {"a", 7, &DesignInputs::a, nullptr},
    {"y", 8, &DesignInputs::y, nullptr},
    {"t", 9, &DesignInputs::t, nullptr},
    {"te", 17, &DesignInputs::te, nullptr},
    {"cover", 10, &DesignInputs::cover, nullptr},
    {"b", 11, &DesignInputs::b, nullptr},
    {"brV", 15, &DesignInputs::brV, &DesignState::brV},
    {"brH", 16, &DesignInputs::brH, &DesignState::brH},
};

struct Test {
    double DesignInputs::*input;
    bool zeroAllowed; // the input fails below 0 when true, at 0 and below otherwise
};

constexpr Test tests[] = {
    {&DesignInputs::Qu, true},   {&DesignInputs::Nu, true},   {&DesignInputs::Fcu, false},
    {&DesignInputs::Fy, false},  {&DesignInputs::Fyv, false}, {&DesignInputs::Fyh, false},
    {&DesignInputs::a, false},   {&DesignInputs::y, false},   {&DesignInputs::t, false},
    {&DesignInputs::cover, true}, {&DesignInputs::b, false},  {&DesignInputs::brV, false},
    {&DesignInputs::brH, false},
};

// The bar diameters, read only when the tests before them have passed.
constexpr ReadStep diameters[] = {
    {"phiMain", 12, &DesignInputs::phiMain, nullptr},
    {"phiV", 13, &DesignInputs::phiV, nullptr},
    {"phiH", 14, &DesignInputs::phiH, nullptr},
};

bool fails(double value, bool zeroAllowed) { return zeroAllowed ? value < 0 : value <= 0; }

StageResult read(const ReadStep& step, const FieldTexts& fields, DesignInputs& in, DesignState& state)
{
    const std::optional<double> value = readNumber(fields.text(step.textNumber));
    if (!value) return numberOutOfRange(step.symbol);
    in.*step.input = *value;
    if (step.kept) state.*step.kept = *value;
    return std::nullopt;
}

} // namespace

StageResult readAndValidate(const FieldTexts& fields, DesignInputs& in, DesignState& state)
{
    for (const ReadStep& step : readOrder)
        if (StageResult failure = read(step, fields, in, state)) return failure;

    for (const Test& test : tests)
        if (fails(in.*test.input, test.zeroAllowed)) return inputDataError();

    for (const ReadStep& step : diameters) {
        if (StageResult failure = read(step, fields, in, state)) return failure;
        if (fails(in.*step.input, false)) return inputDataError();
    }
    return std::nullopt;
}

} // namespace corbel
