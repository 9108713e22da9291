#include "resultlines.h"

#include "numberformat.h"

namespace corbel {

std::string mainSteelLine(double roundedAs, std::int64_t nMain, std::string_view decimalSeparator)
{
    std::string line = "As= ";
    line += formatGeneral(roundedAs, decimalSeparator);
    line += " cm2   use ";
    line += std::to_string(nMain);
    line += " bars";
    return line;
}

std::string horizontalStirrupLine(std::int64_t nH)
{
    std::string line = "use ";
    line += std::to_string(nH);
    line += " stirrups";
    return line;
}

std::string verticalStirrupLine(std::int64_t sV)
{
    std::string line = "stirrup @ ";
    line += std::to_string(sV);
    line += " cm";
    return line;
}

} // namespace corbel
