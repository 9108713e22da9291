#include "toldlines.h"

#include "design/readingwords.h"

namespace corbel::output {

QStringList toldLines(const CodeChecks& checks, const FieldTexts& fields, const LocaleNumbers& numbers,
                      const std::function<QString(Input)>& name)
{
    QStringList lines;
    for (const CheckResult& result : checks.results)
        if (!result.holds)
            lines << QString::fromStdString(checkWords(result, numbers.decimalSeparator, *numbers.units));
    for (const InputField& field : inputFields) {
        const std::string said = readingWords(name(field.input).toStdString(), fields.text(field.input), numbers.mark,
                                              numbers.decimalSeparator);
        if (!said.empty()) lines << QString::fromStdString(said);
    }
    return lines;
}

} // namespace corbel::output
