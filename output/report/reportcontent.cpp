#include "reportcontent.h"

#include "reportstyle.h"

#include "design/codechecks.h"
#include "design/designcode.h"
#include "design/search.h"
#include "design/steplines.h"
#include "output/toldlines.h"

#include <string>

namespace corbel::output {

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The line of the code and the units the report is written in, and, for units other than those the
// code's formulas are written in, by what factors they convert.
QString basisOf(const DesignCode& code, const UnitSystem& units)
{
    const auto name = [&units](Dimension d) { return fromView(units.unitName(d)); };
    QStringList unitNames;
    for (const Dimension dimension : {Dimension::Force, Dimension::Length, Dimension::Stress, Dimension::Area,
                                      Dimension::BarDiameter, Dimension::Moment})
        unitNames << name(dimension);
    QString basis =
        fromView(code.name) + QStringLiteral(", ultimate limit state\nunits: ") + unitNames.join(QStringLiteral(", "));
    if (units == *code.units) return basis;
    // The formulas are the code's, in its own units; the values are in the report's.
    QStringList factors;
    for (const Dimension dimension : {Dimension::Force, Dimension::Length, Dimension::Stress}) {
        const Unit& own = code.units->unit(dimension);
        const Unit& shown = units.unit(dimension);
        const QString factor =
            own.isBase() ? fromView(shown.factor) : QString::fromStdString(formatShortest(convert(1, own, shown)));
        factors << QStringLiteral("1 %1 = %2 %3").arg(fromView(own.name), factor, fromView(shown.name));
    }
    return basis +
           QStringLiteral("\nformulas in %1; %2").arg(fromView(code.units->name()), factors.join(QStringLiteral(", ")));
}

QString stated(const Statement& statement, const UnitSystem& units, const UnitSystem& code,
               const std::string& separator)
{
    return QString::fromStdString(statementText(statement, units, code, separator));
}

// For a design that breaks a check of its code: the least-steel choice that passes at its depth.
QString passingChoice(const DesignRecord& r, const UnitSystem& units, const std::string& separator)
{
    if (!r.checks.breaksACheck()) return {};
    const DesignCode& code = *r.code;
    const std::optional<search::Choice> c = search::suggestAtTypedDepth(code, r.inputs);
    if (!c) return {};
    const SearchSpace& space = *code.search;
    QString words = stated(space.passing(c->design), units, *code.units, separator);
    const std::size_t edge = space.edgeDepth;
    if (c->design.inputs[edge] != r.inputs[edge])
        words += stated({space.edgeDepthChanged, {{c->design.inputs[edge], code.inputs[edge].dimension, 2, true}}},
                        units, *code.units, separator);
    return words;
}

} // namespace

DesignReport designReport(const ReportRequestData& data)
{
    const DesignRecord& r = *data.design;
    const DesignCode& code = *r.code;
    const UnitSystem& units = *data.numbers.units;
    const std::string& separator = data.numbers.decimalSeparator;

    DesignReport report;
    report.basis = basisOf(code, units);
    const ProjectLines shown = withVisibleControls(data.project);
    report.heading = {{QStringLiteral("Project"), shown.project},
                      {QStringLiteral("Corbel mark"), shown.mark},
                      {QStringLiteral("Date"), data.date},
                      {QStringLiteral("Designed by"), shown.designedBy},
                      {QStringLiteral("Checked by"), shown.checkedBy}};

    for (std::size_t i = 0; i < code.inputs.size(); ++i) {
        const InputSpec& field = code.inputs[i];
        const QString value =
            field.rule == Rule::OneOfChoices
                ? fromView(field.choices[static_cast<std::size_t>(r.inputs[i])])
                : reportNumber(units.present(field.dimension, r.inputs[i], *code.units), separator, 15);
        report.inputs.push_back(
            {fromView(field.symbol), fromView(field.role), value, fromView(units.unitName(field.dimension))});
    }

    // Each step as the design code states it.
    for (const StepLine& step : stepLines(r, units, separator))
        report.steps.push_back({QString::fromStdString(step.what), QString::fromStdString(step.formula),
                                QString::fromStdString(step.value), QString::fromStdString(step.check), step.broken});
    for (const Statement& statement : code.reinforcement(r))
        report.reinforcement << stated(statement, units, *code.units, separator);

    // The window's result lines, in the report's units.
    ResultLines lines;
    code.writeLines(r, units, separator, lines);
    report.resultLines << QString::fromStdString(lines.mainSteel) << QString::fromStdString(lines.verticalStirrups)
                       << QString::fromStdString(lines.horizontalStirrups);

    // As the window's box tells them: the broken checks, then the doubtful readings.
    report.told = toldLines(r, data.fields, data.numbers, [&data, &code](std::size_t input) {
        return data.fieldName ? data.fieldName(input) : fromView(code.inputs[input].symbol);
    });
    report.passingChoice = passingChoice(r, units, separator);
    return report;
}

} // namespace corbel::output
