/*
 * Writes the three result lines from a record's kept values, converting them from t and cm to the
 * units shown. It does not test which values were written, so the record must hold a completed
 * design.
 */
#include "lines.h"

#include "quantities.h"

#include "design/numberformat.h"

namespace corbel::ecp203 {

void writeLines(const DesignRecord& record, const UnitSystem& shown, std::string_view decimalSeparator,
                ResultLines& lines)
{
    const UnitSystem& code = UnitSystem::tCm();
    // As rounded as the line states it, in the units shown.
    const double As = shown.present(Dimension::Area, keptOf(record, Kept::As), code);
    LineText& main = lines.mainSteel;
    main.clear();
    main.append("As= ");
    appendGeneral(main, roundHalfEven(As, shown.mainSteelPlaces()), decimalSeparator);
    main.append(" ");
    main.append(shown.unitName(Dimension::Area));
    main.append("   use ");
    // The record holds counts as doubles; the largest, 2147483648, is still exact in one, so the
    // cast loses nothing.
    appendWhole(main, static_cast<std::int64_t>(keptOf(record, Kept::nMain)));
    main.append(" bars");

    lines.horizontalStirrups.clear();
    lines.horizontalStirrups.append("use ");
    appendWhole(lines.horizontalStirrups, static_cast<std::int64_t>(keptOf(record, Kept::nH)));
    lines.horizontalStirrups.append(" stirrups");

    // The spacings are whole in any units the engine knows: 15 cm, 150 mm.
    const auto sV = static_cast<std::int64_t>(shown.present(Dimension::Length, keptOf(record, Kept::sV), code));
    // The cast to a whole number cuts off any fraction, so a unit that made spacings fractional
    // would show them too small.
    lines.verticalStirrups.clear();
    lines.verticalStirrups.append("stirrup @ ");
    appendWhole(lines.verticalStirrups, sV);
    lines.verticalStirrups.append(" ");
    lines.verticalStirrups.append(shown.unitName(Dimension::Length));
}

} // namespace corbel::ecp203
