#pragma once
// The window's fonts. The layout was made for 8.25-point "MS Sans Serif", which Linux does not
// have. Liberation Sans takes its place at the same point sizes: the same height and a close
// design, but set about a tenth wider, so it is drawn at 90 % width, which brings its captions
// to the widths the layout was made for (the longest, "HL. stirrups dim (mm)", then ends
// before its field instead of under it). The designer's name line takes Liberation Serif.

#include <QFont>

namespace corbel::ui {

inline QFont sansFont(double points, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleHint(QFont::SansSerif);
    font.setStretch(90);
    return font;
}

inline QFont defaultFont() { return sansFont(8.25); }

inline QFont nameLineFont()
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(18);
    font.setBold(true);
    font.setItalic(true);
    font.setStyleHint(QFont::Serif);
    return font;
}

} // namespace corbel::ui
