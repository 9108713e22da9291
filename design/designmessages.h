#pragma once
// How a design run ends, and the message box that tells the user when it does not complete.

#include <optional>
#include <string>
#include <string_view>

namespace corbel {

enum class RunStatus {
    Designed,
    InputError,          // a validation test failed
    ShearFrictionUnsafe, // qu above 50 kg/cm2 or above 0.15 Fcu
    DepthUnsafe,         // C1 below 2.2
    Undefined,           // the inputs leave a quantity without a value: no design can come of them
};

enum class MessageIcon { Stop, Information };

struct MessageBoxText {
    std::string text;
    std::string title;
    MessageIcon icon = MessageIcon::Stop;

    friend bool operator==(const MessageBoxText& x, const MessageBoxText& y)
    {
        return x.text == y.text && x.title == y.title && x.icon == y.icon;
    }
};

struct Failure {
    RunStatus status;
    MessageBoxText message;
};

// What a stage of the run gives back: nothing when it completed, else why the run stops.
using StageResult = std::optional<Failure>;

Failure inputDataError();
Failure shearFrictionUnsafe();
Failure depthUnsafe();
// A field whose number lies beyond the range of doubles.
Failure numberOutOfRange(std::string_view symbol);
// The effective depth t - cover is zero, so the shear stress has no value.
Failure zeroEffectiveDepth();
// Qu = Nu = 0: there is no moment, so the depth coefficient has no value.
Failure noLoad();
// A formula whose result (or a step of it) leaves the range of doubles.
Failure quantityOutOfRange(std::string_view symbol);
// A bar or stirrup ratio too large to be counted.
Failure tooManyMainBars();
Failure tooManyHorizontalStirrups();

} // namespace corbel
