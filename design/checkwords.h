#pragma once
// Pieces that every code's check words are made of: a value told apart from its limit, and the
// clear spacing of a row of bars. The words around them are each code's own.

#include "codechecks.h"
#include "numberformat.h"

#include <string>
#include <string_view>

namespace corbel {

// A value for a check's words, to two decimals, or to as many as tell it from its limit as the
// words give it (`shownLimit`); a value equal to its limit to two decimals.
void appendApart(std::string& out, double value, double limit, double shownLimit, std::string_view separator);

// "3 φ28<where>: clear spacing <value> is below <limit><after>", the two numbers appended by
// `number(out, v, asShown)`: the value told apart from the limit (asShown), then the limit.
template <class AppendNumber>
void appendClearSpacing(std::string& out, const CheckResult& r, std::string_view where, std::string_view after,
                        std::string_view separator, AppendNumber number)
{
    appendGeneral(out, r.count, separator);
    out += " φ";
    appendGeneral(out, r.diameter, separator);
    out += where;
    out += ": clear spacing ";
    number(out, r.value, true);
    out += " is below ";
    number(out, r.limit, false);
    out += after;
}

} // namespace corbel
