/*
 * Turns a design's failed checks and its fields' reading remarks into one list of lines, empty
 * when there is nothing to tell.
 */
#include "toldlines.h"

#include "design/designcode.h"
#include "design/readingwords.h"

namespace corbel::output {

QStringList toldLines(const DesignRecord& design, const FieldTexts& fields, const LocaleNumbers& numbers,
                      const std::function<QString(std::size_t)>& name)
{
    QStringList lines;
    const UnitSystem& code = *design.code->units;
    for (const CheckResult& result : design.checks)
        if (!result.holds)
            lines << QString::fromStdString(checkWords(result, numbers.decimalSeparator, *numbers.units, code));
    // One index serves the code's inputs, `name` and `fields`, so all three must keep the same
    // order.
    for (std::size_t i = 0; i < design.code->inputs.size(); ++i) {
        const std::string said =
            readingWords(name(i).toStdString(), fields.text(i), numbers.mark, numbers.decimalSeparator);
        if (!said.empty()) lines << QString::fromStdString(said);
    }
    return lines;
}

} // namespace corbel::output
