/*
 * Draws the package in two passes over the same rows. In the first, Writer::add turns each row
 * into finished texts for the summary table and counts it; layOut then splits the table over
 * pages, which fixes the total printed in the footers. After that the summary pages are drawn, and
 * the second pass draws one page a row through rowPage. The calls must come in the order begin,
 * add, layOut, summaryPages, rowPage, end, since each relies on state the earlier ones left.
 * Positions and sizes are kept in millimetres and become device units only where text is measured
 * or painted.
 */
#include "packagewriter.h"

#include "reportcontent.h"
#include "reportpage.h"
#include "reportstyle.h"

#include "design/codes.h"
#include "design/designcode.h"

#include <QFileDevice>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>
#include <vector>

namespace corbel::output {

namespace {

constexpr double pageWidth = 210, pageHeight = 297, margin = 14; // mm, as the report's page
constexpr double bodyPoints = 7.5, smallPoints = 6.8;
// Table rows must end above this height: 297 - 14 - 4 = 279 mm from the top of the sheet.
constexpr double lastLine = pageHeight - margin - 4; // the foot's room below it
const QColor red(0xC0, 0x00, 0x00), green(0x00, 0x60, 0x00), grey(0x40, 0x40, 0x40);

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The package's numbers: in t, cm and kg/cm2, written as the report writes them; each given in the
// units of `from` (a design's code, or the drawing's layout).
class Numbers {
public:
    explicit Numbers(const PackageHeading& heading) : separator_(heading.decimalSeparator) {}
    QString operator()(double value, Dimension dimension, const UnitSystem& from, int places = 2) const
    {
        // The value is converted from the units of `from` first and written after, so a caller
        // must name the system the value is really in: the tCm system for the drawing's layout,
        // the code's own units for inputs and kept values.
        return reportNumber(units_.present(dimension, value, from), separator_, places);
    }
    QString unit(Dimension dimension) const { return fromView(units_.unitName(dimension)); }
    const UnitSystem& units() const { return units_; }

private:
    std::string separator_;
    const UnitSystem& units_ = UnitSystem::tCm();
};

QString rowLabel(const PackageRow& row)
{
    return row.mark.empty() ? QStringLiteral("line %1").arg(row.line) : withVisibleControls(fromView(row.mark));
}

QString statusWords(const DesignRecord& design)
{
    return design.stop ? fromView(design.stop->cause->statusWords) : QStringLiteral("designed");
}

// Why the row stopped, in the engine's words; an input error names the input and its rule.
QString stopWords(const StopReason& stop)
{
    std::string words;
    appendStopMessage(words, stop);
    // By its status, not its address: the record comes from the program, whose causes are not this
    // module's.
    if (stop.status() == RunStatus::InputError) {
        words += ": ";
        words += stop.symbol;
        words += " ";
        words += stop.rule;
    }
    return QString::fromStdString(words);
}

// Both the status and the flag must agree. The summary, the counts and the choice of page all ask
// this one function, so a row listed as designed also gets the report page and not the stop page.
bool designed(const PackageRow& row) { return row.design->status == RunStatus::Designed && row.design->designed; }

// One row of the summary table.
struct SummaryRow {
    // Indexed by position alone: summaryOf, tableHeader and tableRow rely on the same numbering,
    // so a column added or moved in `columns` has to be followed in all three.
    std::array<QString, 12> cells; // in the order of the table's columns
    bool failing = false;
};

struct Column {
    const char* title;
    double width; // mm
    // True breaks the text over several lines and lets the row grow; false keeps it to one line,
    // cut with an ellipsis where it is too wide.
    bool wraps;
};
// The widths add up to 182 mm, exactly the 210 mm page less its two 14 mm margins; widening one
// column means narrowing another. The column without a title holds OK or NOT OK.
constexpr std::array<Column, 12> columns{{{"mark", 18, false},
                                          {"Qu", 11, false},
                                          {"Nu", 11, false},
                                          {"a", 10, false},
                                          {"t", 10, false},
                                          {"b", 10, false},
                                          {"main bars", 15, false},
                                          {"horizontal", 15, false},
                                          {"vertical", 19, false},
                                          {"", 12, false},
                                          {"status", 19, true},
                                          {"checks broken or stop", 32, true}}};

// Loads and sizes are filled in for stopped rows too, since the layout is asked for before the
// row's outcome is looked at. The three bar columns stay empty unless the row designed.
SummaryRow summaryOf(const PackageRow& row, const PackageHeading& heading, const Numbers& n)
{
    const DesignRecord& design = *row.design;
    // The sizes and the bars as the drawing lays them out, in t and cm.
    const CorbelLayout l = design.code->layout(design);
    const UnitSystem& tCm = UnitSystem::tCm();
    SummaryRow r;
    r.cells[0] = rowLabel(row);
    r.cells[1] = n(l.vertical, Dimension::Force, tCm);
    r.cells[2] = n(l.horizontal, Dimension::Force, tCm);
    r.cells[3] = n(l.a, Dimension::Length, tCm);
    r.cells[4] = n(l.t, Dimension::Length, tCm);
    r.cells[5] = n(l.b, Dimension::Length, tCm);
    r.cells[10] = statusWords(design);
    if (designed(row)) {
        const QString phi = QStringLiteral("\u03c6");
        r.cells[6] = QStringLiteral("%1 %2%3").arg(l.nMain).arg(phi, n(l.phiMain, Dimension::BarDiameter, tCm));
        r.cells[7] = QStringLiteral("%1 %2%3").arg(l.nTies).arg(phi, n(l.phiTies, Dimension::BarDiameter, tCm));
        const QString stirrups = n(l.phiStirrups, Dimension::BarDiameter, tCm);
        // Three cases: no stirrups gives "none"; a spacing above zero gives the diameter and
        // spacing, for example "φ8 @ 15"; stirrups whose spacing is zero or less give the diameter
        // with ", none fits".
        r.cells[8] = !l.hasStirrups ? QStringLiteral("none")
                     : l.stirrupSpacing > 0
                         ? QStringLiteral("%1%2 @ %3")
                               .arg(phi, stirrups, n(static_cast<double>(l.stirrupSpacing), Dimension::Length, tCm))
                         : QStringLiteral("%1%2, none fits").arg(phi, stirrups);
        QStringList broken;
        // The broken checks are joined with "; " into one cell, and a single one is enough to make
        // a designed row NOT OK.
        for (const CheckResult& check : design.checks)
            if (!check.holds)
                broken << QString::fromStdString(checkWords(check, heading.decimalSeparator, tCm, *design.code->units));
        r.cells[11] = broken.join(QStringLiteral("; "));
        r.failing = !broken.isEmpty();
    } else {
        r.cells[11] = design.stop ? stopWords(*design.stop) : QString();
        // A row that did not design fails even when its record holds no stop; its last cell is
        // then empty, but the row is still red and NOT OK.
        r.failing = true;
    }
    r.cells[9] = r.failing ? QStringLiteral("NOT OK") : QStringLiteral("OK");
    return r;
}

// Holds the painter and what the first pass gathered. Only texts, counts and row heights are kept
// between the passes, never a PackageRow, because the views and pointers in one are good only
// during the call that brings it.
class Writer {
public:
    Writer(QPdfWriter& pdf, const PackageHeading& heading) : pdf_(pdf), heading_(heading), numbers_(heading) {}

    bool begin()
    {
        // The page size has to be set before the painter begins, because beginning opens the first
        // page with the layout in force at that moment.
        setA4(pdf_);
        if (!painter_.begin(&pdf_)) return false;
        painter_.setRenderHint(QPainter::Antialiasing);
        // Device units in a millimetre: at 1200 dots an inch, 1200 / 25.4 is about 47.2.
        mm_ = pdf_.logicalDpiX() / 25.4;
        return true;
    }
    bool end() { return painter_.end(); }

    void add(const PackageRow& row)
    {
        // The row becomes plain strings here, while its record can still be read. The counts below
        // are then taken from the same summary, so the first page's totals agree with its table.
        summary_.push_back(summaryOf(row, heading_, numbers_));
        const QString code = fromView(row.design->code->name);
        if (!codes_.contains(code)) codes_ << code;
        counts_[0] += 1;
        counts_[1] += designed(row);
        // Counts only rows that designed and yet break a check; a stopped row is failing as well,
        // but it already shows as the difference between the first two counts.
        counts_[2] += summary_.back().failing && designed(row);
    }

    // Lays the summary out over its pages; the pages of the package, all told.
    void layOut()
    {
        const QFont small = reportFont(smallPoints);
        const double line = lineHeight(small);
        // The tops are measured with the real project lines and code names, which may wrap, so
        // layOut has to wait until the whole first pass has been added.
        double y = firstPageTableTop();
        // The first page exists from the start, so a schedule without rows still gets its summary
        // page, and back() below always has an element.
        pageStarts_ = {0};
        heights_.clear();
        for (std::size_t i = 0; i < summary_.size(); ++i) {
            double height = line;
            // Only wrapping columns can make a row taller than one line. They are measured 1 mm
            // narrower than the column, the same width tableRow writes them in; the two must stay
            // equal or the rows would overlap.
            for (std::size_t c = 0; c < columns.size(); ++c)
                if (columns[c].wraps)
                    height = std::max(height, measure(summary_[i].cells[c], small, columns[c].width - 1));
            height += 0.8;
            heights_.push_back(height);
            // A row that would pass the last line starts a new page, unless it is already the
            // first on its page. Without that second condition a row taller than a page would
            // leave an empty page before it.
            if (y + height > lastLine && i > pageStarts_.back()) {
                pageStarts_.push_back(i);
                y = continuedTableTop();
            }
            y += height;
        }
        // Summary pages plus one page a row: 80 rows whose summary takes 3 pages make 83. The
        // second pass must therefore hand on as many rows as the first, or the footers' total
        // would be wrong.
        pages_ = static_cast<int>(pageStarts_.size() + summary_.size());
    }

    void summaryPages()
    {
        for (std::size_t p = 0; p < pageStarts_.size(); ++p) {
            // begin has already opened the first page, so only the later ones are asked for.
            if (p > 0) nextPage();
            double y = p == 0 ? firstPage() : continued();
            y = tableHeader(y);
            // A page runs up to the first row of the next one, the last page to the end. With
            // starts 0 and 40 and 70 rows, the pages draw rows 0 to 39 and 40 to 69.
            const std::size_t last = p + 1 < pageStarts_.size() ? pageStarts_[p + 1] : summary_.size();
            for (std::size_t i = pageStarts_[p]; i < last; ++i) y = tableRow(y, summary_[i], heights_[i]);
            footer(QStringLiteral("summary"));
        }
    }

    void rowPage(const PackageRow& row)
    {
        // The page before is complete by now, be it the last summary page or another row's, so
        // each row page begins by turning to a new one.
        nextPage();
        if (designed(row)) {
            // The report takes the row's label where the window's report takes the corbel mark, so
            // an unmarked row is titled by its line. The last entry, the field names, is left
            // null.
            ReportRequestData data{row.design,
                                   *row.fields,
                                   {withVisibleControls(QString::fromStdString(heading_.project)), rowLabel(row),
                                    withVisibleControls(QString::fromStdString(heading_.designedBy)),
                                    withVisibleControls(QString::fromStdString(heading_.checkedBy))},
                                   QString::fromStdString(heading_.date),
                                   {heading_.decimalSeparator, heading_.mark},
                                   nullptr};
            DrawingStyle style;
            style.decimalSeparator = heading_.decimalSeparator;
            // The footer's words go in with the page here; the stop page draws its own footer
            // instead.
            paintReportPage(painter_, mm_, designReport(data), corbelGeometry(row.design->code->layout(*row.design)),
                            style, footerWords(rowLabel(row)));
        } else {
            stopPage(row);
        }
    }

private:
    QRectF area(double left, double top, double width, double height) const
    {
        return QRectF(left * mm_, top * mm_, width * mm_, height * mm_);
    }
    // Metrics are taken for the PDF device, not the screen, so that the heights match what is
    // painted at its resolution.
    double lineHeight(const QFont& font) const { return QFontMetricsF(font, &pdf_).height() / mm_; }
    double measure(const QString& text, const QFont& font, double width) const
    {
        // Empty text takes no height at all; callers that need a line kept for it, as lines does,
        // add that themselves.
        if (text.isEmpty()) return 0;
        const QFontMetricsF metrics(font, &pdf_);
        // The rectangle is practically endless downwards, so only the width limits the text and
        // the result is its full wrapped height.
        return metrics.boundingRect(QRectF(0, 0, width * mm_, 1e9), Qt::TextWordWrap, text).height() / mm_;
    }
    double write(const QString& text, const QFont& font, double left, double width, double top,
                 const QColor& colour = Qt::black, Qt::Alignment align = Qt::AlignLeft)
    {
        const double height = measure(text, font, width);
        // The height is returned whether or not anything is painted. This lets the same code first
        // measure a page's top and later draw it.
        if (!painting_) return height;
        painter_.setFont(font);
        painter_.setPen(colour);
        painter_.drawText(area(left, top, width, height + 1), static_cast<int>(align) | Qt::TextWordWrap | Qt::AlignTop,
                          text);
        return height;
    }
    void rule(double top, double width = 0.2)
    {
        if (!painting_) return;
        painter_.setPen(QPen(Qt::black, width * mm_));
        painter_.drawLine(QPointF(margin * mm_, top * mm_), QPointF((pageWidth - margin) * mm_, top * mm_));
    }
    void nextPage()
    {
        pdf_.newPage();
        // Counts along with the device's pages, which is what keeps the number in each footer
        // true; a page opened by any other way would throw it off.
        ++page_;
    }
    QString footerWords(const QString& label) const
    {
        return QStringLiteral("%1, page %2 of %3").arg(label).arg(page_).arg(pages_);
    }
    void footer(const QString& label) { pageFooter(painter_, mm_, footerWords(label)); }

    // The title, and the code and units at the right, as the report has them; gives the line below.
    double title(const QString& words)
    {
        const QFont big = reportFont(13, true);
        const double width = pageWidth - 2 * margin;
        write(words, big, margin, width, margin);
        QStringList units;
        // These are the package's own units, whatever units the codes named beside them work in.
        for (const Dimension d : {Dimension::Force, Dimension::Length, Dimension::Stress, Dimension::Area,
                                  Dimension::BarDiameter, Dimension::Moment})
            units << numbers_.unit(d);
        // The codes of the schedule's rows; a schedule without rows is of the default code.
        const QString codes = codes_.isEmpty() ? fromView(defaultCode().name) : codes_.join(QStringLiteral(", "));
        write(codes + QStringLiteral(", ultimate limit state\nunits: ") + units.join(QStringLiteral(", ")),
              reportFont(smallPoints), margin, width, margin + 0.8, Qt::black, Qt::AlignRight);
        const double y = margin + lineHeight(big) + 1.5;
        rule(y, 0.35);
        return y + 1.5;
    }
    // Captions and texts, one pair a line; gives the line below.
    double lines(double y, const std::vector<std::pair<QString, QString>>& pairs)
    {
        const QFont body = reportFont(bodyPoints), bold = reportFont(bodyPoints, true);
        for (const auto& [caption, text] : pairs) {
            write(caption + QLatin1Char(':'), bold, margin, 24, y);
            // The text may wrap over several lines, but an empty one still takes a full line, so a
            // blank project or checker leaves its caption standing alone and not overprinted by
            // the next.
            y += std::max(lineHeight(body), write(text, body, margin + 24, pageWidth - 2 * margin - 24, y)) + 0.6;
        }
        rule(y + 0.5);
        return y + 2.5;
    }

    std::vector<std::pair<QString, QString>> projectLines() const
    {
        // Reads, for example, "12: 10 designed, 2 not; 3 breaking a code check", where the 3 are
        // among the 10. The counts are complete only after the first pass.
        const QString corbels = QStringLiteral("%1: %2 designed, %3 not; %4 breaking a code check")
                                    .arg(counts_[0])
                                    .arg(counts_[1])
                                    .arg(counts_[0] - counts_[1])
                                    .arg(counts_[2]);
        return {{QStringLiteral("Project"), withVisibleControls(QString::fromStdString(heading_.project))},
                {QStringLiteral("Designed by"), withVisibleControls(QString::fromStdString(heading_.designedBy))},
                {QStringLiteral("Checked by"), withVisibleControls(QString::fromStdString(heading_.checkedBy))},
                {QStringLiteral("Date"), QString::fromStdString(heading_.date)},
                {QStringLiteral("Schedule"), withVisibleControls(QString::fromStdString(heading_.schedule))},
                {QStringLiteral("Corbels"), corbels}};
    }
    // Where the first row of the table stands on the first page and on a later one, measured by
    // laying their tops out without drawing them.
    double firstPageTableTop()
    {
        // write and rule skip their painting while this is false. tableRow and footer do not look
        // at it in full, so they must not be called while measuring. It has to be set back, or the
        // pages that follow would lose their text.
        painting_ = false;
        const double y = tableHeader(firstPage());
        painting_ = true;
        return y;
    }
    double continuedTableTop()
    {
        painting_ = false;
        const double y = tableHeader(continued());
        painting_ = true;
        return y;
    }
    // Two lines, the titles and the units below them, and 1.2 mm that tableHeader splits evenly
    // above and below its rule.
    double headerHeight() const { return 2 * lineHeight(reportFont(smallPoints, true)) + 1.2; }

    double firstPage()
    {
        double y = lines(title(QStringLiteral("Calculation package")), projectLines());
        const QFont bold = reportFont(bodyPoints, true);
        write(QStringLiteral("Summary"), bold, margin, 60, y);
        return y + lineHeight(bold) + 1;
    }
    double continued() { return title(QStringLiteral("Summary, continued")); }

    double tableHeader(double y)
    {
        const QFont bold = reportFont(smallPoints, true);
        const std::array<QString, 12> units{QString(),
                                            numbers_.unit(Dimension::Force),
                                            numbers_.unit(Dimension::Force),
                                            numbers_.unit(Dimension::Length),
                                            numbers_.unit(Dimension::Length),
                                            numbers_.unit(Dimension::Length),
                                            QString(),
                                            QStringLiteral("stirrups"),
                                            QStringLiteral("stirrups"),
                                            QString(),
                                            QString(),
                                            QString()};
        double left = margin;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            write(QLatin1String(columns[c].title), bold, left, columns[c].width - 1, y);
            write(units[c], reportFont(smallPoints), left, columns[c].width - 1, y + lineHeight(bold), grey);
            left += columns[c].width;
        }
        y += headerHeight() - 0.6;
        rule(y);
        return y + 0.6;
    }
    double tableRow(double y, const SummaryRow& row, double height)
    {
        const QFont small = reportFont(smallPoints);
        double left = margin;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // A failing row has its mark and its last three columns in red, with loads, sizes and
            // bars left black; otherwise only the OK is green.
            const QColor colour = row.failing && (c == 0 || c >= 9) ? red : c == 9 ? green : Qt::black;
            if (columns[c].wraps) {
                write(row.cells[c], small, left, columns[c].width - 1, y, colour);
            } else {
                painter_.setFont(small);
                painter_.setPen(colour);
                const QFontMetricsF metrics(small, &pdf_);
                // Cut to the column's width and never wrapped, since layOut allowed these cells a
                // single line.
                painter_.drawText(area(left, y, columns[c].width - 1, height), Qt::AlignLeft | Qt::AlignTop,
                                  metrics.elidedText(row.cells[c], Qt::ElideRight, (columns[c].width - 1) * mm_));
            }
            left += columns[c].width;
        }
        return y + height;
    }

    // A row that did not design: the project lines, why it stopped, its inputs as read and what
    // the design worked out before it stopped.
    void stopPage(const PackageRow& row)
    {
        const QFont body = reportFont(bodyPoints), bold = reportFont(bodyPoints, true), small = reportFont(smallPoints);
        double y =
            lines(title(QStringLiteral("Corbel not designed")),
                  {{QStringLiteral("Project"), withVisibleControls(QString::fromStdString(heading_.project))},
                   {QStringLiteral("Corbel mark"), rowLabel(row)},
                   {QStringLiteral("Schedule"), QStringLiteral("%1, line %2")
                                                    .arg(withVisibleControls(QString::fromStdString(heading_.schedule)))
                                                    .arg(row.line)},
                   {QStringLiteral("Date"), QString::fromStdString(heading_.date)}});
        const double width = pageWidth - 2 * margin;
        const DesignRecord& design = *row.design;
        const DesignCode& code = *design.code;
        write(QStringLiteral("The design stopped: ") + statusWords(design), bold, margin, width, y, red);
        y += lineHeight(bold) + 0.8;
        // The reason is written only when the record holds one; the heading above stands in either
        // case.
        if (design.stop) y += write(stopWords(*design.stop), body, margin, width, y, red) + 2;
        rule(y);
        y += 2;

        write(QStringLiteral("Inputs, as read"), bold, margin, 80, y);
        write(QStringLiteral("Worked out before the stop"), bold, margin + 100, 80, y);
        // Both lists start at this height: inputs at the left margin, worked out values 100 mm
        // further right.
        const double top = y + lineHeight(bold) + 0.8;
        y = top;
        for (std::size_t i = 0; i < code.inputs.size(); ++i) {
            const InputSpec& field = code.inputs[i];
            write(fromView(field.symbol), bold, margin, 14, y);
            const QString unit = numbers_.unit(field.dimension);
            // An input that is one of several choices has no number worth showing, so only its
            // text as read appears. Other inputs ask for 15 places in place of the usual two, to
            // show the value the design used without rounding it.
            const QString value = field.rule == Rule::OneOfChoices
                                      ? QString()
                                      : numbers_(design.inputs[i], field.dimension, *code.units, 15) +
                                            (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
            write(value, body, margin + 14, 24, y);
            write(QStringLiteral("\"%1\"").arg(fromView(row.fields->text(i))), small, margin + 40, 18, y + 0.3, grey);
            y += lineHeight(body) + 0.5;
        }
        y = top;
        bool any = false;
        for (std::size_t k = 0; k < code.kept.size(); ++k) {
            const KeptSpec& q = code.kept[k];
            // Values the design had not written before it stopped are left out, so that an unset
            // number is not taken for a result.
            if (q.isBarDiameter || !design.wrote(k)) continue;
            const QString unit = numbers_.unit(q.dimension);
            // A kept value is stored as a number whatever it means: for a choice it is the index,
            // so 2 shows the third one; for a count it is written whole with what it counts;
            // anything else is converted and given its unit.
            const QString value = !q.choices.empty() ? fromView(q.choices[static_cast<std::size_t>(design.kept[k])])
                                  : q.isCount        ? QString::number(static_cast<long long>(design.kept[k])) +
                                                    QLatin1Char(' ') + fromView(q.counted)
                                              : numbers_(design.kept[k], q.dimension, *code.units) +
                                                    (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
            write(fromView(q.name), bold, margin + 100, 14, y);
            write(value, body, margin + 114, 40, y);
            y += lineHeight(body) + 0.5;
            any = true;
        }
        if (!any) write(QStringLiteral("nothing: the inputs stopped it"), body, margin + 100, 60, y, grey);
        footer(rowLabel(row));
    }

    QPdfWriter& pdf_;
    const PackageHeading& heading_;
    Numbers numbers_;
    QPainter painter_;
    // Device units in a millimetre, set by begin; nothing can be placed or measured properly
    // before that.
    double mm_ = 1;
    std::vector<SummaryRow> summary_;
    QStringList codes_; // the names of the rows' codes, each once, as they come
    // One for each summary row, in the same order; summaryPages draws with the heights layOut
    // decided the page breaks on.
    std::vector<double> heights_;
    std::vector<std::size_t> pageStarts_; // the first row of each summary page
    std::array<long long, 3> counts_{};   // rows, designed, designed but breaking a check
    int page_ = 1, pages_ = 1;
    bool painting_ = true; // false while a page's top is only measured
};

} // namespace

QString writePackage(QIODevice& device, const PackageHeading& heading, const PackageRows& rows)
{
    QPdfWriter pdf(&device);
    pdf.setResolution(1200);
    pdf.setTitle(heading.project.empty() ? QStringLiteral("Calculation package")
                                         : QStringLiteral("Calculation package, %1")
                                               .arg(withVisibleControls(QString::fromStdString(heading.project))));
    pdf.setCreator(QStringLiteral("Corbel Design"));
    // Declared after the PDF device it paints on, so that the painter goes first on every way out.
    Writer writer(pdf, heading);
    if (!writer.begin()) return QStringLiteral("the pages cannot be drawn");
    // A failed or interrupted pass ends the painter and returns the row source's own words. The
    // device may by then hold part of a PDF, so the caller must go by the returned text.
    if (const std::string error = rows([&](const PackageRow& row) { writer.add(row); }); !error.empty()) {
        writer.end();
        return QString::fromStdString(error);
    }
    writer.layOut();
    writer.summaryPages();
    if (const std::string error = rows([&](const PackageRow& row) { writer.rowPage(row); }); !error.empty()) {
        writer.end();
        return QString::fromStdString(error);
    }
    // Ending the painter finishes the document, so the device's error is looked at only
    // afterwards. A failed write, on a full disk for example, may show only there, and only file
    // devices are asked.
    if (!writer.end()) return QStringLiteral("the pages cannot be drawn");
    if (const auto* file = qobject_cast<const QFileDevice*>(&device); file && file->error() != QFileDevice::NoError)
        return file->errorString();
    return {};
}

} // namespace corbel::output
