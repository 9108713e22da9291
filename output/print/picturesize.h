#pragma once
// The sizing rule of the printed page: how large the window's picture is drawn and where its
// left edge stands, all in twips. Plain arithmetic, so that a table of cases pins it down.

#include <cstdint>
#include <optional>

namespace corbel::output {

struct PictureBox {
    std::int32_t width = 0;  // made whole
    std::int32_t height = 0; // made whole
    float left = 0;          // (P - width) / 2, fraction kept
};

// P is the printable width, W and H the window's outer width and height, all single precision
// as the printer and the window report them.
//
// A window wider than the printable width (strictly: P < W) is scaled down to span it, keeping
// its proportions; otherwise it is drawn at its own size. "Made whole" is the nearest whole
// number with halves going to the even neighbour. Empty when a size has no 32-bit whole value.
std::optional<PictureBox> pictureBox(float P, float W, float H);

} // namespace corbel::output
