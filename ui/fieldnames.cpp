/*
 * Builds the words that name a design code's inputs in the window and in messages, from the code's
 * own table of inputs and the unit system shown. A field number is first looked up to its input,
 * and a field without one gives an empty text. The captions and tooltips then share withUnit,
 * while fieldName adds a unit where the caption has none.
 */
#include "fieldnames.h"

namespace corbel::ui {

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A text with "%1" as the unit of `dimension`.
QString withUnit(std::string_view text, Dimension dimension, const UnitSystem& units)
{
    const QString words = fromView(text);
    // arg is called for a text with a %1 alone, since Qt warns about an argument that has no place
    // to go.
    return words.contains(QLatin1String("%1")) ? words.arg(fromView(units.caption(dimension))) : words;
}

} // namespace

QString fieldCaption(const DesignCode& code, int textNumber, const UnitSystem& units)
{
    const std::optional<std::size_t> input = inputInField(code, textNumber);
    if (!input) return {};
    const InputSpec& spec = code.inputs[*input];
    return withUnit(spec.caption, spec.dimension, units);
}

QString fieldTooltip(const DesignCode& code, int textNumber, const UnitSystem& units)
{
    const std::optional<std::size_t> input = inputInField(code, textNumber);
    if (!input) return {};
    const InputSpec& spec = code.inputs[*input];
    return spec.tooltip.empty() ? QString() : withUnit(spec.tooltip, spec.dimension, units);
}

QString stressUnitsCaption(const DesignCode& code, const UnitSystem& units)
{
    return withUnit(code.window.stressUnits, Dimension::Stress, units);
}

QString loadCaption(const InputSpec& load, const QString& text, const UnitSystem& units)
{
    return fromView(load.symbol) + QStringLiteral(" = ") + text + u' ' + fromView(units.caption(load.dimension));
}

QString fieldName(const DesignCode& code, std::size_t input, const UnitSystem& units)
{
    const InputSpec& spec = code.inputs[input];
    // Fields that share their caption are each named for what they hold.
    if (!spec.messageName.empty()) return fromView(spec.messageName);

    // A caption "Fcu." loses its point and becomes "Fcu (kg/cm2)"; "Qu (ton)" already has a
    // bracket and stays as it is.
    QString name = withUnit(spec.caption, spec.dimension, units).trimmed();
    if (name.endsWith(QLatin1Char('.'))) name.chop(1);
    // The stresses share the unit of their frame's heading; their captions carry none.
    const std::string_view unit = units.unitName(spec.dimension);
    if (!name.contains(QLatin1Char('(')) && !unit.empty()) name += QStringLiteral(" (") + fromView(unit) + u')';
    return name;
}

} // namespace corbel::ui
