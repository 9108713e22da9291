#include "stopreason.h"

namespace corbel {

RunStatus StopReason::status() const
{
    switch (cause) {
    case Cause::InputRule: return RunStatus::InputError;
    case Cause::ShearStressAbove50:
    case Cause::ShearStressAbove015Fcu: return RunStatus::ShearFrictionUnsafe;
    case Cause::DepthCoefficientBelow22: return RunStatus::DepthUnsafe;
    case Cause::NumberOutOfRange:
    case Cause::ZeroEffectiveDepth:
    case Cause::NoLoad:
    case Cause::QuantityOutOfRange:
    case Cause::TooManyMainBars:
    case Cause::TooManyHorizontalStirrups: return RunStatus::Undefined;
    }
    return RunStatus::Undefined;
}

std::string stopMessage(const StopReason& reason)
{
    using Cause = StopReason::Cause;
    switch (reason.cause) {
    case Cause::InputRule: return "input data error";
    case Cause::ShearStressAbove50:
    case Cause::ShearStressAbove015Fcu: return "shear friction is unsafe , increase dimension";
    case Cause::DepthCoefficientBelow22: return "depth is unsafe , please increase depth and redesign";
    case Cause::NumberOutOfRange:
        return "the number given for " + std::string(inputField(reason.input).symbol) +
               " is beyond the range of numbers";
    case Cause::ZeroEffectiveDepth: return "the effective depth d = t - cover is zero , please change t or cover";
    case Cause::NoLoad: return "Qu and Nu are both zero , there is no load to design for";
    case Cause::QuantityOutOfRange:
        return std::string(reason.quantity) + " is beyond the range of numbers , please check the input data";
    case Cause::TooManyMainBars:
        return "more than 2147483647 main bars would be needed , please use a larger bar diameter";
    case Cause::TooManyHorizontalStirrups:
        return "more than 2147483647 horizontal stirrups would be needed , please use a larger diameter or more "
               "branches";
    }
    return {};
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
