#pragma once
// The program's own artwork, drawn in code: the two window icons, the program's icon for the
// desktop's icon theme and the about window's banner.

#include <QIcon>
#include <QImage>

namespace corbel::ui {

QIcon mainWindowIcon();  // a corbel off its column, 32 x 32
QIcon aboutWindowIcon(); // an "i" over the corbel's colours, 32 x 32

// The main window's icon drawn at `size` x `size` pixels, with a transparent ground: the build
// writes it at the icon theme's sizes (at 32, it is the window's icon itself).
QImage programIcon(int size);

// The about banner, 565 x 189 pixels in 24-bit colour. The build writes it beside the program,
// where the settings name it.
QImage aboutBanner();

} // namespace corbel::ui
