#include "calcsheetcells.h"

#include "design/codechecks.h"
#include "design/core.h"
#include "design/numberformat.h"
#include "design/readnumber.h"
#include "design/validation.h"

#include <QStringList>

#include <cmath>
#include <iterator>
#include <string_view>

namespace corbel::output {

namespace {

// An input read again from its field with the leading-number rule, unvalidated.
struct Reread {
    std::optional<double> value;
    QString why;
};

Reread reread(const FieldTexts& fields, Input input, DecimalMark mark, const UnitSystem& units)
{
    Reread r{readInProcedureUnits(fields.text(input), mark, units.unit(inputField(input).dimension)), QString()};
    if (!r.value) {
        const std::string_view symbol = inputField(input).symbol;
        r.why = QStringLiteral("the field %1 holds a number beyond the range of numbers")
                    .arg(QLatin1String(symbol.data(), static_cast<qsizetype>(symbol.size())));
    }
    return r;
}

// A ratio of two re-read inputs, which has no value when its divisor is zero.
Reread ratio(const Reread& dividend, const Reread& divisor, const QString& divisorIsZero)
{
    if (!dividend.value) return dividend;
    if (!divisor.value) return divisor;
    const double q = *dividend.value / *divisor.value;
    if (!std::isfinite(q)) return {std::nullopt, divisorIsZero};
    return {q, QString()};
}

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The heading's second line for a design typed in `units`: the sheet's own units, and how the
// inputs were converted into them.
QString unitsLine(const UnitSystem& units)
{
    QStringList factors;
    for (const Dimension d : {Dimension::Force, Dimension::Length, Dimension::Stress}) {
        const Unit& typed = units.unit(d);
        if (typed.isProcedures()) continue;
        factors << QStringLiteral("1 %1 = %2 %3")
                       .arg(fromView(UnitSystem::procedure().unitName(d)), fromView(typed.factor),
                            fromView(typed.name));
    }
    return QStringLiteral("Design to the Egyptian Code ECP 203-2007, ultimate limit state. Units: t, cm, kg/cm², cm², "
                          "mm, t.m; typed in %1 and converted, %2.")
        .arg(fromView(units.name()), factors.join(QStringLiteral(", ")));
}

} // namespace

std::vector<CalcSheetCell> calcSheetCells(const FieldTexts& fields, const DesignState& state, const QString& stamp,
                                          DecimalMark mark, const UnitSystem& units)
{
    auto read = [&](Input input) { return reread(fields, input, mark, units); };
    const Reread Qu = read(Input::Qu), Nu = read(Input::Nu), Fcu = read(Input::Fcu), Fy = read(Input::Fy),
                 Fyv = read(Input::Fyv), Fyh = read(Input::Fyh), a = read(Input::a), y = read(Input::y),
                 t = read(Input::t), te = read(Input::te), cover = read(Input::cover), b = read(Input::b),
                 brV = read(Input::brV), brH = read(Input::brH);

    Reread d{std::nullopt, t.value ? cover.why : t.why};
    if (t.value && cover.value) d = {*t.value - *cover.value, QString()};
    const Reread spanOverDepth = ratio(a, d, QStringLiteral("t - cover is 0"));
    const Reread NuOverQu = ratio(Nu, Qu, QStringLiteral("Qu is 0"));

    std::vector<CalcSheetCell> cells;
    auto input = [&](const char* reference, const char* what, const Reread& r) {
        cells.push_back({QLatin1String(reference), QLatin1String(what), std::nullopt, r.why});
        if (r.value) cells.back().value = *r.value;
    };
    auto kept = [&](const char* reference, const char* what, double value) {
        cells.push_back({QLatin1String(reference), QLatin1String(what), value, QString()});
    };
    auto text = [&](const char* reference, const char* what, const QString& value) {
        cells.push_back({QLatin1String(reference), QLatin1String(what), value, QString()});
    };

    input("e6", "Fcu", Fcu);
    input("e7", "Fy", Fy);
    input("e8", "Fyv", Fyv);
    input("e9", "Fyh", Fyh);
    input("e10", "Qu", Qu);
    input("e11", "Nu", Nu);
    input("e12", "t", t);
    input("e13", "cover", cover);
    input("e14", "a", a);
    input("e15", "y", y); // as typed, not the lever arm y + cover
    input("e16", "b", b);
    input("e17", "te", te);
    input("c21", "a / (t - cover)", spanOverDepth);
    input("c22", "Nu / Qu", NuOverQu);
    input("c23", "te", te);
    kept("c25", "qu", state.qu);
    kept("c34", "An", state.An);
    kept("c36", "Af", state.Af);
    kept("b38", "C1", roundHalfEven(state.C1, 4));
    kept("e38", "J", roundHalfEven(state.J, 4));
    kept("l36", "Mu", state.Mu);
    kept("e39", "Asf", state.Asf);
    kept("d42", "As1", state.As1);
    kept("d43", "As2", state.As2);
    kept("d44", "Asmin", state.Asmin);
    kept("d46", "As", state.As);
    kept("j46", "phiMain", state.phiMain);
    kept("m46", "nMain", static_cast<double>(state.nMain));
    kept("d48", "Ah", state.Ah);
    kept("e49", "phiH", state.phiH);
    kept("h49", "nH", static_cast<double>(state.nH));
    input("n49", "brH", brH);
    kept("e53", "phiV", state.phiV);
    input("f54", "brV", brV);
    kept("i54", "sV", static_cast<double>(state.sV));
    text("b18", "the template's note", QString());
    text("j56", "the date and time", stamp);
    return cells;
}

std::vector<CalcSheetCell> calcSheetCheckCells(const FieldTexts& fields, const DesignState& state, DecimalMark mark,
                                               std::string_view decimalSeparator, const UnitSystem& units)
{
    struct Verdict {
        CodeCheck check;
        const char* reference;
        const char* what;
    };
    // Each code check's verdict in column L, where the sheet's overall verdict counts them; the
    // strengths told as a likely slip have none.
    static constexpr Verdict verdicts[] = {
        {CodeCheck::ShortCorbel, "l21", "the check of a / d"},
        {CodeCheck::LoadRatio, "l22", "the check of Nu / Qu"},
        {CodeCheck::OuterDepth, "l23", "the check of te"},
        {CodeCheck::MainBarSpacing, "l45", "the check of the main bars' spacing"},
        {CodeCheck::HorizontalStirrupSpacing, "l51", "the check of the horizontal stirrups' spacing"},
        {CodeCheck::VerticalBranchSpacing, "l53", "the check of the vertical branches' spacing"},
        {CodeCheck::StirrupSpacing, "l55", "the check of the vertical stirrup spacing"}};
    static constexpr const char* wordRows[] = {"d58", "d59", "d60", "d61"};

    // The inputs read again, the loads kept by the design.
    DesignInputs in;
    QString why;
    for (const InputField& field : inputFields) {
        const Reread r = reread(fields, field.input, mark, units);
        if (!r.value && why.isEmpty()) why = r.why;
        in.*field.value = r.value.value_or(0);
    }

    std::vector<CalcSheetCell> cells;
    if (!why.isEmpty()) {
        for (const Verdict& v : verdicts)
            cells.push_back({QLatin1String(v.reference), QLatin1String(v.what), std::nullopt, why});
        for (const char* row : wordRows)
            cells.push_back({QLatin1String(row), QStringLiteral("a broken code check"), std::nullopt, why});
        return cells;
    }

    const CodeChecks checks = defaultCode().checks(in, state);
    for (const Verdict& v : verdicts)
        cells.push_back({QLatin1String(v.reference), QLatin1String(v.what),
                         checks[v.check].holds ? QStringLiteral("OK") : QStringLiteral("NOT OK"), QString()});
    QStringList broken;
    for (const CheckResult& r : checks.results)
        if (!r.holds) broken << QString::fromStdString(checkWords(r, decimalSeparator));
    // One a row; what the rows cannot hold goes into the last, joined.
    const qsizetype rows = static_cast<qsizetype>(std::size(wordRows));
    if (broken.size() > rows) broken = broken.mid(0, rows - 1) << broken.mid(rows - 1).join(QStringLiteral("; "));
    for (qsizetype i = 0; i < rows; ++i)
        cells.push_back({QLatin1String(wordRows[i]), QStringLiteral("a broken code check"),
                         i < broken.size() ? broken[i] : QString(), QString()});
    return cells;
}

std::vector<CalcSheetCell> calcSheetTitleCells(const ProjectLines& given, const UnitSystem& units)
{
    const ProjectLines lines = withVisibleControls(given);
    std::vector<CalcSheetCell> cells{{QStringLiteral("c3"), QStringLiteral("the project"), lines.project, QString()},
                                     {QStringLiteral("j3"), QStringLiteral("the corbel mark"), lines.mark, QString()},
                                     {QStringLiteral("c4"), QStringLiteral("designed by"), lines.designedBy, QString()},
                                     {QStringLiteral("j4"), QStringLiteral("checked by"), lines.checkedBy, QString()}};
    if (!units.isProcedureUnits())
        cells.push_back({QStringLiteral("a2"), QStringLiteral("the units' line"), unitsLine(units), QString()});
    return cells;
}

QString calcSheetStamp(const QDateTime& now, const QLocale& locale)
{
    return locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral(" _ ") +
           locale.toString(now.time(), QLocale::ShortFormat);
}

} // namespace corbel::output
