/*
 * Looks things up in a design code's tables and supplies the defaults and units that go with them.
 * The searches run front to back and return the position of the first match, or nothing; that
 * position also indexes the parallel per-input arrays, such as a record's units.
 */
#include "designcode.h"

namespace corbel {

std::optional<std::size_t> inputNamed(const DesignCode& code, std::string_view symbol)
{
    for (std::size_t i = 0; i < code.inputs.size(); ++i)
        if (code.inputs[i].symbol == symbol) return i;
    return std::nullopt;
}

std::optional<std::size_t> inputInField(const DesignCode& code, int textNumber)
{
    for (std::size_t i = 0; i < code.inputs.size(); ++i)
        if (code.inputs[i].textNumber == textNumber) return i;
    return std::nullopt;
}

std::optional<std::size_t> keptNamed(const DesignCode& code, std::string_view name)
{
    for (std::size_t i = 0; i < code.kept.size(); ++i)
        if (code.kept[i].name == name) return i;
    return std::nullopt;
}

FieldTexts defaultTexts(const DesignCode& code)
{
    FieldTexts texts;
    for (std::size_t i = 0; i < code.inputs.size(); ++i) texts.set(i, code.inputs[i].defaultText);
    return texts;
}

const Unit& unitOfInput(const DesignRecord& record, std::size_t i)
{
    // A null entry means the run set no unit for this input, so the code's own unit for its
    // dimension applies.
    return record.units[i] ? *record.units[i] : record.code->units->unit(record.code->inputs[i].dimension);
}

std::string checkWords(const CheckResult& result, std::string_view separator, const UnitSystem& shown,
                       const UnitSystem& code)
{
    std::string words;
    appendCheckWords(words, result, separator, shown, code);
    return words;
}

} // namespace corbel
