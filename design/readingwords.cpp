/*
 * Puts a doubtful number reading into words, appended to a caller's string or returned as a new
 * one.
 */
#include "readingwords.h"

#include "numberformat.h"

namespace corbel {

void appendReadingWords(std::string& out, std::string_view name, std::string_view text, DecimalMark mark,
                        std::string_view decimalSeparator)
{
    const NumberReading reading = readNumberText(text, mark);
    // Tested before `whole`: a blank text also counts as whole, and would otherwise add nothing.
    if (reading.blank) {
        out += name;
        out += " blank, read as 0";
        return;
    }
    // "1e999x" is not whole but has no value either, being beyond the doubles, so it adds nothing.
    if (reading.whole || !reading.value) return;
    out += name;
    out += " \"";
    out += text;
    out += "\" read as ";
    appendGeneral(out, *reading.value, decimalSeparator);
}

std::string readingWords(std::string_view name, std::string_view text, DecimalMark mark,
                         std::string_view decimalSeparator)
{
    std::string words;
    appendReadingWords(words, name, text, mark, decimalSeparator);
    return words;
}

} // namespace corbel
