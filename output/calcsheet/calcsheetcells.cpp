/*
 * Turns the sheet layout's entries, held in standard strings, into Qt cells. Result cells and
 * check cells share one conversion, while title cells are built directly from the project lines.
 * The stamp's moment and locale are arguments, so neither the clock nor a default locale is
 * consulted here.
 */
#include "calcsheetcells.h"

namespace corbel::output {

namespace {

std::vector<CalcSheetCell> cellsOf(const std::vector<SheetEntry>& entries)
{
    std::vector<CalcSheetCell> cells;
    cells.reserve(entries.size());
    for (const SheetEntry& entry : entries) {
        // This reference is good only until the next cell is added, so each pass binds its own.
        CalcSheetCell& cell = cells.emplace_back();
        cell.reference = QString::fromStdString(entry.reference);
        cell.what = QString::fromStdString(entry.what);
        cell.whyNoValue = QString::fromStdString(entry.whyNoValue);
        // An entry that is neither a number nor a text leaves the value as constructed; the reason
        // is copied whatever the kind.
        if (entry.kind == SheetEntry::Kind::Number) cell.value = entry.number;
        if (entry.kind == SheetEntry::Kind::Text) cell.value = QString::fromStdString(entry.text);
    }
    return cells;
}

// A view need not end in a null character, so its length goes with it.
QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

std::vector<CalcSheetCell> calcSheetCells(const SheetLayout& sheet, const DesignRecord& design, const QString& stamp)
{
    return cellsOf(sheet.cells(design, stamp.toStdString()));
}

std::vector<CalcSheetCell> calcSheetCheckCells(const SheetLayout& sheet, const DesignRecord& design,
                                               std::string_view decimalSeparator)
{
    return cellsOf(sheet.checkCells(design, decimalSeparator));
}

std::vector<CalcSheetCell> calcSheetTitleCells(const SheetLayout& sheet, const ProjectLines& given,
                                               const UnitSystem& units)
{
    // The cells below must take their text from `lines`, or the project lines would go in
    // unprocessed.
    const ProjectLines lines = withVisibleControls(given);
    std::vector<CalcSheetCell> cells{
        {fromView(sheet.project), QStringLiteral("the project"), lines.project, QString()},
        {fromView(sheet.mark), QStringLiteral("the corbel mark"), lines.mark, QString()},
        {fromView(sheet.designedBy), QStringLiteral("designed by"), lines.designedBy, QString()},
        {fromView(sheet.checkedBy), QStringLiteral("checked by"), lines.checkedBy, QString()}};
    // An empty units line adds no cell, so the result holds four cells or five, the units last.
    if (const std::string line = sheet.unitsLine(units); !line.empty())
        cells.push_back(
            {fromView(sheet.unitsCell), QStringLiteral("the units' line"), QString::fromStdString(line), QString()});
    return cells;
}

// Both halves come from the one `now`, so a stamp made around midnight cannot pair one day's date
// with another's time.
QString calcSheetStamp(const QDateTime& now, const QLocale& locale)
{
    return locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral(" _ ") +
           locale.toString(now.time(), QLocale::ShortFormat);
}

} // namespace corbel::output
