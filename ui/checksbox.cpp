#include "checksbox.h"

#include "fieldnames.h"
#include "output/toldlines.h"

namespace corbel::ui {

std::optional<MessageBoxText> checksBox(const DesignOutcome& outcome, const FieldTexts& fields,
                                        const output::LocaleNumbers& numbers)
{
    if (!outcome.checks) return std::nullopt;
    // A design that stopped has its stop box; this one follows it only for a strength that
    // looks like a slip of units, the likeliest cause of the stop.
    if (outcome.stop && outcome.checks->allHold()) return std::nullopt;
    const QStringList lines = output::toldLines(*outcome.checks, fields, numbers,
                                                [&numbers](Input input) { return fieldName(input, *numbers.units); });
    if (lines.isEmpty()) return std::nullopt;
    return MessageBoxText{lines.join(u'\n'), QStringLiteral("code checks"), output::MessageIcon::Information};
}

} // namespace corbel::ui
