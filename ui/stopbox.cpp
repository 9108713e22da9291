#include "stopbox.h"

#include "fieldnames.h"

namespace corbel::ui {

MessageBoxText stopBox(const StopReason& reason, const UnitSystem& units, std::string_view separator)
{
    const bool unsafe = reason.status() == RunStatus::ShearFrictionUnsafe;
    QString text = QString::fromStdString(stopMessage(reason));
    // Which field breaks which rule, on a line of its own under the engine's words.
    if (reason.cause == StopReason::Cause::InputRule) {
        const std::string_view rule = ruleWords(inputField(reason.input).rule);
        text += u'\n' + fieldName(reason.input, units) + u' ' +
                QString::fromUtf8(rule.data(), static_cast<qsizetype>(rule.size()));
    }
    if (const std::string numbers = stopNumbers(reason, separator, units); !numbers.empty())
        text += u'\n' + QString::fromStdString(numbers);
    return {text, unsafe ? QStringLiteral("unsafe") : QStringLiteral("error"), output::MessageIcon::Stop};
}

} // namespace corbel::ui
