#include "reportcontent.h"

#include "reportstyle.h"

#include "design/codechecks.h"
#include "design/core.h"
#include "design/ecp203/detailing.h"
#include "design/resultlines.h"
#include "design/search.h"
#include "design/steplines.h"
#include "design/validation.h"
#include "output/toldlines.h"

#include <string>

namespace corbel::output {

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A number of the procedure's as the report writes it: in the report's units, rounded to
// `places` decimals, in the locale's separator.
class Numbers {
public:
    Numbers(const LocaleNumbers& locale, const UnitSystem& units) : separator_(locale.decimalSeparator), units_(units)
    {
    }

    QString operator()(double value, Dimension dimension, int places = 2) const
    {
        return reportNumber(units_.fromProcedure(dimension, value), separator_, places);
    }
    QString count(double value) const { return reportNumber(value, separator_); }
    QString whole(std::int64_t value) const { return QString::number(value); }
    QString unit(Dimension dimension) const { return fromView(units_.unitName(dimension)); }

private:
    std::string separator_;
    const UnitSystem& units_;
};

} // namespace

DesignInputs inputsAsRead(const FieldTexts& fields, const LocaleNumbers& numbers)
{
    return readInputs(fields, numbers.mark, *numbers.units);
}

DesignReport designReport(const ReportRequestData& data)
{
    const DesignState& s = data.state;
    const UnitSystem& units = *data.numbers.units;
    const DesignCode& code = defaultCode();
    const DesignInputs in = inputsAsRead(data.fields, data.numbers);
    const Numbers n(data.numbers, units);
    const CodeChecks checks = code.checks(in, s);
    const double d = in.t - in.cover;

    DesignReport r;
    QStringList unitNames;
    for (const Dimension dimension : {Dimension::Force, Dimension::Length, Dimension::Stress, Dimension::Area,
                                      Dimension::BarDiameter, Dimension::Moment})
        unitNames << n.unit(dimension);
    r.basis =
        fromView(code.name) + QStringLiteral(", ultimate limit state\nunits: ") + unitNames.join(QStringLiteral(", "));
    if (!units.isProcedureUnits()) {
        // The formulas are the code's, in its own units; the values are in the report's.
        QStringList factors;
        for (const Dimension dimension : {Dimension::Force, Dimension::Length, Dimension::Stress}) {
            const Unit& unit = units.unit(dimension);
            factors << QStringLiteral("1 %1 = %2 %3")
                           .arg(fromView(UnitSystem::procedure().unitName(dimension)), fromView(unit.factor),
                                fromView(unit.name));
        }
        r.basis += QStringLiteral("\nformulas in %1; %2")
                       .arg(fromView(UnitSystem::procedure().name()), factors.join(QStringLiteral(", ")));
    }
    const ProjectLines shown = withVisibleControls(data.project);
    r.heading = {{QStringLiteral("Project"), shown.project},
                 {QStringLiteral("Corbel mark"), shown.mark},
                 {QStringLiteral("Date"), data.date},
                 {QStringLiteral("Designed by"), shown.designedBy},
                 {QStringLiteral("Checked by"), shown.checkedBy}};

    for (const InputField& field : inputFields)
        r.inputs.push_back({fromView(field.symbol), fromView(field.role), n(in.*field.value, field.dimension, 15),
                            n.unit(field.dimension)});

    // Each step as the design code states it.
    for (const StepLine& step : stepLines(code, in, s, checks, units, data.numbers.decimalSeparator))
        r.steps.push_back({QString::fromStdString(step.what), QString::fromStdString(step.formula),
                           QString::fromStdString(step.value), QString::fromStdString(step.check), step.broken});

    const double provided = static_cast<double>(s.nMain) * ecp203::barArea(s.phiMain);
    const QString mm = n.unit(Dimension::BarDiameter), area = n.unit(Dimension::Area),
                  length = n.unit(Dimension::Length);
    r.reinforcement << QStringLiteral("Main steel: %1 bars of φ%2 %3, %4 %5 for As = %6 %5, at cover %7 %8")
                           .arg(n.whole(s.nMain), n(s.phiMain, Dimension::BarDiameter), mm,
                                n(provided, Dimension::Area), area, n(s.As, Dimension::Area),
                                n(in.cover, Dimension::Length), length);
    r.reinforcement << QStringLiteral(
                           "Horizontal stirrups: %1 closed stirrups of φ%2 %3, %4 branches, over 2/3 d = %5 %6 "
                           "below the main steel")
                           .arg(n.whole(s.nH), n(s.phiH, Dimension::BarDiameter), mm, n.count(s.brH),
                                n(2 * d / 3, Dimension::Length), length);
    r.reinforcement << (s.sV > 0 ? QStringLiteral("Vertical stirrups: φ%1 %2, %3 branches, at %4 %5")
                                       .arg(n(s.phiV, Dimension::BarDiameter), mm, n.count(s.brV),
                                            n(static_cast<double>(s.sV), Dimension::Length), length)
                                 : QStringLiteral("Vertical stirrups: φ%1 %2, %3 branches: no spacing fits")
                                       .arg(n(s.phiV, Dimension::BarDiameter), mm, n.count(s.brV)));

    // The window's result lines, as the design wrote them.
    const ResultLines lines = resultLines(s, units, data.numbers.decimalSeparator);
    r.resultLines << QString::fromStdString(lines.mainSteel) << QString::fromStdString(lines.verticalStirrups)
                  << QString::fromStdString(lines.horizontalStirrups);

    // As the window's box tells them: the broken checks, then the doubtful readings.
    r.told = toldLines(checks, data.fields, data.numbers, [&data](Input input) {
        return data.fieldName ? data.fieldName(input) : fromView(inputField(input).symbol);
    });

    bool breaksCheck = false;
    for (const CheckResult& check : checks.results)
        breaksCheck = breaksCheck || (!check.holds && !isWarning(check.check));
    if (breaksCheck)
        if (const std::optional<search::Choice> c = search::suggestAtTypedDepth(in)) {
            r.passingChoice =
                QStringLiteral("Passing at this depth, with the least steel: %1 bars of φ%2 %3 (%4 %5 for As = %6 %5); "
                               "%7 horizontal stirrups of φ%8 %3, %9 branches; vertical stirrups of φ%10 %3, %11 "
                               "branches at %12 %13")
                    .arg(n.whole(c->nMain), n(c->phiMain, Dimension::BarDiameter), mm,
                         n(c->AsProvided, Dimension::Area), area, n(c->AsRequired, Dimension::Area), n.whole(c->nH),
                         n(c->phiH, Dimension::BarDiameter), n.count(c->brH))
                    .arg(n(c->phiV, Dimension::BarDiameter), n.count(c->brV),
                         n(static_cast<double>(c->sV), Dimension::Length), length);
            if (c->te != in.te)
                r.passingChoice += QStringLiteral(", with te = %1 %2").arg(n(c->te, Dimension::Length), length);
        }
    return r;
}

} // namespace corbel::output
