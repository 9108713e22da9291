/*
 * Runs the suggestion from typed texts to chosen texts, ending early with no value when a stage
 * yields nothing. Numbers stay in the code's own units through reading and search, and are
 * converted to the window's units only for display and for the returned texts. The code's
 * SearchSpace says which inputs are the depths and which bar kinds exist, so headers, cells and
 * returned texts all follow it. Table rows keep the order of the passing choices, because the
 * picked row number is used as an index into them.
 */
#include "suggestdialog.h"

#include "design/core.h"
#include "design/numberformat.h"
#include "design/search.h"
#include "design/steplines.h"
#include "design/unittexts.h"
#include "design/validation.h"
#include "stopbox.h"

#include <QString>
#include <QStringList>

namespace corbel::ui {

namespace {

const QString title = QStringLiteral("suggest bars and depth");

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The choices as the dialog shows them: one row a depth, the typed one marked.
struct SuggestionTable {
    QStringList headers;
    std::vector<QStringList> rows;
    int marked = -1; // -1 when no choice passes at the typed depth
};

// The typed inputs as a design reads them; one that breaks its rule is told as DESIGN tells it.
std::optional<InputValues> readTyped(const DesignCode& code, const FieldTexts& fields,
                                     const output::LocaleNumbers& numbers, output::Dialogs& dialogs)
{
    // A scratch record, used only to read the inputs. The stop is stored in it because stopBox
    // takes its reason and its code from the record.
    DesignRecord typed;
    startRecord(code, typed);
    const InputUnits inputUnits = inputUnitsOf(code, *numbers.units);
    typed.stop = code.readAndValidate(fields, numbers.mark, &inputUnits, typed);
    if (typed.stop) {
        const MessageBoxText box = stopBox(typed, *numbers.units, numbers.decimalSeparator);
        dialogs.message(box.text, box.title, box.icon);
        return std::nullopt;
    }
    return typed.inputs;
}

SuggestionTable suggestionTable(const DesignCode& code, const std::vector<search::Choice>& passing,
                                const output::LocaleNumbers& numbers)
{
    const UnitSystem& units = *numbers.units;
    const SearchSpace& space = *code.search;
    // Converts from the code's units to the window's and rounds, for display only; choiceTexts
    // starts again from the unrounded inputs.
    const auto number = [&](double value, Dimension dimension) {
        return QString::fromStdString(
            formatRounded(units.present(dimension, value, *code.units), 2, numbers.decimalSeparator));
    };
    const QString length = fromView(units.unitName(Dimension::Length));
    SuggestionTable table;
    table.headers << QStringLiteral("%1 (%2)").arg(fromView(code.inputs[space.depth].symbol), length)
                  << QStringLiteral("%1 (%2)").arg(fromView(code.inputs[space.edgeDepth].symbol), length);
    for (const BarKind& kind : space.kinds) table.headers << fromView(kind.heading);
    // The steel heading is itself a pattern: arg() puts the area unit's name in place of its %1
    // style marker.
    table.headers << fromView(space.steelHeading).arg(fromView(units.unitName(Dimension::Area)));
    for (const search::Choice& c : passing) {
        const DesignRecord& d = c.design;
        // Taken before the row is appended, so the current size is this row's index: with two rows
        // already in the table, a typed depth here gives 2.
        if (c.typedDepth) table.marked = static_cast<int>(table.rows.size());
        QStringList row{number(d.inputs[space.depth], Dimension::Length) +
                            (c.typedDepth ? QStringLiteral(" (typed)") : QString()),
                        number(d.inputs[space.edgeDepth], Dimension::Length)};
        // Cells must be added in the order of the headers above: two depths, one cell for each bar
        // kind, then steel provided / required.
        for (const BarKind& kind : space.kinds)
            row << QString::fromStdString(statementText(kind.told(d), units, *code.units, numbers.decimalSeparator));
        row << number(space.steelProvided(d), Dimension::Area) + QStringLiteral(" / ") +
                   number(space.steelRequired(d), Dimension::Area);
        table.rows.push_back(row);
    }
    return table;
}

// The choice's texts for the fields, each as the window writes a number in its units.
std::vector<SuggestedText> choiceTexts(const DesignCode& code, const search::Choice& c,
                                       const output::LocaleNumbers& numbers)
{
    std::vector<SuggestedText> texts;
    const auto add = [&](std::size_t input) {
        const Dimension dimension = code.inputs[input].dimension;
        // The shortest form of the number is read back with a period as its mark, whatever the
        // window uses; the window's separator appears only in the result.
        const std::optional<std::string> text =
            convertedText(formatShortest(c.design.inputs[input]), DecimalMark::Period, code.units->unit(dimension),
                          numbers.units->unit(dimension), numbers.decimalSeparator);
        if (text) texts.push_back({input, *text});
    };
    const SearchSpace& space = *code.search;
    add(space.depth);
    add(space.edgeDepth);
    for (const BarKind& kind : space.kinds) {
        add(kind.diameter);
        // A bar kind may have no branches input; then only its diameter is returned.
        if (kind.branches) add(*kind.branches);
    }
    return texts;
}

} // namespace

std::optional<std::vector<SuggestedText>> suggestBarsAndDepth(const DesignCode& code, const FieldTexts& typed,
                                                              const output::LocaleNumbers& numbers,
                                                              output::Dialogs& dialogs)
{
    // The code must have a search space, as code.search is dereferenced below without a test.
    const std::optional<InputValues> inputs = readTyped(code, typed, numbers, dialogs);
    if (!inputs) return std::nullopt;
    const search::Suggestions found = search::suggest(code, *inputs);
    if (found.passing.empty()) {
        dialogs.message(QStringLiteral("No choice of the bars and the depth passes: %1.")
                            .arg(QString::fromStdString(
                                search::noChoiceWords(code, found.failing, numbers.decimalSeparator, *numbers.units))),
                        title, output::MessageIcon::Information);
        return std::nullopt;
    }
    const SuggestionTable table = suggestionTable(code, found.passing, numbers);
    const std::optional<int> picked =
        dialogs.chooseRow(fromView(code.search->dialogWords), title, table.headers, table.rows, table.marked);
    if (!picked) return std::nullopt;
    // Row n was built from passing[n], so sorting or filtering the table alone would return the
    // texts of another choice.
    return choiceTexts(code, found.passing[static_cast<std::size_t>(*picked)], numbers);
}

} // namespace corbel::ui
