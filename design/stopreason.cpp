#include "stopreason.h"

#include "numberformat.h"

namespace corbel {

RunStatus StopReason::status() const
{
    switch (cause) {
    case Cause::InputRule: return RunStatus::InputError;
    case Cause::ShearStressAboveMaximum:
    case Cause::ShearStressAboveFcuShare: return RunStatus::ShearFrictionUnsafe;
    case Cause::DepthCoefficientBelowMinimum: return RunStatus::DepthUnsafe;
    case Cause::NumberOutOfRange:
    case Cause::ZeroEffectiveDepth:
    case Cause::NoLoad:
    case Cause::QuantityOutOfRange:
    case Cause::TooManyMainBars:
    case Cause::TooManyHorizontalStirrups: return RunStatus::Undefined;
    }
    return RunStatus::Undefined;
}

void appendStopMessage(std::string& out, const StopReason& reason)
{
    using Cause = StopReason::Cause;
    switch (reason.cause) {
    case Cause::InputRule: out += "input data error"; return;
    case Cause::ShearStressAboveMaximum:
    case Cause::ShearStressAboveFcuShare: out += "shear friction is unsafe , increase dimension"; return;
    case Cause::DepthCoefficientBelowMinimum: out += "depth is unsafe , please increase depth and redesign"; return;
    case Cause::NumberOutOfRange:
        out += "the number given for ";
        out += inputField(reason.input).symbol;
        out += " is beyond the range of numbers";
        return;
    case Cause::ZeroEffectiveDepth:
        out += "the effective depth d = t - cover is zero , please change t or cover";
        return;
    case Cause::NoLoad: out += "Qu and Nu are both zero , there is no load to design for"; return;
    case Cause::QuantityOutOfRange:
        out += reason.quantity;
        out += " is beyond the range of numbers , please check the input data";
        return;
    case Cause::TooManyMainBars:
        out += "more than 2147483647 main bars would be needed , please use a larger bar diameter";
        return;
    case Cause::TooManyHorizontalStirrups:
        out += "more than 2147483647 horizontal stirrups would be needed , please use a larger diameter or more "
               "branches";
        return;
    }
}

std::string stopMessage(const StopReason& reason)
{
    std::string words;
    appendStopMessage(words, reason);
    return words;
}

std::string stopNumbers(const StopReason& reason, std::string_view separator, const UnitSystem& units)
{
    using Cause = StopReason::Cause;
    const bool shear =
        reason.cause == Cause::ShearStressAboveMaximum || reason.cause == Cause::ShearStressAboveFcuShare;
    if (!shear && reason.cause != Cause::DepthCoefficientBelowMinimum) return {};
    const Dimension dimension = shear ? Dimension::Stress : Dimension::Ratio;
    const auto number = [&](double v) {
        std::string text = formatRounded(units.fromProcedure(dimension, v), 2, separator);
        if (shear) text += ' ' + std::string(units.unitName(dimension));
        return text;
    };
    if (!shear) return "C1 = " + number(reason.value) + " is below " + number(reason.limit);
    std::string words = "qu = " + number(reason.value) + " is above ";
    if (reason.cause == Cause::ShearStressAboveFcuShare) words += "0.15 Fcu = ";
    if (separator != ".") {
        // The code's factor in the words as the user's numbers write it.
        if (const std::size_t point = words.find("0.15"); point != std::string::npos)
            words.replace(point + 1, 1, separator);
    }
    return words + number(reason.limit);
}

std::string_view ruleWords(Rule rule)
{
    switch (rule) {
    case Rule::None: return {};
    case Rule::NotNegative: return "must not be negative";
    case Rule::AboveZero: return "must be above 0";
    }
    return {};
}

} // namespace corbel
