#include "stopreason.h"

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
