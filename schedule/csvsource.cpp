/*
 * Turns CSV input into schedule records: the bytes are counted on their way through the look-ahead
 * source, which settles the conventions before the reader parses with them.
 */
#include "csvsource.h"

#include "csvwriter.h"

#include <algorithm>

namespace corbel::schedule {

// Members initialise in the order the class declares them, so conventions_ must stay after ahead_
// and before reader_, which takes its separator.
CsvSource::CsvSource(ByteSource& source, std::optional<char> separator, std::optional<DecimalMark> mark,
                     std::optional<std::uint64_t> size, std::size_t limit)
    : counted_(source), ahead_(counted_, limit), conventions_(conventionsOf(ahead_.start(), separator, mark)),
      size_(size), byteOrderMark_(ahead_.start().substr(0, 3) == "\xEF\xBB\xBF"),
      separatorLineLeft_(conventions_.separatorLine), reader_(ahead_, CsvFormat{conventions_.separator, limit})
{
}

bool CsvSource::next(Record& record, std::size_t keep)
{
    record.numbers.clear();
    if (separatorLineLeft_) {
        separatorLineLeft_ = false;
        if (!reader_.next(record.cells, 1)) return false;
    }
    if (!reader_.next(record.cells, keep)) return false;
    // Only one apostrophe goes, and only before a formula: "'=A1" becomes "=A1", "''=A1" becomes
    // "'=A1", and "'tis" stays.
    if (!keepFormulaMarks_)
        for (std::string& cell : record.cells)
            if (!cell.empty() && cell[0] == '\'' && withoutFormulaMark(cell).size() < cell.size()) cell.erase(0, 1);
    return true;
}

std::optional<double> CsvSource::fractionRead() const
{
    // An unknown size gives no fraction, nor does zero, which would divide by zero; input that
    // outgrows its stated size is capped at 1.
    if (!size_ || *size_ == 0) return std::nullopt;
    // The reader's buffer runs ahead of the record by at most 64 KB: near enough for a progress line.
    return std::min(1.0,
                    static_cast<double>(counted_.bytes.load(std::memory_order_relaxed)) / static_cast<double>(*size_));
}

} // namespace corbel::schedule
