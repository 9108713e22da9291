/*
 * Runs a schedule from its first byte to its last: the header is checked and mapped, then each
 * record is designed and its row handed to the writer before the next is read. A malformed line
 * therefore finds the earlier rows already handed on, and only a flush is left to do. Exceptions
 * from any step end here as an exit status and a diagnostic.
 */
#include "batchrun.h"

#include "csvreader.h"
#include "csvrowwriter.h"

#include <optional>
#include <stdexcept>

namespace corbel::batch {

ExitStatus runBatch(ByteSource& in, RowWriter& out, std::string& diagnostic)
{
    try {
        CsvReader reader(in);
        std::vector<std::string> header;
        if (!reader.next(header, maxColumns)) throw CsvError(1, "the input has no header row");
        // The reader stores at most `maxColumns` cells but counts them all, so `header.size()`
        // could not show the excess.
        if (reader.recordCells() > maxColumns)
            throw CsvError(reader.recordLine(), "the header has " + std::to_string(reader.recordCells()) +
                                                    " columns, more than the " + std::to_string(maxColumns) +
                                                    " the tool takes");
        const std::vector<std::optional<Input>> inputOf = mapHeader(header, reader.recordLine());
        out.header(header);

        std::vector<std::string> cells;
        // A row is kept up to the header's width: a longer one is an error whatever it holds.
        while (reader.next(cells, header.size())) {
            // Has to precede the loop below, which uses the index of a cell in `inputOf`.
            if (reader.recordCells() != header.size())
                throw CsvError(reader.recordLine(), std::to_string(reader.recordCells()) +
                                                        " cells where the header has " + std::to_string(header.size()));
            FieldTexts fields = FieldTexts::defaults();
            for (std::size_t i = 0; i < cells.size(); ++i)
                if (inputOf[i]) fields.set(*inputOf[i], cells[i]);
            DesignState state; // each row starts afresh: nothing carries over from the row before
            const DesignOutcome outcome = designCommand(fields, state, ".");
            out.row(rowOf(cells, outcome, state));
        }
        out.flush();
        return Success;
    } catch (const CsvError& error) {
        // CsvError is a std::runtime_error too, so its handler stands first; otherwise a malformed
        // line would return OutputFailed.
        diagnostic = error.what();
        try {
            out.flush();
        } catch (const std::runtime_error& writeError) {
            diagnostic += std::string("\n") + writeError.what();
            return OutputFailed;
        }
        return BadInput;
    } catch (const std::runtime_error& error) {
        // Failed reads arrive here as well as failed writes, and share the status.
        diagnostic = error.what();
        return OutputFailed;
    }
}

ExitStatus runBatch(ByteSource& in, ByteSink& out, std::string& diagnostic)
{
    CsvRowWriter writer(out);
    return runBatch(in, writer, diagnostic);
}

} // namespace corbel::batch
