/*
 * Builds the failures that end a design run, each pairing a status with the message box shown for
 * it. All go through one helper, so they share the stop icon and differ in status, text and title.
 * Causes that leave a quantity without a value share the status Undefined, and only their text
 * tells them apart.
 */
#include "designmessages.h"

namespace corbel {

namespace {

// Takes the text by value so that a composed message is moved into the box; `title` must not be
// null, since a std::string is made from it.
Failure stop(RunStatus status, std::string text, const char* title)
{
    return Failure{status, MessageBoxText{std::move(text), title, MessageIcon::Stop}};
}

} // namespace

Failure inputDataError() { return stop(RunStatus::InputError, "input data error", "error"); }

Failure shearFrictionUnsafe()
{
    return stop(RunStatus::ShearFrictionUnsafe, "shear friction is unsafe , increase dimension", "unsafe");
}

Failure depthUnsafe()
{
    return stop(RunStatus::DepthUnsafe, "depth is unsafe , please increase depth and redesign", "error");
}

Failure numberOutOfRange(std::string_view symbol)
{
    // The symbol becomes a std::string first, because a string_view cannot be joined to a literal
    // with +.
    return stop(RunStatus::Undefined,
                "the number given for " + std::string(symbol) + " is beyond the range of numbers",
                "error");
}

Failure zeroEffectiveDepth()
{
    return stop(RunStatus::Undefined,
                "the effective depth d = t - cover is zero , please change t or cover", "error");
}

Failure noLoad()
{
    return stop(RunStatus::Undefined, "Qu and Nu are both zero , there is no load to design for",
                "error");
}

Failure quantityOutOfRange(std::string_view symbol)
{
    return stop(RunStatus::Undefined,
                std::string(symbol) + " is beyond the range of numbers , please check the input data",
                "error");
}

Failure tooManyMainBars()
{
    return stop(RunStatus::Undefined,
                "more than 2147483647 main bars would be needed , please use a larger bar diameter",
                "error");
}

Failure tooManyHorizontalStirrups()
{
    return stop(RunStatus::Undefined,
                "more than 2147483647 horizontal stirrups would be needed , please use a larger "
                "diameter or more branches",
                "error");
}

} // namespace corbel
