#pragma once
// The numbers of the user's locale: the decimal separator the window and the outputs write, and
// the matching way of reading a field, so that what the window writes reads back as written. A
// locale that writes a decimal comma reads a comma as the decimal point too; any other locale
// reads the period alone, as ever. The user's preferences may choose "." or "," instead of the
// locale's separator (settings/preferences.h); the reading then follows the one chosen.

#include "design/readnumber.h"
#include "design/units.h"

#include <QLocale>

#include <optional>
#include <string>

namespace corbel::output {

struct LocaleNumbers {
    std::string decimalSeparator;
    DecimalMark mark = DecimalMark::Period;
    // The units the window's fields are read in and its numbers said in: the window's choice,
    // not the locale's; t, cm and kg/cm2 unless it chose SI.
    const UnitSystem* units = &UnitSystem::tCm();
};

// The numbers the window and the outputs write where the user prefers `decimalSeparator` ('.' or
// ','; empty for the locale's).
inline LocaleNumbers localeNumbers(const QLocale& locale = QLocale(), std::optional<char> decimalSeparator = {})
{
    LocaleNumbers numbers{decimalSeparator ? std::string(1, *decimalSeparator) : locale.decimalPoint().toStdString(),
                          DecimalMark::Period, &UnitSystem::tCm()};
    if (numbers.decimalSeparator == ",") numbers.mark = DecimalMark::PeriodOrComma;
    return numbers;
}

} // namespace corbel::output
