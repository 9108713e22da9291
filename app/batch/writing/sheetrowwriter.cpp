/*
 * Turns batch results into spreadsheet cells, gathered row by row in one reused buffer and sent to
 * the sheet in blocks. The header call comes first, since it sets the columns and lookups that
 * later rows are built from; a units row, if wanted, follows it. Each of these calls adds one cell
 * per column, so the buffer always holds whole rows. Storing sends what is left before the
 * document is saved.
 */
#include "sheetrowwriter.h"

#include <QFile>
#include <QString>

namespace corbel::batch {

using schedule::lineAt;
using schedule::splitColumnName;

namespace {

constexpr std::size_t rowsPerBlock = 1024;

} // namespace

// sheet_ is taken from document_, not from the moved-from parameter, so document_ must stay
// declared before sheet_.
SheetRowWriter::SheetRowWriter(office::Document document, NumberStyle style, DecimalMark mark)
    : document_(std::move(document)), sheet_(document_.firstSheet()), style_(style), mark_(mark)
{
}

// The reference holds only until the next call, as growing block_ may move its cells.
office::CellValue& SheetRowWriter::next()
{
    if (used_ == block_.size()) block_.emplace_back();
    office::CellValue& cell = block_[used_++];
    // A reused cell keeps its old number, which kind Empty leaves without meaning.
    cell.kind = office::CellValue::Kind::Empty;
    cell.text.clear();
    return cell;
}

void SheetRowWriter::header(const std::vector<std::string>& inputHeader, const OutputColumns& columns)
{
    columns_ = columns;
    const DesignCode& code = *columns_.code;
    for (const std::size_t k : schedule::resultQuantities(code)) names_.push_back(code.kept[k].choices);
    // Appended, not replaced, so header() is to be called once per writer.
    for (const std::string& name : inputHeader)
        inputColumn_.push_back(inputNamed(code, splitColumnName(name).symbol).has_value());
    for (const OutputColumn& column : columns_)
        next() = office::CellValue::ofText(std::string(columnName(code, column, inputHeader)));
}

void SheetRowWriter::units(const std::vector<std::string>& inputUnits, const UnitSystem& results)
{
    for (const OutputColumn& column : columns_)
        next() = office::CellValue::ofText(std::string(columnUnit(*columns_.code, column, inputUnits, results)));
}

void SheetRowWriter::row(const BatchRow& row)
{
    using Kind = OutputColumn::Kind;
    for (const OutputColumn& column : columns_) {
        office::CellValue& cell = next();
        const auto text = [&](std::string_view words) {
            // Empty text leaves the cell Empty rather than making it a Text cell.
            if (words.empty()) return;
            cell.kind = office::CellValue::Kind::Text;
            cell.text.assign(words.data(), words.size());
        };
        const auto number = [&](double value) {
            cell.kind = office::CellValue::Kind::Number;
            cell.number = value;
        };
        switch (column.kind) {
        case Kind::Input: {
            const std::string_view given = row.input[column.index];
            if (const std::optional<double> held = row.input.numberAt(column.index)) {
                number(*held);
            } else if (inputColumn_[column.index]) {
                // An input's text that reads whole as a number is that number, as the run read it.
                const NumberReading reading = readNumberText(given, mark_);
                if (reading.value && reading.whole && !reading.blank)
                    number(*reading.value);
                else
                    text(given);
            } else {
                // A column that is no input keeps its text, so a mark such as "007" does not
                // become 7.
                text(given);
            }
            break;
        }
        case Kind::Status: text(row.statusName); break;
        case Kind::Message: text(row.message); break;
        case Kind::Warnings: text(row.warnings); break;
        case Kind::Quantity:
        case Kind::Suggestion: {
            const ResultValue& value =
                column.kind == Kind::Quantity ? row.quantities[column.index] : row.suggestion[column.index];
            // A value of any other kind leaves its cell empty.
            if (value.kind == ResultValue::Kind::Number)
                number(quantityValue(value.number, style_));
            else if (value.kind == ResultValue::Kind::Count)
                number(static_cast<double>(value.count));
            else if (value.kind == ResultValue::Kind::Name)
                text(names_[column.index][static_cast<std::size_t>(value.count)]);
            break;
        }
        case Kind::Line: text(lineAt(*row.lines, column.index)); break;
        }
    }
    // Checked only after a full row, header and units rows counted: with 20 columns, at 20480
    // cells.
    if (used_ >= rowsPerBlock * columns_.size()) flush();
}

void SheetRowWriter::flush()
{
    // Without columns this also avoids the division by zero below.
    if (used_ == 0 || columns_.empty()) return;
    const int rows = static_cast<int>(used_ / columns_.size());
    // Drops cells left from a longer earlier block, so that block_ matches the range written.
    block_.resize(used_);
    office::writeCells(sheet_, {firstRow_, 0, rows, static_cast<int>(columns_.size())}, block_);
    firstRow_ += rows;
    used_ = 0;
}

void SheetRowWriter::store(const std::string& path, const std::string& formatOf)
{
    flush();
    const QString target = QFile::decodeName(formatOf.c_str());
    document_.storeCopy(QFile::decodeName(path.c_str()), document_.filterFor(target));
}

} // namespace corbel::batch
