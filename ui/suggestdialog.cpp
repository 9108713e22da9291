#include "suggestdialog.h"

#include "design/numberformat.h"
#include "design/search.h"
#include "design/unittexts.h"
#include "design/validation.h"
#include "stopbox.h"

#include <QString>
#include <QStringList>

namespace corbel::ui {

namespace {

const QString title = QStringLiteral("suggest bars and depth");

// The choices as the dialog shows them: one row a depth, the typed one marked.
struct SuggestionTable {
    QStringList headers;
    std::vector<QStringList> rows;
    int marked = -1; // -1 when no choice passes at the typed depth
};

// The typed inputs as a design reads them; one that breaks its rule is told as DESIGN tells it.
std::optional<DesignInputs> readTyped(const FieldTexts& fields, const output::LocaleNumbers& numbers,
                                      output::Dialogs& dialogs)
{
    DesignInputs typed;
    DesignState scratch;
    FieldReadings readings;
    const InputUnits inputUnits = inputUnitsOf(*numbers.units);
    if (const StageResult stop = readAndValidate(fields, numbers.mark, &inputUnits, typed, scratch, readings)) {
        const MessageBoxText box = stopBox(*stop, *numbers.units, numbers.decimalSeparator);
        dialogs.message(box.text, box.title, box.icon);
        return std::nullopt;
    }
    return typed;
}

SuggestionTable suggestionTable(const std::vector<search::Choice>& passing, const output::LocaleNumbers& numbers)
{
    const UnitSystem& units = *numbers.units;
    const auto number = [&](double value, Dimension dimension, int places = 2) {
        return QString::fromStdString(
            formatRounded(units.fromProcedure(dimension, value), places, numbers.decimalSeparator));
    };
    const auto unit = [&](Dimension dimension) {
        return QString::fromUtf8(units.unitName(dimension).data(),
                                 static_cast<qsizetype>(units.unitName(dimension).size()));
    };
    const QString length = unit(Dimension::Length), area = unit(Dimension::Area);
    SuggestionTable table;
    table.headers =
        QStringList{QStringLiteral("t (%1)").arg(length), QStringLiteral("te (%1)").arg(length),
                    QStringLiteral("main bars"),          QStringLiteral("horizontal stirrups"),
                    QStringLiteral("vertical stirrups"),  QStringLiteral("As provided / required (%1)").arg(area)};
    for (const search::Choice& c : passing) {
        if (c.typedDepth) table.marked = static_cast<int>(table.rows.size());
        table.rows.push_back(
            {number(c.t, Dimension::Length) + (c.typedDepth ? QStringLiteral(" (typed)") : QString()),
             number(c.te, Dimension::Length),
             QStringLiteral("%1 φ%2").arg(c.nMain).arg(number(c.phiMain, Dimension::BarDiameter)),
             QStringLiteral("%1 φ%2, %3 branches")
                 .arg(c.nH)
                 .arg(number(c.phiH, Dimension::BarDiameter), number(c.brH, Dimension::Count)),
             QStringLiteral("φ%1, %2 branches @ %3 %4")
                 .arg(number(c.phiV, Dimension::BarDiameter), number(c.brV, Dimension::Count),
                      number(static_cast<double>(c.sV), Dimension::Length), length),
             number(c.AsProvided, Dimension::Area) + QStringLiteral(" / ") + number(c.AsRequired, Dimension::Area)});
    }
    return table;
}

// The choice's texts for the fields, each as the window writes a number in its units.
std::vector<SuggestedText> choiceTexts(const search::Choice& c, const output::LocaleNumbers& numbers)
{
    std::vector<SuggestedText> texts;
    const auto add = [&](Input input, double value) {
        const Unit& procedure = UnitSystem::procedure().unit(inputField(input).dimension);
        const Unit& shown = numbers.units->unit(inputField(input).dimension);
        const std::optional<std::string> text =
            convertedText(formatShortest(value), DecimalMark::Period, procedure, shown, numbers.decimalSeparator);
        if (text) texts.push_back({input, *text});
    };
    add(Input::t, c.t);
    add(Input::te, c.te);
    add(Input::phiMain, c.phiMain);
    add(Input::phiH, c.phiH);
    add(Input::brH, c.brH);
    add(Input::phiV, c.phiV);
    add(Input::brV, c.brV);
    return texts;
}

} // namespace

std::optional<std::vector<SuggestedText>>
suggestBarsAndDepth(const FieldTexts& typed, const output::LocaleNumbers& numbers, output::Dialogs& dialogs)
{
    const std::optional<DesignInputs> inputs = readTyped(typed, numbers, dialogs);
    if (!inputs) return std::nullopt;
    const search::Suggestions found = search::suggest(*inputs);
    if (found.passing.empty()) {
        dialogs.message(QStringLiteral("No choice of the bars and the depth passes: %1.")
                            .arg(QString::fromStdString(
                                search::noChoiceWords(found.failing, numbers.decimalSeparator, *numbers.units))),
                        title, output::MessageIcon::Information);
        return std::nullopt;
    }
    const SuggestionTable table = suggestionTable(found.passing, numbers);
    const std::optional<int> picked = dialogs.chooseRow(
        QStringLiteral("The bars and depths that pass for the loads, a, y, b, cover and strengths as typed, the least "
                       "steel of each kind at each depth. Choose one to design it:"),
        title, table.headers, table.rows, table.marked);
    if (!picked) return std::nullopt;
    return choiceTexts(found.passing[static_cast<std::size_t>(*picked)], numbers);
}

} // namespace corbel::ui
