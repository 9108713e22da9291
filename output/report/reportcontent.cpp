#include "reportcontent.h"

#include "reportstyle.h"

#include "design/codechecks.h"
#include "design/detailing.h"
#include "design/numberformat.h"
#include "design/readnumber.h"
#include "output/toldlines.h"

#include <QRegularExpression>

#include <cmath>
#include <string>

namespace corbel::output {

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A number as the report writes it: rounded to `places` decimals, in the locale's separator.
class Numbers {
public:
    explicit Numbers(const LocaleNumbers& locale) : separator_(locale.decimalSeparator) {}

    QString operator()(double value, int places = 2) const { return reportNumber(value, separator_, places); }
    QString whole(std::int64_t value) const { return QString::number(value); }
    QString words(const CheckResult& result) const { return QString::fromStdString(checkWords(result, separator_)); }
    // The decimal numbers of a formula's words ("1.15 × Nu") in the locale's separator.
    QString local(QString words) const
    {
        if (separator_ == ".") return words;
        static const QRegularExpression decimalPoint(QStringLiteral("(\\d)\\.(\\d)"));
        return words.replace(decimalPoint, QStringLiteral("\\1") + QString::fromStdString(separator_) + QStringLiteral("\\2"));
    }

private:
    std::string separator_;
};

QString verdict(bool holds) { return holds ? QStringLiteral("OK") : QStringLiteral("NOT OK"); }

// Which candidate As is, as the design picks it: the larger of As1 and As2 (a tie goes to As2),
// then Asmin when that is not smaller.
QString governing(const DesignState& s)
{
    const bool first = s.As1 > s.As2;
    const double larger = first ? s.As1 : s.As2;
    if (!(larger > s.Asmin)) return QStringLiteral("Asmin");
    return first ? QStringLiteral("As1") : QStringLiteral("As2");
}

} // namespace

DesignInputs inputsAsRead(const FieldTexts& fields, DecimalMark mark)
{
    DesignInputs in;
    for (const InputField& field : inputFields) in.*field.value = readNumber(fields.text(field.input), mark).value_or(0);
    return in;
}

DesignReport designReport(const ReportRequestData& data)
{
    const DesignState& s = data.state;
    const DesignInputs in = inputsAsRead(data.fields, data.numbers.mark);
    const Numbers n(data.numbers);
    const CodeChecks checks = codeChecks(in, s);
    auto check = [&](CodeCheck c) -> const CheckResult& { return checks.results[static_cast<std::size_t>(c)]; };
    const double d = in.t - in.cover;

    DesignReport r;
    r.heading = {{QStringLiteral("Project"), data.project.project},
                 {QStringLiteral("Corbel mark"), data.project.mark},
                 {QStringLiteral("Date"), data.date},
                 {QStringLiteral("Designed by"), data.project.designedBy},
                 {QStringLiteral("Checked by"), data.project.checkedBy}};

    for (const InputField& field : inputFields)
        r.inputs.push_back({fromView(field.symbol), fromView(field.role), n(in.*field.value, 15), fromView(field.unit)});

    auto step = [&](const QString& what, const QString& formula, const QString& value, const QString& checked = QString(),
                    bool broken = false) { r.steps.push_back({what, n.local(formula), value, n.local(checked), broken}); };
    // A step that answers a code check: its verdict, then the rule it holds or the engine's words.
    auto withCheck = [&](const QString& what, const QString& formula, const QString& value, CodeCheck c,
                         const QString& rule) {
        const CheckResult& result = check(c);
        step(what, formula, value, verdict(result.holds) + QStringLiteral(": ") + (result.holds ? rule : n.words(result)),
             !result.holds);
    };

    withCheck(QStringLiteral("Effective depth"), QStringLiteral("d = t − cover"), n(d) + QStringLiteral(" cm"),
              CodeCheck::ShortCorbel,
              QStringLiteral("a/d = %1 is at most 1: a short corbel").arg(n(check(CodeCheck::ShortCorbel).value)));
    withCheck(QStringLiteral("Depth at the outer end"), QStringLiteral("te, held to t/2"),
              n(in.te) + QStringLiteral(" cm"), CodeCheck::OuterDepth,
              QStringLiteral("te is at least t/2 = %1").arg(n(in.t / 2)));
    withCheck(QStringLiteral("Design moment at the column face"), QStringLiteral("Mu = (Qu × a + Nu × (y + cover)) / 100"),
              n(s.Mu, 3) + QStringLiteral(" t.m"), CodeCheck::LoadRatio,
              QStringLiteral("Nu/Qu = %1 lies from 0.2 to 1").arg(n(check(CodeCheck::LoadRatio).value)));
    step(QStringLiteral("Nominal shear stress"), QStringLiteral("qu = Qu × 1000 / (d × b)"),
         n(s.qu) + QStringLiteral(" kg/cm2"),
         QStringLiteral("OK: at most 50 and 0.15 Fcu = %1 (shear friction)").arg(n(0.15 * in.Fcu)));
    step(QStringLiteral("Steel for the horizontal load"), QStringLiteral("An = 1.15 × Nu × 1000 / Fy"),
         n(s.An) + QStringLiteral(" cm2"));
    step(QStringLiteral("Shear-friction steel"), QStringLiteral("Asf = An + 1.15 × Qu × 1000 / (1.2 × Fy)"),
         n(s.Asf) + QStringLiteral(" cm2"));
    step(QStringLiteral("Depth coefficient"), QStringLiteral("C1 = d / √(Mu × 100000 / (Fcu × b))"), n(s.C1, 4),
         QStringLiteral("OK: at least 2.2 (depth)"));
    step(QStringLiteral("Lever-arm coefficient"),
         QStringLiteral("J = (1 − 0.4 ξ) / 1.15, ξ = (2.5 − √(6.25 − 28 / C1²)) / 2, at least 0.125"), n(s.J, 4));
    step(QStringLiteral("Flexural steel"), QStringLiteral("Af = Mu × 100000 / (Fy × d × J)"), n(s.Af) + QStringLiteral(" cm2"));
    step(QStringLiteral("Main steel, first candidate"), QStringLiteral("As1 = An + Af"), n(s.As1) + QStringLiteral(" cm2"));
    step(QStringLiteral("Main steel, second candidate"), QStringLiteral("As2 = An + 2 Asf / 3"), n(s.As2) + QStringLiteral(" cm2"));
    step(QStringLiteral("Minimum main steel"), QStringLiteral("Asmin = 0.03 × Fcu × d × b / Fy"),
         n(s.Asmin) + QStringLiteral(" cm2"));
    step(QStringLiteral("Main steel"), QStringLiteral("As = the largest of As1, As2 and Asmin"),
         n(s.As) + QStringLiteral(" cm2 (%1 governs)").arg(governing(s)));
    step(QStringLiteral("Horizontal stirrup steel"), QStringLiteral("Ah = 0.5 × (As − An)"), n(s.Ah) + QStringLiteral(" cm2"));
    step(QStringLiteral("Main bars"), QStringLiteral("nMain = whole part of As / area(φ%1) + 1, at least 2").arg(n(s.phiMain)),
         n.whole(s.nMain) + QStringLiteral(" bars"));
    step(QStringLiteral("Horizontal stirrups"),
         QStringLiteral("nH = whole part of Ah / (brH × area(φ%1)) + 1, at least 2").arg(n(s.phiH)),
         n.whole(s.nH) + QStringLiteral(" stirrups"));
    withCheck(QStringLiteral("Vertical stirrup spacing"),
              QStringLiteral("sV = the largest of 20, 15, 10, 5 cm at which brV × area(φ%1) ≥ 4 × b × sV / Fyv")
                  .arg(n(s.phiV)),
              n.whole(s.sV) + QStringLiteral(" cm"), CodeCheck::StirrupSpacing,
              QStringLiteral("a spacing fits, AvReq = %1 cm2").arg(n(s.AvReq, 3)));

    const double provided = static_cast<double>(s.nMain) * barArea(s.phiMain);
    r.reinforcement << QStringLiteral("Main steel: %1 bars of φ%2 mm, %3 cm2 for As = %4 cm2, at cover %5 cm")
                           .arg(n.whole(s.nMain), n(s.phiMain), n(provided), n(s.As), n(in.cover));
    r.reinforcement << QStringLiteral("Horizontal stirrups: %1 closed stirrups of φ%2 mm, %3 branches, over 2/3 d = %4 cm "
                                      "below the main steel")
                           .arg(n.whole(s.nH), n(s.phiH), n(s.brH), n(2 * d / 3));
    r.reinforcement << (s.sV > 0 ? QStringLiteral("Vertical stirrups: φ%1 mm, %2 branches, at %3 cm")
                                       .arg(n(s.phiV), n(s.brV), n.whole(s.sV))
                                 : QStringLiteral("Vertical stirrups: φ%1 mm, %2 branches: no spacing fits")
                                       .arg(n(s.phiV), n(s.brV)));

    // The window's result lines, as the design wrote them.
    bool scaled = true;
    r.resultLines << QString::fromStdString(mainSteelLine(roundHalfEven(s.As, 2, &scaled), s.nMain,
                                                          data.numbers.decimalSeparator))
                  << QString::fromStdString(verticalStirrupLine(s.sV))
                  << QString::fromStdString(horizontalStirrupLine(s.nH));

    // As the window's box tells them: the broken checks, then the doubtful readings.
    r.told = toldLines(checks, data.fields, data.numbers, [&data](Input input) {
        return data.fieldName ? data.fieldName(input) : fromView(inputField(input).symbol);
    });
    return r;
}

} // namespace corbel::output
