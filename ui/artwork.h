#pragma once
// The program's own artwork, drawn in code: the two window icons and the about window's banner.

#include <QIcon>
#include <QImage>

namespace corbel::ui {

QIcon mainWindowIcon();  // a corbel off its column, 32 x 32
QIcon aboutWindowIcon(); // an "i" over the corbel's colours, 32 x 32

// The about banner, 565 x 189 pixels in 24-bit colour. The build writes it beside the program,
// where the settings name it.
QImage aboutBanner();

} // namespace corbel::ui
