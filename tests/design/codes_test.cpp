// The registry of design codes, the rules every code's tables keep, and the design record that
// every output takes.

#include "design/aci318/aci318.h"
#include "design/codes.h"
#include "design/designcommand.h"
#include "design/en1992/en1992.h"
#include "design/numberformat.h"
#include "design/validation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace corbel {
namespace {

// The registered codes, and those built beside them that the registry does not list yet.
std::vector<const DesignCode*> everyCode()
{
    std::vector<const DesignCode*> all(designCodes().begin(), designCodes().end());
    for (const DesignCode* built : {&aci318::code(), &en1992::code()})
        if (std::find(all.begin(), all.end(), built) == all.end()) all.push_back(built);
    return all;
}

TEST(Registry, FindsACodeByItsIdOrItsNameInAnyCase)
{
    EXPECT_EQ(defaultCode().id, "ecp203-2007");
    ASSERT_FALSE(designCodes().empty());
    EXPECT_EQ(designCodes()[0], &defaultCode());
    const struct {
        const char* text;
        const DesignCode* code;
    } cases[] = {
        {"ecp203-2007", &defaultCode()},
        {"ECP203-2007", &defaultCode()},
        {" ecp 203-2007 ", &defaultCode()},
        {"ECP 203-2007", &defaultCode()},
        {"ecp203", nullptr},
        {"", nullptr},
        {"aci318-19x", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(codeNamed(c.text), c.code) << '"' << c.text << '"';
    // Every registered code by its own id and name.
    for (const DesignCode* code : designCodes()) {
        EXPECT_EQ(codeNamed(code->id), code);
        EXPECT_EQ(codeNamed(code->name), code);
    }
}

TEST(Registry, UnsafeStatusNamesAreEachCodesUnsafeStops)
{
    std::set<std::string_view> expected;
    for (const DesignCode* code : designCodes())
        for (const StopCause* cause : code->stopCauses)
            if (cause->status == RunStatus::Unsafe) expected.insert(cause->statusName);
    const std::set<std::string_view> names(unsafeStatusNames().begin(), unsafeStatusNames().end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(names.size(), unsafeStatusNames().size()); // each once
}

// What the engine and every output take for granted of a code's tables.
TEST(CodeTables, KeepTheEnginesRules)
{
    std::set<std::string_view> ids;
    for (const DesignCode* code : everyCode()) {
        SCOPED_TRACE(std::string(code->id));
        EXPECT_TRUE(ids.insert(code->id).second);
        EXPECT_FALSE(code->name.empty());
        EXPECT_FALSE(code->window.title.empty());
        ASSERT_NE(code->units, nullptr);
        ASSERT_LE(code->inputs.size(), maxInputs);
        ASSERT_LE(code->kept.size(), maxKept);
        EXPECT_LE(code->checkKinds.size(), maxChecks);

        std::set<std::string_view> symbols;
        std::set<int> fields;
        for (const InputSpec& input : code->inputs) {
            EXPECT_TRUE(symbols.insert(input.symbol).second) << input.symbol;
            if (input.textNumber != 0) {
                EXPECT_TRUE(input.textNumber >= 1 && input.textNumber <= 17) << input.symbol;
                EXPECT_TRUE(fields.insert(input.textNumber).second) << input.symbol;
            }
            EXPECT_EQ(input.rule == Rule::OneOfChoices, !input.choices.empty()) << input.symbol;
        }
        // A kept name is a result column of corbel-batch: none is an input's, but for the bar
        // diameters, which are the inputs as the detailing read them.
        std::set<std::string_view> names;
        for (const KeptSpec& q : code->kept) {
            EXPECT_TRUE(names.insert(q.name).second) << q.name;
            EXPECT_EQ(symbols.count(q.name) == 1, q.isBarDiameter) << q.name;
            // A count's unit in a units row is what it counts.
            if (q.dimension == Dimension::Count) EXPECT_FALSE(q.counted.empty()) << q.name;
        }
        std::set<std::string_view> checks, stops;
        for (const CheckKind* kind : code->checkKinds) EXPECT_TRUE(checks.insert(kind->id).second) << kind->id;
        for (const StopCause* cause : code->stopCauses) {
            EXPECT_TRUE(stops.insert(cause->id).second) << cause->id;
            EXPECT_FALSE(cause->statusName.empty()) << cause->id;
        }
        const LeastHorizontalLoad& least = code->leastHorizontal;
        EXPECT_LT(least.horizontal, code->inputs.size());
        EXPECT_LT(least.vertical, code->inputs.size());
        EXPECT_EQ(std::stod(std::string(least.ratioText)), least.ratio);
    }
}

// The window opens on each code's default texts: they design.
TEST(CodeTables, DefaultTextsDesign)
{
    for (const DesignCode* code : everyCode()) {
        SCOPED_TRACE(std::string(code->id));
        DesignSettings settings;
        settings.code = code;
        settings.units = code->units;
        const DesignRecord record = designCommand(defaultTexts(*code), settings);
        EXPECT_TRUE(record.designed) << (record.stop ? stopMessage(*record.stop) : "");
        EXPECT_EQ(record.code, code);
        EXPECT_FALSE(record.lines.mainSteel.empty());
    }
}

// Texts in other units than the code's: the record keeps each number in the code's units and the
// unit it came in, so that no output reads the texts again.
TEST(DesignRecord, CarriesTheInputsAsReadAndTheUnitsTheyCameIn)
{
    for (const DesignCode* code : everyCode()) {
        SCOPED_TRACE(std::string(code->id));
        const UnitSystem& other = code->units->isTCm() ? UnitSystem::si() : UnitSystem::tCm();
        const InputUnits units = inputUnitsOf(*code, other);
        FieldTexts texts = defaultTexts(*code);
        std::vector<std::string> converted(code->inputs.size());
        for (std::size_t i = 0; i < code->inputs.size(); ++i) {
            const InputSpec& input = code->inputs[i];
            if (input.rule == Rule::OneOfChoices) continue;
            converted[i] =
                formatShortest(other.present(input.dimension, std::stod(std::string(input.defaultText)), *code->units));
            texts.set(i, converted[i]);
        }
        DesignSettings settings;
        settings.code = code;
        settings.units = &other;
        settings.inputUnits = &units;
        const DesignRecord record = designCommand(texts, settings);
        for (std::size_t i = 0; i < code->inputs.size(); ++i) {
            const InputSpec& input = code->inputs[i];
            EXPECT_TRUE(unitOfInput(record, i).sameAs(other.unit(input.dimension))) << input.symbol;
            if (input.rule == Rule::OneOfChoices) continue;
            const std::optional<double> read = readInUnit(
                converted[i], DecimalMark::Period, other.unit(input.dimension), code->units->unit(input.dimension));
            ASSERT_TRUE(read.has_value()) << input.symbol;
            EXPECT_EQ(record.inputs[i], *read) << input.symbol;
        }
    }
}

bool sameDesign(const DesignRecord& x, const DesignRecord& y)
{
    if (x.code != y.code || x.designed != y.designed || x.status != y.status || x.written != y.written ||
        x.blank != y.blank || x.notReadWhole != y.notReadWhole || !(x.lines == y.lines) || x.hasChecks != y.hasChecks ||
        x.checks.size() != y.checks.size())
        return false;
    for (std::size_t i = 0; i < x.code->inputs.size(); ++i)
        if (std::memcmp(&x.inputs[i], &y.inputs[i], sizeof(double)) != 0) return false;
    for (std::size_t k = 0; k < x.code->kept.size(); ++k)
        if (x.written.test(k) && std::memcmp(&x.kept[k], &y.kept[k], sizeof(double)) != 0) return false;
    for (std::size_t c = 0; c < x.checks.size(); ++c)
        if (x.checks[c].kind != y.checks[c].kind || x.checks[c].holds != y.checks[c].holds) return false;
    return true;
}

// corbel-batch designs row after row into one record: what a row leaves must not reach the next.
TEST(DesignRecord, ReusedGivesWhatAFreshOneGives)
{
    for (const DesignCode* code : everyCode()) {
        SCOPED_TRACE(std::string(code->id));
        DesignSettings settings;
        settings.code = code;
        settings.units = code->units;
        const FieldTexts defaults = defaultTexts(*code);
        FieldTexts blankAndBad = defaults;
        blankAndBad.set(0, " ");
        blankAndBad.set(1, "x");
        DesignRecord reused;
        designCommand(defaults, settings, reused);
        designCommand(blankAndBad, settings, reused);
        EXPECT_TRUE(sameDesign(reused, designCommand(blankAndBad, settings)));
        EXPECT_FALSE(reused.designed);
        designCommand(defaults, settings, reused);
        EXPECT_TRUE(sameDesign(reused, designCommand(defaults, settings)));
    }
}

} // namespace
} // namespace corbel
