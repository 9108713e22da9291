#include "csvdesignfiles.h"

#include "design/unittexts.h"
#include "schedule/bytestream.h"
#include "schedule/columns.h"
#include "schedule/conventions.h"
#include "schedule/csvreader.h"
#include "schedule/csvsource.h"
#include "schedule/csvwriter.h"
#include "schedule/outputfile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corbel::designfile {

namespace {

// The design file's columns beside the inputs: the mark before them, the other project lines after.
constexpr std::string_view markColumn = "mark";
constexpr std::string_view projectColumn = "project";
constexpr std::string_view designedByColumn = "designed_by";
constexpr std::string_view checkedByColumn = "checked_by";

std::string bytesOf(const QString& text) { return text.toStdString(); }
QString textOf(const std::string& bytes) { return QString::fromStdString(bytes); }

// The units row a design file in `units` has under its header, for a column that gives `input`
// or, with none, another of the file's columns: each input's unit by name ("kN", "mm"; nothing
// for a count), nothing under the others.
std::string_view unitCell(const InputSpec* input, const UnitSystem& units)
{
    return input ? units.unitName(input->dimension) : std::string_view();
}

// Where a schedule keeps the columns the window reads besides the inputs.
struct LineColumns {
    std::optional<std::size_t> mark, project, designedBy, checkedBy;
    bool onlyOwnColumns = true; // no column that a save would not write again
};

LineColumns lineColumnsOf(const std::vector<std::string>& header, const schedule::HeaderMap& map)
{
    LineColumns c;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (map.inputOf[i]) continue;
        const QString name = textOf(std::string(schedule::splitColumnName(header[i]).name)).toLower();
        std::optional<std::size_t>* column = nullptr;
        if (name == QLatin1String(markColumn.data(), markColumn.size()))
            column = &c.mark;
        else if (name == QLatin1String(projectColumn.data(), projectColumn.size()))
            column = &c.project;
        else if (name == QLatin1String(designedByColumn.data(), designedByColumn.size()))
            column = &c.designedBy;
        else if (name == QLatin1String(checkedByColumn.data(), checkedByColumn.size()))
            column = &c.checkedBy;
        if (!column || *column) {
            c.onlyOwnColumns = false; // a column of the schedule's own, or a second of one of ours
            continue;
        }
        *column = i;
    }
    return c;
}

// A file open for reading, closed with its holder.
class ReadFile {
public:
    explicit ReadFile(const std::string& name)
    {
        // Only a plain file: a pipe or a device would hold the window until something is written to it.
        struct stat seen {};
        if (::stat(name.c_str(), &seen) != 0) throw std::runtime_error(std::strerror(errno));
        if (S_ISDIR(seen.st_mode)) throw std::runtime_error("it is a folder");
        if (!S_ISREG(seen.st_mode)) throw std::runtime_error("it is not a plain file");
        fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) throw std::runtime_error(std::strerror(errno));
    }
    ~ReadFile() { ::close(fd_); }
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

// A CSV schedule as corbel-batch reads it, row by row.
class Schedule {
public:
    explicit Schedule(const QString& path)
        : name_(QFile::encodeName(path).toStdString()), file_(name_), bytes_(file_.fd(), name_),
          csv_(bytes_, std::nullopt, std::nullopt)
    {
        schedule::Record header;
        if (!csv_.next(header, schedule::maxColumns)) throw schedule::CsvError(1, "the file is empty");
        map_ = schedule::mapHeader(csv_, header, schedule::ColumnUnits::Known);
        header_ = std::move(header.cells);
        lines_ = lineColumnsOf(header_, map_);
    }
    const LineColumns& lineColumns() const { return lines_; }
    DecimalMark mark() const { return csv_.conventions().mark; }
    bool hadUnitsRow() const { return !unitsRow_.empty(); }
    // The system the file's texts open in: that of its marked columns when they agree on one,
    // else t, cm and kg/cm2. Known once the first row is read.
    const UnitSystem& units() const
    {
        const UnitSystem* marked = schedule::markedSystem(map_);
        return marked ? *marked : UnitSystem::tCm();
    }
    // The file has no units row, or the one a save writes in its system (none in t, cm, kg/cm2).
    bool unitsRowIsOwn() const
    {
        if (unitsRow_.empty()) return true;
        if (units().isTCm()) return false;
        for (std::size_t i = 0; i < unitsRow_.size(); ++i)
            if (unitsRow_[i] != unitCell(map_.inputOf[i] ? &map_.code->inputs[*map_.inputOf[i]] : nullptr, units()))
                return false;
        return true;
    }

    // The next row of corbel data, a units row under the header skipped; false at the end.
    bool next(schedule::Record& row)
    {
        const std::size_t width = header_.size();
        while (csv_.next(row, width)) {
            if (csv_.recordCells() != width)
                throw schedule::CsvError(
                    csv_.recordLine(),
                    schedule::cellCountWords(csv_.recordCells(), width,
                                             schedule::separatorHint(csv_.conventions().separator, false)));
            if (first_) {
                first_ = false;
                if (schedule::takeUnitsRow(row.cells, map_, csv_.recordLine())) {
                    unitsRow_ = row.cells;
                    continue;
                }
            }
            return true;
        }
        return false;
    }
    long long line() const { return csv_.recordLine(); }

    // The corbel of `row` in `units`: its inputs' texts (the window's defaults, which are in the
    // code's units, where the file has no column), each converted from its column's unit (the
    // code's, where it names none) where that is not the one of `units`; and its project lines. `converted`, when given, tells whether
    // a column's text was converted.
    ui::DesignFile designOf(const schedule::Record& row, const UnitSystem& units, bool* converted = nullptr) const
    {
        const DesignCode& code = *map_.code;
        ui::DesignFile design;
        design.code = &code;
        design.units = &units;
        const std::string_view separator = mark() == DecimalMark::PeriodOrComma ? "," : ".";
        if (converted) *converted = false;
        for (std::size_t i = 0; i < code.inputs.size(); ++i) {
            const InputSpec& field = code.inputs[i];
            const std::optional<std::size_t> column = map_.columnOf[i];
            const std::string text = column ? row.cells[*column] : std::string(field.defaultText);
            const KnownUnit* known = column ? map_.unitOf[i] : nullptr;
            // A column that names no unit is in the code's units, as its defaults are.
            const Unit& from = known ? *known->unit : code.units->unit(field.dimension);
            const Unit& to = units.unit(field.dimension);
            std::optional<std::string> inUnits;
            if (from.factor != to.factor && field.rule != Rule::OneOfChoices)
                inUnits = convertedText(text, mark(), from, to, separator);
            if (inUnits && column && converted) *converted = true;
            design.texts[i] = textOf(inUnits.value_or(text));
        }
        auto line = [&](const std::optional<std::size_t>& column) {
            return column ? textOf(row.cells[*column]) : QString();
        };
        design.lines = {line(lines_.project), line(lines_.mark), line(lines_.designedBy), line(lines_.checkedBy)};
        return design;
    }

    // How the user picks the row: by its mark, or by its line where it has none.
    QString labelOf(const schedule::Record& row) const
    {
        const QString mark = lines_.mark ? textOf(row.cells[*lines_.mark]).trimmed() : QString();
        return mark.isEmpty() ? QStringLiteral("line %1").arg(line()) : mark;
    }

private:
    std::string name_;
    ReadFile file_;
    schedule::FdSource bytes_;
    schedule::CsvSource csv_;
    std::vector<std::string> header_;
    schedule::HeaderMap map_;
    LineColumns lines_;
    bool first_ = true;
    std::vector<std::string> unitsRow_; // the file's, or none
};

bool isSpreadsheet(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("xlsx") || suffix == QLatin1String("ods") || suffix == QLatin1String("xls");
}

// Labels that tell each row apart: a mark that stands on more rows gets each one's line. Should
// that still leave two alike (a mark spelt as another's label), every row is named by its line.
QStringList distinct(const QStringList& labels, const std::vector<long long>& lines)
{
    QHash<QString, int> seen;
    for (const QString& label : labels) ++seen[label];
    QStringList out;
    for (qsizetype i = 0; i < labels.size(); ++i)
        out << (seen[labels[i]] > 1
                    ? QStringLiteral("%1 (line %2)").arg(labels[i]).arg(lines[static_cast<std::size_t>(i)])
                    : labels[i]);
    if (QSet<QString>(out.begin(), out.end()).size() == out.size()) return out;
    for (qsizetype i = 0; i < labels.size(); ++i)
        out[i] = QStringLiteral("line %1: %2").arg(lines[static_cast<std::size_t>(i)]).arg(labels[i]);
    return out;
}

} // namespace

ui::OpenedFile CsvDesignFiles::open(const QString& path, const ChooseRow& choose)
{
    ui::OpenedFile opened;
    const QString cannot = QStringLiteral("\"%1\" cannot be opened: ").arg(path);
    if (isSpreadsheet(path)) {
        opened.error = cannot + QStringLiteral("it is a spreadsheet, and the window opens CSV files. Save its first "
                                               "sheet as CSV, or design it with corbel-batch.");
        return opened;
    }
    try {
        // The rows' labels first: a schedule of many corbels is read twice rather than held.
        QStringList labels;
        std::vector<long long> lines;
        std::optional<ui::DesignFile> first;
        bool savedWhole = false;
        {
            Schedule schedule(path);
            opened.mark = schedule.mark();
            schedule::Record row;
            bool converted = false;
            while (schedule.next(row)) {
                if (!first) first = schedule.designOf(row, schedule.units(), &converted);
                labels << schedule.labelOf(row);
                lines.push_back(schedule.line());
            }
            savedWhole =
                labels.size() == 1 && !converted && schedule.unitsRowIsOwn() && schedule.lineColumns().onlyOwnColumns;
        }
        if (labels.isEmpty()) {
            opened.error = cannot + QStringLiteral("it holds a header and no corbel.");
            return opened;
        }
        if (labels.size() == 1) {
            opened.design = first;
            opened.savedWhole = savedWhole;
            return opened;
        }

        const std::optional<int> chosen = choose(distinct(labels, lines));
        if (!chosen || *chosen < 0 || *chosen >= labels.size()) return opened;
        Schedule schedule(path);
        schedule::Record row;
        for (int i = 0; schedule.next(row); ++i) {
            if (i != *chosen) continue;
            if (schedule.line() == lines[static_cast<std::size_t>(i)] && schedule.labelOf(row) == labels[i])
                opened.design = schedule.designOf(row, schedule.units());
            break;
        }
        if (!opened.design)
            opened.error = cannot + QStringLiteral("it changed while it was being read; open it again.");
    } catch (const std::runtime_error& error) {
        opened.error = cannot + QString::fromStdString(error.what()) + QLatin1Char('.');
    }
    return opened;
}

QString CsvDesignFiles::forEachRow(const QString& path, const std::function<void(const ui::ScheduleRow&)>& each)
{
    const QString cannot = QStringLiteral("\"%1\" cannot be read: ").arg(path);
    if (isSpreadsheet(path)) return cannot + QStringLiteral("it is a spreadsheet; design it with corbel-batch.");
    try {
        Schedule schedule(path);
        schedule::Record row;
        while (schedule.next(row)) each(ui::ScheduleRow{schedule.designOf(row, UnitSystem::tCm()), schedule.line()});
    } catch (const std::runtime_error& error) {
        return cannot + QString::fromStdString(error.what()) + QLatin1Char('.');
    }
    return {};
}

QString CsvDesignFiles::save(const QString& path, const ui::DesignFile& design, DecimalMark mark)
{
    const char separator = mark == DecimalMark::PeriodOrComma ? ';' : ',';
    const std::string name = QFile::encodeName(path).toStdString();
    try {
        // Only a regular file: a pipe would hold the window until a reader came.
        schedule::OutputFile file(name, schedule::OutputFile::RegularOnly{});
        schedule::FdSink sink(file.fd(), name);
        schedule::CsvWriter csv(sink, separator);
        const DesignCode& code = *design.code;
        csv.cell(markColumn);
        for (const InputSpec& field : code.inputs) csv.cell(field.symbol);
        for (const std::string_view column : {projectColumn, designedByColumn, checkedByColumn}) csv.cell(column);
        csv.endRecord();
        // In t, cm and kg/cm2 the file is as it always was; in another system its units row tells it.
        if (!design.units->isTCm()) {
            csv.cell(unitCell(nullptr, *design.units));
            for (const InputSpec& field : code.inputs) csv.cell(unitCell(&field, *design.units));
            for (int line = 0; line < 3; ++line) csv.cell(unitCell(nullptr, *design.units));
            csv.endRecord();
        }
        csv.cell(bytesOf(design.lines.mark));
        for (std::size_t i = 0; i < code.inputs.size(); ++i) csv.cell(bytesOf(design.text(i)));
        for (const QString* line : {&design.lines.project, &design.lines.designedBy, &design.lines.checkedBy})
            csv.cell(bytesOf(*line));
        csv.endRecord();
        csv.flush();
        file.commit();
    } catch (const std::runtime_error& error) {
        return QStringLiteral("The design cannot be saved as \"%1\": %2. The file on disk is as it was.")
            .arg(path, QString::fromStdString(error.what()));
    }
    return {};
}

} // namespace corbel::designfile
