#include "checksbox.h"

#include "fieldnames.h"
#include "output/toldlines.h"

namespace corbel::ui {

std::optional<MessageBoxText> checksBox(const DesignRecord& design, const FieldTexts& fields,
                                        const output::LocaleNumbers& numbers)
{
    if (!design.hasChecks) return std::nullopt;
    // A design that stopped has its stop box; this one follows it only for a strength that
    // looks like a slip of units, the likeliest cause of the stop.
    if (design.stop && design.checks.allHold()) return std::nullopt;
    const QStringList lines = output::toldLines(
        design, fields, numbers, [&](std::size_t input) { return fieldName(*design.code, input, *numbers.units); });
    if (lines.isEmpty()) return std::nullopt;
    return MessageBoxText{lines.join(u'\n'), QStringLiteral("code checks"), output::MessageIcon::Information};
}

} // namespace corbel::ui
