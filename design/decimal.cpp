#include "decimal.h"

#include "units.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace corbel {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Drops leading and trailing zeros of the digits, the trailing ones into the exponent.
Decimal normalised(Decimal x)
{
    const std::size_t first = x.digits.find_first_not_of('0');
    if (first == std::string::npos) return {};
    x.digits.erase(0, first);
    const std::size_t last = x.digits.find_last_not_of('0');
    x.exponent += static_cast<long long>(x.digits.size() - 1 - last);
    x.digits.erase(last + 1);
    return x;
}

// Powers of ten beyond these cannot change a double.
constexpr long long farExponent = 100000;

} // namespace

std::optional<Decimal> decimalOf(std::string_view s)
{
    Decimal x;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) x.negative = s[i++] == '-';
    bool point = false, any = false;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            x.digits += s[i];
            any = true;
            if (point) --x.exponent;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any) return std::nullopt;
    if (i < s.size()) {
        if (s[i] != 'e' && s[i] != 'E') return std::nullopt;
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
        if (i == s.size()) return std::nullopt;
        long long e = 0;
        for (; i < s.size(); ++i) {
            if (!isDigit(s[i])) return std::nullopt;
            if (e < farExponent) e = e * 10 + (s[i] - '0');
        }
        x.exponent += negative ? -e : e;
    }
    const bool negative = x.negative;
    x = normalised(std::move(x));
    x.negative = negative && !x.isZero();
    return x;
}

Decimal decimalOf(double value)
{
    char text[64];
    const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    return *decimalOf(std::string_view(text, static_cast<std::size_t>(end - text)));
}

double toDouble(const Decimal& x)
{
    if (x.isZero()) return 0;
    // strtod rounds a decimal of any length correctly; beyond the range it gives infinity or 0.
    const long long exponent = x.exponent < -farExponent  ? -farExponent
                               : x.exponent > farExponent ? farExponent
                                                          : x.exponent;
    const std::string text = (x.negative ? "-" : "") + x.digits + "e" + std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

Decimal times(const Decimal& x, const Decimal& factor)
{
    if (x.isZero() || factor.isZero()) return {};
    // The digit products summed by place, then the carries from the last place up.
    std::vector<std::uint64_t> product(x.digits.size() + factor.digits.size(), 0);
    for (std::size_t i = 0; i < x.digits.size(); ++i)
        for (std::size_t j = 0; j < factor.digits.size(); ++j)
            product[i + j + 1] +=
                static_cast<std::uint64_t>(x.digits[i] - '0') * static_cast<std::uint64_t>(factor.digits[j] - '0');
    for (std::size_t k = product.size(); k-- > 1;) {
        product[k - 1] += product[k] / 10;
        product[k] %= 10;
    }
    Decimal p;
    p.negative = x.negative != factor.negative;
    for (std::uint64_t d : product) p.digits += static_cast<char>('0' + d);
    p.exponent = x.exponent + factor.exponent;
    const bool negative = p.negative;
    p = normalised(std::move(p));
    p.negative = negative;
    return p;
}

double over(const Decimal& x, const Decimal& factor)
{
    if (x.isZero()) return 0;
    std::uint64_t divisor = 0;
    for (char c : factor.digits) divisor = divisor * 10 + static_cast<unsigned>(c - '0');
    // Long division of x's digits, then zeros, by the factor's, a last digit 1 standing for a
    // remainder left over. The quotient is a fraction whose denominator is the factor's digits
    // times a power of five at most as large as x's exponent, so that it lies at least about
    // that much (relative) off the midpoint of two doubles: these digits are enough for its one
    // rounding to be that of the exact quotient.
    const long long scale = x.exponent - factor.exponent;
    const std::size_t quotientDigits =
        40 + x.digits.size() + static_cast<std::size_t>(std::min<long long>(scale < 0 ? -scale : scale, 2000));
    Decimal q;
    q.negative = x.negative != factor.negative;
    std::uint64_t remainder = 0;
    long long zeros = 0;
    for (std::size_t i = 0;; ++i) {
        const bool fromDigits = i < x.digits.size();
        if (!fromDigits && (remainder == 0 || q.digits.size() >= quotientDigits)) break;
        if (!fromDigits) ++zeros;
        remainder = remainder * 10 + (fromDigits ? static_cast<unsigned>(x.digits[i] - '0') : 0);
        const std::uint64_t digit = remainder / divisor;
        remainder %= divisor;
        if (digit != 0 || !q.digits.empty()) q.digits += static_cast<char>('0' + digit);
    }
    q.exponent = x.exponent - factor.exponent - zeros;
    if (remainder != 0) {
        q.digits += '1';
        --q.exponent;
    }
    return toDouble(q);
}

Decimal rounded(const Decimal& x, std::size_t significant)
{
    if (x.digits.size() <= significant) return x;
    Decimal r = x;
    const bool up = x.digits[significant] >= '5';
    r.digits.resize(significant);
    r.exponent += static_cast<long long>(x.digits.size() - significant);
    if (up) {
        std::size_t i = r.digits.size();
        while (i > 0 && r.digits[i - 1] == '9') r.digits[--i] = '0';
        if (i == 0)
            r.digits.insert(r.digits.begin(), '1');
        else
            ++r.digits[i - 1];
    }
    const bool negative = r.negative;
    r = normalised(std::move(r));
    r.negative = negative && !r.isZero();
    return r;
}

std::string textOf(const Decimal& x, std::string_view separator)
{
    if (x.isZero()) return "0";
    std::string text = x.negative ? "-" : "";
    const long long size = static_cast<long long>(x.digits.size());
    const long long point = size + x.exponent; // digits before the decimal point
    if (point > 21 || point < -6) {
        // Too long without an exponent: d.ddd E+n, as the general form writes them.
        text += x.digits[0];
        if (size > 1) {
            text += separator;
            text += x.digits.substr(1);
        }
        const long long e = point - 1;
        text += e < 0 ? "E-" : "E+";
        const std::string digits = std::to_string(e < 0 ? -e : e);
        text += (digits.size() < 2 ? "0" : "") + digits;
        return text;
    }
    if (point <= 0) {
        text += "0";
        text += separator;
        text.append(static_cast<std::size_t>(-point), '0');
        text += x.digits;
    } else if (point >= size) {
        text += x.digits;
        text.append(static_cast<std::size_t>(point - size), '0');
    } else {
        text += x.digits.substr(0, static_cast<std::size_t>(point));
        text += separator;
        text += x.digits.substr(static_cast<std::size_t>(point));
    }
    return text;
}

double convertExactly(double value, const Unit& from, const Unit& to)
{
    if (from.sameAs(to) || !std::isfinite(value)) return value;
    const Decimal given = decimalOf(value);
    return to.isBase() ? over(given, *decimalOf(from.factor))
                       : over(times(given, *decimalOf(to.factor)), *decimalOf(from.factor));
}

} // namespace corbel
