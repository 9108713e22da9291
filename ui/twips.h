#pragma once
// Window geometry is kept in twips (1/1440 inch), as the layout tables give it, and converted
// to the screen's pixels in this one place: 15 twips a pixel at 96 dots per inch, fewer on a
// denser screen, so that the window keeps its proportions with its fonts.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace corbel::ui {

class TwipsScale {
public:
    explicit TwipsScale(double logicalDpi = 96) : pixelsPerTwip_(logicalDpi / 1440.0) {}

    double pixelsPerTwip() const { return pixelsPerTwip_; }
    int px(int twips) const { return static_cast<int>(std::lround(twips * pixelsPerTwip_)); }
    QPoint point(int x, int y) const { return {px(x), px(y)}; }
    QSize size(int width, int height) const { return {px(width), px(height)}; }
    QRect rect(int left, int top, int width, int height) const { return {point(left, top), size(width, height)}; }
    // A line width given in pixels at 96 dpi.
    int linePixels(int pixelsAt96) const
    {
        return std::max(1, static_cast<int>(std::lround(pixelsAt96 * pixelsPerTwip_ * 15)));
    }

private:
    double pixelsPerTwip_;
};

} // namespace corbel::ui
