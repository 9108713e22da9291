/*
 * Joins a stop's message and any details into one text, each detail led by its own newline, so a
 * stop without details leaves no blank line.
 */
#include "stopbox.h"

#include "fieldnames.h"

#include "design/designcode.h"

namespace corbel::ui {

MessageBoxText stopBox(const DesignRecord& design, const UnitSystem& units, std::string_view separator)
{
    // The stop is dereferenced untested, so the record must already hold one; readTyped, for
    // example, calls in only after testing typed.stop.
    const StopReason& reason = *design.stop;
    QString text = QString::fromStdString(stopMessage(reason));
    // Which field breaks which rule, on a line of its own under the engine's words.
    if (reason.cause == &stops::inputRule)
        text += u'\n' + fieldName(*design.code, reason.input, units) + u' ' +
                QString::fromUtf8(reason.rule.data(), static_cast<qsizetype>(reason.rule.size()));
    if (const std::string numbers = stopNumbers(reason, separator, units, *design.code->units); !numbers.empty())
        text += u'\n' + QString::fromStdString(numbers);
    const std::string_view title = reason.cause->boxTitle;
    return {text, QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())), output::MessageIcon::Stop};
}

} // namespace corbel::ui
