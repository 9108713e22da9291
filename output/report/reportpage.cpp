/*
 * Lays the finished report out on one A4 page and paints it. paintReport prepares the device and
 * works out its units per mm; paintReportPage then runs the heading, the inputs beside the
 * drawing, the steps and the results in that order. These share one Page, whose cursor each
 * section takes up where the one before left it, so their order is their order on paper. Measures
 * are in mm from the paper's top left corner and become device units only as they reach Qt. The
 * footer has a Page of its own and stands at a fixed height.
 */
#include "reportpage.h"

#include "reportdrawing.h"
#include "reportstyle.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace corbel::output {

namespace {

// The margins leave 182 mm for text, from 14 to 196 mm across; the column widths below are shares
// of that.
constexpr double pageWidth = 210, pageHeight = 297, margin = 14; // mm
constexpr double bodyPoints = 7.5, smallPoints = 6.8;

// Writes down the page from the top, in mm.
class Page {
public:
    Page(QPainter& painter, double unitsPerMm) : painter_(painter), mm_(unitsPerMm) {}

    double mm() const { return mm_; }
    double y() const { return y_; }
    // Only down and moveTo move the cursor. The writing methods take their top from the caller and
    // leave the cursor alone, which lets several texts share a row.
    void down(double by) { y_ += by; }
    void moveTo(double y) { y_ = y; }
    QRectF area(double left, double top, double width, double height) const
    {
        return QRectF(left * mm_, top * mm_, width * mm_, height * mm_);
    }

    // Text in a column from `left`, `width` wide, wrapped; its height in mm.
    double measure(const QString& text, const QFont& font, double width) const
    {
        const QFontMetricsF metrics(font, painter_.device());
        // The height of 1e9 sets no real limit, so wrapping alone decides how tall the text
        // becomes.
        return metrics.boundingRect(QRectF(0, 0, width * mm_, 1e9), Qt::TextWordWrap, text).height() / mm_;
    }
    double write(const QString& text, const QFont& font, double left, double width, double top,
                 Qt::Alignment align = Qt::AlignLeft, const QColor& colour = Qt::black)
    {
        painter_.setFont(font);
        painter_.setPen(colour);
        // Measured with the same font, width and wrapping as the drawing below, so the height
        // returned is the height the text takes.
        const double height = measure(text, font, width);
        // The spare mm keeps rounding from clipping the last line; it is left out of the returned
        // height, so rows do not drift apart.
        painter_.drawText(area(left, top, width, height + 1), static_cast<int>(align) | Qt::TextWordWrap | Qt::AlignTop,
                          text);
        return height;
    }
    // How wide one line of `text` is, in mm.
    double width(const QString& text, const QFont& font) const
    {
        return QFontMetricsF(font, painter_.device()).horizontalAdvance(text) / mm_;
    }
    // One line, cut short with an ellipsis when it does not fit.
    void line(const QString& text, const QFont& font, double left, double width, double top,
              const QColor& colour = Qt::black)
    {
        painter_.setFont(font);
        painter_.setPen(colour);
        const QFontMetricsF metrics(font, painter_.device());
        painter_.drawText(area(left, top, width, metrics.height() / mm_ + 1), Qt::AlignLeft | Qt::AlignTop,
                          metrics.elidedText(text, Qt::ElideRight, width * mm_));
    }
    double lineHeight(const QFont& font) const { return QFontMetricsF(font, painter_.device()).height() / mm_; }
    void rule(double top, double widthMm = 0.2)
    {
        painter_.setPen(QPen(Qt::black, widthMm * mm_));
        painter_.drawLine(QPointF(margin * mm_, top * mm_), QPointF((pageWidth - margin) * mm_, top * mm_));
    }
    QPainter& painter() { return painter_; }

private:
    QPainter& painter_;
    double mm_;
    double y_ = margin;
};

void heading(Page& page, const DesignReport& report)
{
    const QFont title = reportFont(13, true), body = reportFont(bodyPoints), bold = reportFont(bodyPoints, true);
    const double width = pageWidth - 2 * margin;
    page.write(QStringLiteral("Corbel design report"), title, margin, width, page.y());
    page.write(report.basis, reportFont(smallPoints), margin, width, page.y() + 0.8, Qt::AlignRight);
    page.down(page.lineHeight(title) + 1.5);
    page.rule(page.y(), 0.35);
    page.down(1.5);

    // Two columns of captions and texts: the project across the page, then the rest in pairs.
    const double half = width / 2, caption = 20;
    const double row = page.lineHeight(body) + 0.6;
    for (std::size_t i = 0; i < report.heading.size(); ++i) {
        // The first entry has a row to itself; after it odd entries stand left and even ones
        // right. Of five entries, 0 fills the first row, 1 and 2 the second, 3 and 4 the third.
        const auto& [name, text] = report.heading[i];
        const bool wide = i == 0;
        const double left = margin + (wide || i % 2 == 1 ? 0 : half);
        page.line(name + QLatin1Char(':'), bold, left, caption, page.y());
        page.line(text, body, left + caption, (wide ? width : half) - caption - 2, page.y());
        // The cursor moves only once a row is complete, after the first entry or a right-hand one.
        if (wide || i % 2 == 0) page.down(row);
    }
    // With an even count the last entry stands alone on the left and the loop has not moved past
    // it; without this step the rule would run through its row.
    if (report.heading.size() % 2 == 0) page.down(row);
    page.down(0.5);
    page.rule(page.y());
    page.down(2);
}

// The inputs as a table on the left; the drawing on the right, as high as the table or more.
void inputsAndDrawing(Page& page, const DesignReport& report, const CorbelGeometry& geometry, const DrawingStyle& style)
{
    const QFont body = reportFont(bodyPoints), small = reportFont(smallPoints), bold = reportFont(bodyPoints, true);
    // The values' column is as wide as its longest (SI's stresses have more digits), 19 mm at least.
    double valueWidth = 19;
    for (const ReportInput& input : report.inputs)
        valueWidth = std::max(valueWidth, page.width(input.value + QLatin1Char(' ') + input.unit, body) + 0.5);
    // The roles get what the values leave of the table's 60 mm: with values 19 mm wide they start
    // at 44 mm and have 30 mm. Each mm a longer value takes is lost to the roles, which then wrap
    // sooner.
    const double top = page.y(), tableWidth = 60, roleLeft = margin + 11 + valueWidth;
    page.line(QStringLiteral("Inputs"), bold, margin, tableWidth, page.y());
    page.down(page.lineHeight(bold) + 0.8);
    for (const ReportInput& input : report.inputs) {
        page.line(input.symbol, bold, margin, 11, page.y());
        page.line(input.value + (input.unit.isEmpty() ? QString() : QLatin1Char(' ') + input.unit), body, margin + 11,
                  valueWidth, page.y());
        const double role = page.write(input.role, small, roleLeft, margin + tableWidth - roleLeft, page.y() + 0.3,
                                       Qt::AlignLeft, QColor(0x40, 0x40, 0x40));
        // A role may wrap to several lines, so the row is as high as the taller of the two texts,
        // counting the role's 0.3 mm offset.
        page.down(std::max(page.lineHeight(body), role + 0.3) + 0.5);
    }
    // The drawing starts at 76 mm and is 120 mm wide.
    const double drawingLeft = margin + tableWidth + 2, drawingWidth = pageWidth - margin - drawingLeft;
    // The height counts from the top of the section's caption, so the caption's line is taken off
    // again before the box is handed to drawCorbel.
    const double drawingHeight = std::max(page.y() - top, 92.0);
    page.line(QStringLiteral("The corbel"), bold, drawingLeft, drawingWidth, top);
    const double drawingTop = top + page.lineHeight(bold) + 0.5;
    // drawCorbel changes the pen, brush and font and leaves them changed.
    page.painter().save();
    drawCorbel(page.painter(), page.area(drawingLeft, drawingTop, drawingWidth, drawingHeight - (drawingTop - top)),
               page.mm(), geometry, style);
    page.painter().restore();
    page.moveTo(std::max(page.y(), top + drawingHeight) + 2);
    page.rule(page.y());
    page.down(1.5);
}

void steps(Page& page, const DesignReport& report)
{
    const QFont body = reportFont(bodyPoints), small = reportFont(smallPoints), bold = reportFont(bodyPoints, true);
    const double whatWidth = 40, formulaWidth = 62, valueWidth = 25;
    const double formulaLeft = margin + whatWidth, valueLeft = formulaLeft + formulaWidth,
                 checkLeft = valueLeft + valueWidth;
    // The columns before it take 40, 62 and 25 mm, which leaves 55 mm for the check, from 141 to
    // 196 mm. Widening one of them narrows this one.
    const double checkWidth = pageWidth - margin - checkLeft;
    page.line(QStringLiteral("Design, step by step"), bold, margin, whatWidth, page.y());
    page.line(QStringLiteral("formula"), small, formulaLeft, formulaWidth, page.y() + 0.4);
    page.line(QStringLiteral("value"), small, valueLeft, valueWidth, page.y() + 0.4);
    page.line(QStringLiteral("code check"), small, checkLeft, checkWidth, page.y() + 0.4);
    page.down(page.lineHeight(bold) + 0.8);
    for (const ReportStep& step : report.steps) {
        const QColor checkColour = step.broken ? QColor(0xC0, 0x00, 0x00) : QColor(0x00, 0x60, 0x00);
        // The four cells are written from the same top, since write does not move the cursor, and
        // the tallest sets the row's height. The 1 mm taken off the first three widths keeps
        // neighbouring columns apart.
        const double height = std::max(
            {page.write(step.what, body, margin, whatWidth - 1, page.y()),
             page.write(step.formula, body, formulaLeft, formulaWidth - 1, page.y()),
             page.write(step.value, body, valueLeft, valueWidth - 1, page.y()),
             page.write(step.check, small, checkLeft, checkWidth, page.y() + 0.3, Qt::AlignLeft, checkColour)});
        page.down(height + 0.7);
    }
    page.down(0.5);
    page.rule(page.y());
    page.down(1.5);
}

void results(Page& page, const DesignReport& report)
{
    const QFont body = reportFont(bodyPoints), bold = reportFont(bodyPoints, true);
    const double width = pageWidth - 2 * margin;
    page.line(QStringLiteral("Bars and stirrups"), bold, margin, width, page.y());
    page.down(page.lineHeight(bold) + 0.5);
    for (const QString& line : report.reinforcement) page.down(page.write(line, body, margin, width, page.y()) + 0.3);
    // The three lines share one row, and what does not fit the page's width is cut with an
    // ellipsis.
    page.line(QStringLiteral("The window's result lines: ") + report.resultLines.join(QStringLiteral("   |   ")), body,
              margin, width, page.y());
    page.down(page.lineHeight(body) + 1.5);

    page.line(QStringLiteral("Code checks"), bold, margin, width, page.y());
    page.down(page.lineHeight(bold) + 0.5);
    if (report.told.isEmpty()) {
        page.line(QStringLiteral("Every code check holds, and every field was read whole."), body, margin, width,
                  page.y(), QColor(0x00, 0x60, 0x00));
        // Nothing below is drawn in this case, the passing choice included, and the row count
        // further down is never zero.
        return;
    }
    // As many lines as the window's box can hold; two columns when they are many.
    const qsizetype rows = report.told.size() > 8 ? (report.told.size() + 1) / 2 : report.told.size();
    const double columnWidth = report.told.size() > 8 ? width / 2 - 2 : width;
    const double top = page.y(), row = page.lineHeight(body) + 0.3;
    for (qsizetype i = 0; i < report.told.size(); ++i) {
        const double left = margin + (i < rows ? 0 : width / 2);
        // A line is cut rather than wrapped, so each takes exactly one row and the two columns
        // stay level.
        page.line(report.told[i], body, left, columnWidth, top + static_cast<double>(i % rows) * row,
                  QColor(0xC0, 0x00, 0x00));
    }
    page.moveTo(top + static_cast<double>(rows) * row);
    if (!report.passingChoice.isEmpty()) {
        page.down(0.5);
        page.down(page.write(report.passingChoice, body, margin, width, page.y()));
    }
}

} // namespace

void setA4(QPagedPaintDevice& device)
{
    // With no margins on the device its origin is the paper's corner. A margin here would be added
    // to the one Page already keeps and shift everything right and down.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

void paintReportPage(QPainter& painter, double unitsPerMm, const DesignReport& report, const CorbelGeometry& geometry,
                     const DrawingStyle& style, const QString& footer)
{
    Page page(painter, unitsPerMm);
    heading(page, report);
    inputsAndDrawing(page, report, geometry, style);
    steps(page, report);
    results(page, report);
    pageFooter(painter, unitsPerMm, footer);
}

void pageFooter(QPainter& painter, double unitsPerMm, const QString& right)
{
    Page page(painter, unitsPerMm);
    const QFont small = reportFont(smallPoints);
    const QColor grey(0x60, 0x60, 0x60);
    // This is 286 mm from the top, inside the bottom margin, wherever the sections ended.
    page.line(QStringLiteral("Corbel Design"), small, margin, pageWidth - 2 * margin, pageHeight - margin + 3, grey);
    if (!right.isEmpty())
        page.write(right, small, margin, pageWidth - 2 * margin, pageHeight - margin + 3, Qt::AlignRight, grey);
}

bool paintReport(QPagedPaintDevice& device, const DesignReport& report, const CorbelGeometry& geometry,
                 const DrawingStyle& style)
{
    // The layout has to be set before the painter begins, because beginning opens the first page
    // with the layout then in force.
    setA4(device);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    // Dots per inch over 25.4 gives device units per mm: 1200 dpi makes about 47.2. The horizontal
    // figure serves for both directions.
    paintReportPage(painter, device.logicalDpiX() / 25.4, report, geometry, style, QString());
    // Ended here rather than by the destructor, so that the caller gets the result of finishing
    // the document.
    return painter.end();
}

} // namespace corbel::output
