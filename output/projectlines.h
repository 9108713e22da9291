#pragma once
// Whose corbel a design is: four short texts that the design file keeps beside the inputs, and
// that the calculation sheet's title block and the design report carry. None of them takes part
// in the design.

#include <QString>

namespace corbel::output {

struct ProjectLines {
    QString project;
    QString mark; // the corbel's mark on the drawings, as "C12"
    QString designedBy;
    QString checkedBy;

    friend bool operator==(const ProjectLines& x, const ProjectLines& y)
    {
        return x.project == y.project && x.mark == y.mark && x.designedBy == y.designedBy && x.checkedBy == y.checkedBy;
    }
    friend bool operator!=(const ProjectLines& x, const ProjectLines& y) { return !(x == y); }
};

// A project line or a mark as a page or a sheet shows it: each bidirectional control (the
// embeddings, overrides and isolates U+202A to U+202E and U+2066 to U+2069, the marks U+200E,
// U+200F and U+061C) as a visible mark, "<U+202E>", so that none reorders the text around it
// ("evil" after a right-to-left override would print "live").
inline QString withVisibleControls(const QString& text)
{
    const auto isControl = [](char16_t c) {
        return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
               (c >= 0x2066 && c <= 0x2069);
    };
    QString shown;
    for (const QChar c : text) {
        if (isControl(c.unicode()))
            shown += QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    return shown;
}
inline ProjectLines withVisibleControls(const ProjectLines& lines)
{
    return {withVisibleControls(lines.project), withVisibleControls(lines.mark), withVisibleControls(lines.designedBy),
            withVisibleControls(lines.checkedBy)};
}

} // namespace corbel::output
