#include "codechecks.h"

#include "ecp203/checks.h"

namespace corbel {

void appendCheckWords(std::string& out, const CheckResult& r, std::string_view separator, const UnitSystem& units)
{
    // Every check the engine knows is ECP 203-2007's; another code's would be told by its own.
    ecp203::appendCheckWords(out, r, separator, units);
}

std::string checkWords(const CheckResult& r, std::string_view separator, const UnitSystem& units)
{
    std::string words;
    appendCheckWords(words, r, separator, units);
    return words;
}

} // namespace corbel
