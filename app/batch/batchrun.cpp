#include "batchrun.h"

#include "csvreader.h"
#include "csvwriter.h"
#include "design/designcommand.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

namespace corbel::batch {

namespace {

const char* statusName(RunStatus status)
{
    switch (status) {
    case RunStatus::Designed: return "designed";
    case RunStatus::InputError: return "input-error";
    case RunStatus::ShearFrictionUnsafe: return "shear-friction-unsafe";
    case RunStatus::DepthUnsafe: return "depth-unsafe";
    case RunStatus::Undefined: return "undefined";
    }
    return "undefined";
}

struct ResultColumn {
    const char* name;
    Kept quantity;
    double DesignState::*value; // null for the whole counts
};

constexpr ResultColumn quantityColumns[] = {
    {"Mu", Kept::Mu, &DesignState::Mu},       {"qu", Kept::qu, &DesignState::qu},
    {"An", Kept::An, &DesignState::An},       {"Asf", Kept::Asf, &DesignState::Asf},
    {"C1", Kept::C1, &DesignState::C1},       {"J", Kept::J, &DesignState::J},
    {"Af", Kept::Af, &DesignState::Af},       {"As1", Kept::As1, &DesignState::As1},
    {"As2", Kept::As2, &DesignState::As2},    {"Asmin", Kept::Asmin, &DesignState::Asmin},
    {"As", Kept::As, &DesignState::As},       {"Ah", Kept::Ah, &DesignState::Ah},
    {"nMain", Kept::nMain, nullptr},          {"nH", Kept::nH, nullptr},
    {"sV", Kept::sV, nullptr},                {"AvReq", Kept::AvReq, &DesignState::AvReq},
};

constexpr const char* lineColumns[] = {"main_line", "horizontal_line", "vertical_line"};

// Far more than any schedule needs; a header beyond it is taken for a file that is not one.
constexpr std::size_t maxColumns = 10000;

bool isResultColumn(const std::string& name)
{
    if (name == "status" || name == "message") return true;
    for (const ResultColumn& column : quantityColumns)
        if (name == column.name) return true;
    for (const char* column : lineColumns)
        if (name == column) return true;
    return false;
}

long long count(const DesignState& state, Kept quantity)
{
    switch (quantity) {
    case Kept::nMain: return state.nMain;
    case Kept::nH: return state.nH;
    default: return state.sV;
    }
}

// Which window field each input column fills; empty for a column the tool only copies.
std::vector<std::optional<int>> mapHeader(const std::vector<std::string>& header, long long line)
{
    std::vector<std::optional<int>> fieldOf;
    std::unordered_set<std::string_view> seen;
    for (const std::string& name : header) {
        if (!seen.insert(name).second) throw CsvError(line, "the column \"" + name + "\" appears twice");
        if (isResultColumn(name))
            throw CsvError(line, "the column \"" + name + "\" is one that the tool writes; rename or remove it");
        std::optional<int> field;
        for (const InputField& input : inputFields)
            if (name == input.symbol) field = input.textNumber;
        fieldOf.push_back(field);
    }
    return fieldOf;
}

void writeResult(CsvWriter& out, const std::vector<std::string>& cells, const DesignOutcome& outcome,
                 const DesignState& state)
{
    for (const std::string& cell : cells) out.cell(cell);
    out.cell(statusName(outcome.status));
    out.cell(outcome.message ? std::string_view(outcome.message->text) : std::string_view());
    for (const ResultColumn& column : quantityColumns) {
        if (!wrote(outcome.written, column.quantity))
            out.cell({});
        else if (column.value)
            out.number(state.*column.value);
        else
            out.number(count(state, column.quantity));
    }
    out.cell(outcome.lines.mainSteel);
    out.cell(outcome.lines.horizontalStirrups);
    out.cell(outcome.lines.verticalStirrups);
    out.endRecord();
}

} // namespace

ExitStatus runBatch(ByteSource& in, ByteSink& out, std::string& diagnostic)
{
    CsvWriter writer(out);
    try {
        CsvReader reader(in);
        std::vector<std::string> header;
        if (!reader.next(header, maxColumns)) throw CsvError(1, "the input has no header row");
        if (reader.recordCells() > maxColumns)
            throw CsvError(reader.recordLine(), "the header has " + std::to_string(reader.recordCells()) +
                                                    " columns, more than the " + std::to_string(maxColumns) +
                                                    " the tool takes");
        const std::vector<std::optional<int>> fieldOf = mapHeader(header, reader.recordLine());

        for (const std::string& name : header) writer.cell(name);
        writer.cell("status");
        writer.cell("message");
        for (const ResultColumn& column : quantityColumns) writer.cell(column.name);
        for (const char* column : lineColumns) writer.cell(column);
        writer.endRecord();

        std::vector<std::string> cells;
        // A row is kept up to the header's width: a longer one is an error whatever it holds.
        while (reader.next(cells, header.size())) {
            if (reader.recordCells() != header.size())
                throw CsvError(reader.recordLine(), std::to_string(reader.recordCells()) +
                                                        " cells where the header has " + std::to_string(header.size()));
            FieldTexts fields = FieldTexts::defaults();
            for (std::size_t i = 0; i < cells.size(); ++i)
                if (fieldOf[i]) fields.set(*fieldOf[i], cells[i]);
            DesignState state; // each row starts afresh: nothing carries over from the row before
            const DesignOutcome outcome = designCommand(fields, state, ".");
            writeResult(writer, cells, outcome, state);
        }
        writer.flush();
        return Success;
    } catch (const CsvError& error) {
        diagnostic = error.what();
        try {
            writer.flush();
        } catch (const std::runtime_error& writeError) {
            diagnostic += std::string("\n") + writeError.what();
            return OutputFailed;
        }
        return BadInput;
    } catch (const std::runtime_error& error) {
        diagnostic = error.what();
        return OutputFailed;
    }
}

std::string usage()
{
    return R"(Usage: corbel-batch [-o OUTPUT] [INPUT]

Designs one reinforced-concrete corbel for each row of a CSV schedule, exactly as
the DESIGN button of Corbel Design does, and writes the results as CSV.

INPUT is a CSV file (standard input when it is missing or "-"); the results go to
standard output, or to OUTPUT with -o.

Input: the first line is a header naming the columns. These columns are inputs,
each cell read as the window reads its field (a leading number; 12abc reads 12,
letters alone read 0, the period is the decimal point):
  Qu, Nu        ultimate vertical and horizontal loads, t
  Fcu           concrete strength, kg/cm2
  Fy, Fyv, Fyh  yield stress of the main steel, vertical and horizontal stirrups
  a, y          distance of Qu from the column face, height of Nu above the top, cm
  t, te, cover  depth at the column face, at the outer end, cover, cm
  b             width, cm
  phiMain, phiV, phiH   bar diameters of the main steel, vertical and horizontal
                stirrups, mm
  brV, brH      branches of one vertical and one horizontal stirrup
A missing input column takes the window's default (Qu 30, Nu 6, Fcu 250, Fy 3600,
Fyv 2400, Fyh 3600, a 40, y 10, t 70, te 40, cover 5, b 35, phiMain 16, phiV 8,
phiH 10, brV 2, brH 2). Any other column (a mark, an id) is copied unchanged.
Empty lines are skipped; every other line must have as many cells as the header,
which names at most 10000 columns.

Output: the input columns as given, then
  status     designed, input-error, shear-friction-unsafe, depth-unsafe or
             undefined (inputs that leave a quantity without a value)
  message    what the window's message box would say; empty when designed
  Mu qu An Asf C1 J Af As1 As2 Asmin As Ah nMain nH sV AvReq
             the quantities the design worked out (empty when the run stopped
             before them), in t.m, kg/cm2 and cm2, with '.' as the separator and
             as many digits as it takes to read back the same number
  main_line horizontal_line vertical_line
             the three result lines of the window

Exit status: 0 when every row was designed or given its result, 2 for bad usage
or a malformed line (reported with its line number after the rows before it are
written), 1 when the input cannot be read or the output cannot be written.
)";
}

} // namespace corbel::batch
