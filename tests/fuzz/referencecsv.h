#pragma once
// A second reading of CSV for the fuzz targets to compare CsvReader with: the same grammar
// (RFC 4180 cells and records separated by a comma, a semicolon or a tab, LF or CRLF, a leading
// UTF-8 byte-order mark dropped and a UTF-16 one refused, empty lines skipped) read from a whole
// string by index, with none of the reader's buffering.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corbel::fuzz {

struct ReferenceRecord {
    std::vector<std::string> cells;
    long long line; // where it begins
};

struct ReferenceCsv {
    std::vector<ReferenceRecord> records; // those before the first malformed line
    std::optional<std::string> error;     // "line N: what", as CsvError says it
};

inline ReferenceCsv readReference(std::string_view s, char separator = ',')
{
    ReferenceCsv out;
    std::size_t i = s.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    long long line = 1;
    const auto fail = [&](long long at, const char* what) {
        out.error = "line " + std::to_string(at) + ": " + what;
        return out;
    };
    if (s.substr(0, 2) == "\xFF\xFE" || s.substr(0, 2) == "\xFE\xFF")
        return fail(1, "the input is UTF-16 text (it begins with a UTF-16 byte-order mark); save it as UTF-8");
    const auto at = [&](std::size_t k) { return k < s.size() ? s[k] : '\0'; };
    const auto lineEndAt = [&](std::size_t k) { return k < s.size() && (s[k] == '\n' || s[k] == '\r'); };
    // A line end at i: steps over it, or reports a bare CR.
    const auto stepLineEnd = [&]() -> bool {
        if (s[i] == '\r') {
            if (at(i + 1) != '\n' || i + 1 >= s.size()) return false;
            ++i;
        }
        ++i;
        ++line;
        return true;
    };
    static const char* bareCr = "a carriage return that is not followed by a line feed";

    for (;;) {
        while (lineEndAt(i))
            if (!stepLineEnd()) return fail(line, bareCr);
        if (i >= s.size()) return out;

        ReferenceRecord record{{}, line};
        for (;;) {
            std::string cell;
            if (i < s.size() && s[i] == '"') {
                const long long opened = line;
                ++i;
                for (;;) {
                    if (i >= s.size()) return fail(opened, "a quoted cell is not closed before the end of the input");
                    if (s[i] == '"') {
                        if (at(i + 1) == '"' && i + 1 < s.size()) {
                            cell += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (s[i] == '\n') ++line;
                    cell += s[i++];
                }
                if (i < s.size() && s[i] != separator && !lineEndAt(i))
                    return fail(line, "text after the closing quote of a cell");
            } else {
                while (i < s.size() && s[i] != separator && s[i] != '"' && !lineEndAt(i)) cell += s[i++];
                if (i < s.size() && s[i] == '"')
                    return fail(line, "a quote inside a cell that does not begin with one");
            }
            record.cells.push_back(std::move(cell));
            if (i < s.size() && s[i] == separator) {
                ++i;
                continue;
            }
            if (i < s.size() && !stepLineEnd()) return fail(line, bareCr);
            break;
        }
        out.records.push_back(std::move(record));
    }
}

} // namespace corbel::fuzz
