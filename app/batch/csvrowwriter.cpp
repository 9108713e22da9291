#include "csvrowwriter.h"

namespace corbel::batch {

void CsvRowWriter::header(const std::vector<std::string>& inputColumns)
{
    for (const std::string& name : inputColumns) out_.cell(name);
    for (std::string_view name : resultColumns()) out_.cell(name);
    out_.endRecord();
}

void CsvRowWriter::row(const BatchRow& row)
{
    for (const std::string& cell : row.inputCells) out_.cell(cell);
    out_.cell(statusName(row.status));
    out_.cell(row.message);
    for (const ResultValue& value : row.quantities) {
        switch (value.kind) {
        case ResultValue::Kind::Empty: out_.cell({}); break;
        case ResultValue::Kind::Number: out_.number(value.number); break;
        case ResultValue::Kind::Count: out_.number(static_cast<long long>(value.count)); break;
        }
    }
    out_.cell(row.lines.mainSteel);
    out_.cell(row.lines.horizontalStirrups);
    out_.cell(row.lines.verticalStirrups);
    out_.endRecord();
}

} // namespace corbel::batch
