#pragma once
// The window's caption of each input field, as it stands beside the field: "%1" is the unit of
// the field's input in the units shown ("Qu (ton)", "a (cm)"). The window lays the captions out
// (ui/form1layout.h); a schedule whose header copies them is read by them (schedule/columns.h),
// so both take them from here.

#include "inputfields.h"

#include <array>

namespace corbel {

struct InputCaption {
    Input input;
    const char* caption;
};

// In the order of the input table.
inline constexpr std::array<InputCaption, inputCount> inputCaptions{{
    {Input::Qu, "Qu (%1)"},
    {Input::Nu, "Nu (%1)"},
    {Input::Fcu, "Fcu"},
    {Input::Fy, "Fy "},
    {Input::Fyv, "Fy vl.s"},
    {Input::Fyh, "Fy hl.s"},
    {Input::a, "a (%1)"},
    {Input::y, "y (%1)"},
    {Input::t, "t (%1)"},
    {Input::te, "te (%1)"},
    {Input::cover, "cover (%1)"},
    {Input::b, "b (%1)"},
    {Input::brV, "branches"},
    {Input::brH, "branches"},
    {Input::phiMain, "main steel dim (%1)."},
    {Input::phiV, "VL. stirrups dim (%1)"},
    {Input::phiH, "HL. stirrups dim (%1)"},
}};

constexpr bool captionsInTableOrder()
{
    for (std::size_t i = 0; i < inputCaptions.size(); ++i)
        if (indexOf(inputCaptions[i].input) != i) return false;
    return true;
}
static_assert(captionsInTableOrder(), "one caption a row of the input table, in its order");

constexpr const char* inputCaption(Input input) { return inputCaptions[indexOf(input)].caption; }

} // namespace corbel
