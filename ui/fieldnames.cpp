#include "fieldnames.h"

#include "form1layout.h"

namespace corbel::ui {

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A text of the layout with "%1" as the unit of `dimension`.
QString withUnit(const char* text, Dimension dimension, const UnitSystem& units)
{
    const QString words = QString::fromLatin1(text);
    return words.contains(QLatin1String("%1")) ? words.arg(fromView(units.caption(dimension))) : words;
}

const form1::Field& rowOf(int textNumber)
{
    for (const form1::Field& row : form1::fields)
        if (row.textNumber == textNumber) return row;
    return form1::fields.front(); // every field number has its row (form1layout.h)
}

Dimension dimensionOf(int textNumber) { return inputField(*inputInField(textNumber)).dimension; }

} // namespace

QString fieldCaption(int textNumber, const UnitSystem& units)
{
    return withUnit(rowOf(textNumber).caption, dimensionOf(textNumber), units);
}

QString fieldTooltip(int textNumber, const UnitSystem& units)
{
    const char* tooltip = rowOf(textNumber).tooltip;
    return tooltip ? withUnit(tooltip, dimensionOf(textNumber), units) : QString();
}

QString stressUnitsCaption(const UnitSystem& units)
{
    return withUnit(form1::stressUnits.text, Dimension::Stress, units);
}

QString loadCaption(Input load, const QString& text, const UnitSystem& units)
{
    return fromView(inputField(load).symbol) + QStringLiteral(" = ") + text + u' ' +
           fromView(units.caption(inputField(load).dimension));
}

QString fieldName(Input input, const UnitSystem& units)
{
    // The two fields of branches share their caption; each is named for its stirrups.
    if (input == Input::brV) return QStringLiteral("branches of the vertical stirrups");
    if (input == Input::brH) return QStringLiteral("branches of the horizontal stirrups");

    const InputField& field = inputField(input);
    QString name = fieldCaption(field.textNumber, units).trimmed();
    if (name.endsWith(QLatin1Char('.'))) name.chop(1);
    // The stresses share the unit of their frame's heading; their captions carry none.
    const std::string_view unit = units.unitName(field.dimension);
    if (!name.contains(QLatin1Char('(')) && !unit.empty()) name += QStringLiteral(" (") + fromView(unit) + u')';
    return name;
}

} // namespace corbel::ui
