#include "checksbox.h"

#include "design/readingwords.h"
#include "fieldnames.h"

#include <QStringList>

namespace corbel::ui {

std::optional<MessageBoxText> checksBox(const DesignOutcome& outcome, const FieldTexts& fields,
                                        const output::LocaleNumbers& numbers)
{
    if (!outcome.checks) return std::nullopt;
    QStringList lines;
    for (const CheckResult& result : outcome.checks->results)
        if (!result.holds) lines << QString::fromStdString(checkWords(result, numbers.decimalSeparator));
    for (const InputField& field : inputFields) {
        const std::size_t i = indexOf(field.input);
        if (!outcome.blank[i] && !outcome.notReadWhole[i]) continue;
        const std::string said = readingWords(fieldName(field.input).toStdString(), fields.text(field.input), numbers.mark,
                                              numbers.decimalSeparator);
        if (!said.empty()) lines << QString::fromStdString(said);
    }
    if (lines.isEmpty()) return std::nullopt;
    return MessageBoxText{lines.join(u'\n'), QStringLiteral("code checks"), output::MessageIcon::Information};
}

} // namespace corbel::ui
