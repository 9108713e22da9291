#pragma once
// What the report's parts write alike: its one typeface and its numbers.

#include "design/numberformat.h"

#include <QFont>
#include <QString>

#include <string>

namespace corbel::output {

// Liberation Sans (the window's face) at `points`.
inline QFont reportFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A number rounded to `places` decimals (as it is where it cannot be), in the locale's separator.
inline QString reportNumber(double value, const std::string& separator, int places = 2)
{
    bool scaled = true;
    const double rounded = roundHalfEven(value, places, &scaled);
    return QString::fromStdString(formatGeneral(scaled ? rounded : value, separator));
}

} // namespace corbel::output
