#include "readingwords.h"

#include "numberformat.h"

namespace corbel {

std::string readingWords(std::string_view name, std::string_view text, DecimalMark mark,
                         std::string_view decimalSeparator)
{
    const NumberReading reading = readNumberText(text, mark);
    if (reading.blank) return std::string(name) + " blank, read as 0";
    if (reading.whole || !reading.value) return {};
    return std::string(name) + " \"" + std::string(text) + "\" read as " + formatGeneral(*reading.value, decimalSeparator);
}

} // namespace corbel
