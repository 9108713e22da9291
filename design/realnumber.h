#pragma once
// A double that remembers whether any step that produced it left the range of doubles.
//
// The design formulas are written with it exactly as with plain doubles, in the same order of
// evaluation, so each operation is still one IEEE operation rounded to double. An overflow, a
// division by zero or an invalid operation anywhere in a formula marks its result, even where
// later steps would hide it (28 / C1² is 0 when C1² overflows), so that a run never produces a
// design from a value that could not be formed.

#include <cmath>

namespace corbel {

class Real {
public:
    Real(double v) : value_(v), outOfRange_(!std::isfinite(v)) {} // NOLINT: implicit by design

    double value() const { return value_; }
    bool outOfRange() const { return outOfRange_; }

    friend Real operator+(Real x, Real y) { return Real(x.value_ + y.value_, x, y); }
    friend Real operator-(Real x, Real y) { return Real(x.value_ - y.value_, x, y); }
    friend Real operator*(Real x, Real y) { return Real(x.value_ * y.value_, x, y); }
    friend Real operator/(Real x, Real y) { return Real(x.value_ / y.value_, x, y); }
    friend Real sqrt(Real x) { return Real(std::sqrt(x.value_), x, x); }

private:
    Real(double v, Real x, Real y) : value_(v), outOfRange_(x.outOfRange_ || y.outOfRange_ || !std::isfinite(v)) {}

    double value_;
    bool outOfRange_;
};

} // namespace corbel
