#pragma once
// Decimal numbers as the user writes them, for converting between units exactly. A number typed
// in kN is the decimal it spells, divided by the exact factor of its unit (1 t = 9.80665 kN) and
// rounded to a double once, so that "294.1995" kN is the very double of "30" t; a number said in
// other units is its decimal times the factor, exact, then rounded to as few digits as read back
// to the same double.

#include "units.h"

#include <optional>
#include <string>
#include <string_view>

namespace corbel {

// negative? digits x 10^exponent, the digits without leading zeros (none for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    long long exponent = 0;

    bool isZero() const { return digits.empty(); }
};

// The decimal of a plain number such as "9.80665" or "-12.5E3": digits with at most one point,
// an optional sign and exponent. Empty for any other text.
std::optional<Decimal> decimalOf(std::string_view number);

// The shortest decimal that reads back as `value` (a spreadsheet's number, a hexadecimal field's):
// the decimal the user most likely wrote.
Decimal decimalOf(double value);

// The nearest double, infinity beyond the range of doubles.
double toDouble(const Decimal& x);

// x times factor, exactly.
Decimal times(const Decimal& x, const Decimal& factor);

// x / factor rounded once to the nearest double (ties to even), infinity beyond the range of
// doubles; the factor's digits are at most 18.
double over(const Decimal& x, const Decimal& factor);

// x rounded to `significant` digits, halves away from zero.
Decimal rounded(const Decimal& x, std::size_t significant);

// A number given in unit `from` (the decimal it most likely was typed as, decimalOf) in unit
// `to`, exactly, rounded once.
double convertExactly(double value, const Unit& from, const Unit& to);

// The text of x without an exponent where it is short enough ("294.1995", "0.05"), with one
// beyond ("1.5E+300"); the decimal point written as `separator`.
std::string textOf(const Decimal& x, std::string_view separator);

} // namespace corbel
