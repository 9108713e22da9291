#include "columns.h"

#include "csvreader.h"

#include "design/search.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace corbel::schedule {

namespace {

bool isBlankAt(std::string_view s, std::size_t i, std::size_t& width)
{
    if (s[i] == ' ' || s[i] == '\t') {
        width = 1;
        return true;
    }
    if (s.substr(i, 2) == "\xC2\xA0") { // a no-break space, as spreadsheets export them
        width = 2;
        return true;
    }
    return false;
}

std::string_view trimmed(std::string_view s)
{
    std::size_t w = 0;
    while (!s.empty() && isBlankAt(s, 0, w)) s.remove_prefix(w);
    while (!s.empty()) {
        if (s.back() == ' ' || s.back() == '\t')
            s.remove_suffix(1);
        else if (s.size() >= 2 && s.substr(s.size() - 2) == "\xC2\xA0")
            s.remove_suffix(2);
        else
            break;
    }
    return s;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A unit as compared: lower case, no blanks, a superscript two or "^2" as a plain 2.
std::string unitKey(std::string_view text)
{
    text = trimmed(text);
    std::string key;
    for (std::size_t i = 0, w = 0; i < text.size(); ++i) {
        if (isBlankAt(text, i, w)) {
            i += w - 1;
        } else if (text.substr(i, 2) == "\xC2\xB2") {
            key += '2';
            ++i;
        } else if (text.substr(i, 2) == "^2") {
            key += '2';
            ++i;
        } else {
            key += lower(text[i]);
        }
    }
    return key;
}

// The spellings of each known unit, by its name, as unitKey gives them.
std::vector<std::string> spellingsOf(std::string_view unit)
{
    if (unit == "t") return {"t", "ton", "tons", "tonne", "tonnes", "tf"};
    if (unit == "kg/cm2") return {"kg/cm2", "kgf/cm2"};
    if (unit == "t.m") return {"t.m", "tm", "t-m"};
    if (unit == "kN.m") return {"kn.m", "knm", "kn-m"};
    if (unit.empty()) return {"", "-", "no", "no.", "nr", "nos", "nos."};
    return {unitKey(unit)}; // kN, N, N/mm2, MPa, cm, mm, m, cm2, mm2
}

// Units a schedule may give that the tool reads nothing in.
constexpr std::string_view otherUnits[] = {"mn", "kg",  "kgf",  "g",     "lb",     "lbf",    "kip",  "kips",    "kpa",
                                           "pa", "gpa", "n/m2", "kn/m2", "kn/cm2", "kg/mm2", "t/m2", "psi",     "ksi",
                                           "dm", "in",  "inch", "ft",    "m2",     "in2",    "bars", "stirrups"};

bool spellsKnown(const KnownUnit& known, const std::string& key)
{
    for (const std::string& spelling : spellingsOf(known.unit->name))
        if (key == spelling) return true;
    return false;
}

bool takes(ColumnUnits units, const KnownUnit& known)
{
    return units == ColumnUnits::Known || known.unit == &UnitSystem::tCm().unit(known.dimension);
}

// A name as compared for near misses: lower case, without blanks, underscores, hyphens and
// periods, a Greek phi spelt out.
std::string nameKey(std::string_view name)
{
    std::string key;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::string_view two = name.substr(i, 2);
        if (two == "\xCF\x86" || two == "\xCE\xA6" || two == "\xCF\x95") { // φ Φ ϕ
            key += "phi";
            ++i;
        } else if (two == "\xC2\xA0") {
            ++i;
        } else if (name[i] != ' ' && name[i] != '\t' && name[i] != '_' && name[i] != '-' && name[i] != '.') {
            key += lower(name[i]);
        }
    }
    return key;
}

// Edits (insertions, deletions, substitutions, swaps of neighbours) from a to b, up to 2.
std::size_t editsUpToTwo(std::string_view a, std::string_view b)
{
    if (a.size() > b.size() + 2 || b.size() > a.size() + 2) return 3;
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// One slip of a letter, or one swap of two neighbours, between keys of the same length.
bool oneSlipOrSwap(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    std::size_t first = 0, differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && differ++ == 0) first = i;
    if (differ == 1) return true;
    return differ == 2 && first + 1 < a.size() && a[first] == b[first + 1] && a[first + 1] == b[first];
}

// The inputs whose symbol the name spells but for case, blanks, underscores and the like; and
// with `slips`, failing those, the inputs of two letters and more it misses by a slip of one
// letter or a swap of neighbours ("Fuc", "Qy"), or, for the symbols of four letters and more, by
// a letter left out or put in ("covr"). A single letter slips into another word too easily.
std::vector<std::size_t> nearMissesOf(const DesignCode& code, std::string_view symbol, bool slips = true)
{
    const std::string key = nameKey(symbol);
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < code.inputs.size(); ++i)
        if (nameKey(code.inputs[i].symbol) == key) found.push_back(i);
    if (!found.empty() || !slips || key.size() < 2) return found;
    for (std::size_t i = 0; i < code.inputs.size(); ++i) {
        const std::string symbolKey = nameKey(code.inputs[i].symbol);
        if (symbolKey.size() < 2) continue;
        if (oneSlipOrSwap(key, symbolKey) ||
            (key.size() >= 3 && symbolKey.size() >= 4 && editsUpToTwo(key, symbolKey) <= 1))
            found.push_back(i);
    }
    return found;
}

// The code point of the UTF-8 sequence at `at`, and its length; a byte that begins none as itself.
char32_t codePointAt(std::string_view s, std::size_t at, std::size_t& length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = byte(at);
    length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (length == 1 || at + length > s.size()) {
        length = 1;
        return c;
    }
    char32_t code = c & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            length = 1;
            return c;
        }
        code = code << 6 | (byte(at + i) & 0x3F);
    }
    return code;
}

bool isLineBreak(char32_t c) { return c == '\n' || c == '\r'; }

// Characters that show nothing, or move the text about, where a name is read: the controls (but
// the tab, a blank as a space is), the zero-width spaces and joiners, the marks of direction, the
// soft hyphen and a byte-order mark.
bool isInvisible(char32_t c)
{
    return (c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F) || c == 0xAD || c == 0x34F || c == 0x61C ||
           c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF0 && c <= 0xFFFB) ||
           (c >= 0xE0000 && c <= 0xE0FFF);
}

struct Invisible {
    char32_t code;
    std::size_t at; // its first byte
};

// The first invisible character of a name; with `lineBreaks` false, line breaks (which a
// spreadsheet's cell may hold, and show) pass.
std::optional<Invisible> invisibleIn(std::string_view name, bool lineBreaks)
{
    for (std::size_t i = 0, length = 1; i < name.size(); i += length) {
        const char32_t code = codePointAt(name, i, length);
        if (isInvisible(code) && (lineBreaks || !isLineBreak(code))) return Invisible{code, i};
    }
    return std::nullopt;
}

std::string codePointWords(char32_t code)
{
    char words[16];
    std::snprintf(words, sizeof words, "U+%04X", static_cast<unsigned>(code));
    return words;
}

// A name as a message shows it: each invisible character as <U+200B>.
std::string shown(std::string_view name)
{
    std::string text;
    for (std::size_t i = 0, length = 1; i < name.size(); i += length) {
        const char32_t code = codePointAt(name, i, length);
        if (isInvisible(code))
            text += "<" + codePointWords(code) + ">";
        else
            text += name.substr(i, length);
    }
    return text;
}

// A name with its invisible characters gone, line breaks as spaces.
std::string withoutInvisible(std::string_view name)
{
    std::string text;
    for (std::size_t i = 0, length = 1; i < name.size(); i += length) {
        const char32_t code = codePointAt(name, i, length);
        if (isLineBreak(code))
            text += ' ';
        else if (!isInvisible(code))
            text += name.substr(i, length);
    }
    return text;
}

// The input whose window caption the name is, with the unit its brackets give ("VL. stirrups
// dim (mm)", "Fy vl.s"). The two fields of branches share theirs, which names neither.
std::optional<std::size_t> inputCaptioned(const DesignCode& code, std::string_view name,
                                          std::optional<std::string_view>& unit)
{
    for (std::size_t i = 0; i < code.inputs.size(); ++i) {
        const std::string_view caption = trimmed(code.inputs[i].caption);
        if (caption.empty() || std::count_if(code.inputs.begin(), code.inputs.end(), [&](const InputSpec& other) {
                                   return trimmed(other.caption) == caption;
                               }) > 1)
            continue;
        std::string_view header = name;
        // "main steel dim (%1)." ends in a period after its bracket.
        if (caption.back() == '.' && header.size() > 1 && header.back() == '.' && header[header.size() - 2] == ')')
            header.remove_suffix(1);
        const ColumnName column = splitColumnName(header);
        if (caption.find("%1") == std::string_view::npos) {
            if (column.symbol != caption) continue;
        } else if (column.symbol != trimmed(caption.substr(0, caption.find('(')))) {
            continue;
        }
        unit = column.unit;
        return i;
    }
    return std::nullopt;
}

// The input a name gives: by its symbol, or by the window's caption, and the unit it is marked in.
std::optional<std::size_t> inputOfName(const DesignCode& code, const ColumnName& column,
                                       std::optional<std::string_view>& unit)
{
    unit = column.unit;
    if (const std::optional<std::size_t> input = inputNamed(code, column.symbol)) return input;
    return inputCaptioned(code, column.name, unit);
}

// Whether a name would give an input, or be refused as a near miss of one, once written as meant.
bool resemblesAnInput(const DesignCode& code, std::string_view name)
{
    const ColumnName column = splitColumnName(name);
    std::optional<std::string_view> unit;
    return inputOfName(code, column, unit) || !nearMissesOf(code, column.symbol).empty();
}

// The part of a name before a bracket it opens and never closes ("Fcu (kg/cm2"); empty when none.
std::optional<std::string_view> beforeOpenBracket(std::string_view name)
{
    const std::size_t at = name.find_last_of("([");
    if (at == std::string_view::npos) return std::nullopt;
    const char close = name[at] == '(' ? ')' : ']';
    if (name.find(close, at) != std::string_view::npos) return std::nullopt;
    return trimmed(name.substr(0, at));
}

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string suggestion(const DesignCode& code, const std::vector<std::size_t>& inputs)
{
    std::string words = "did you mean ";
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (i > 0) words += i + 1 == inputs.size() ? " or " : ", ";
        words += code.inputs[inputs[i]].symbol;
    }
    return words + "?";
}

std::string allSymbols(const DesignCode& code)
{
    std::string words;
    for (const InputSpec& field : code.inputs) words += (words.empty() ? "" : ", ") + std::string(field.symbol);
    return words;
}

} // namespace

std::vector<std::size_t> resultQuantities(const DesignCode& code)
{
    std::vector<std::size_t> kept;
    for (std::size_t k = 0; k < code.kept.size(); ++k)
        if (!code.kept[k].isBarDiameter) kept.push_back(k);
    return kept;
}

std::vector<std::string_view> resultColumns(const DesignCode& code)
{
    std::vector<std::string_view> names{statusColumn, messageColumn, warningsColumn};
    for (const std::size_t k : resultQuantities(code)) names.push_back(code.kept[k].name);
    names.insert(names.end(), lineColumns.begin(), lineColumns.end());
    return names;
}

bool isResultColumn(std::string_view name)
{
    for (const DesignCode* code : designCodes()) {
        for (std::string_view column : resultColumns(*code))
            if (name == column) return true;
        for (const SuggestColumn& column : code->search->columns)
            if (name == column.name) return true;
    }
    return false;
}

ColumnName splitColumnName(std::string_view header)
{
    ColumnName c{trimmed(header), trimmed(header), std::nullopt};
    const std::string_view name = c.name;
    if (name.size() < 2) return c;
    const char close = name.back();
    const char open = close == ')' ? '(' : close == ']' ? '[' : '\0';
    if (open == '\0') return c;
    const std::size_t at = name.rfind(open);
    if (at == std::string_view::npos) return c;
    c.symbol = trimmed(name.substr(0, at));
    c.unit = trimmed(name.substr(at + 1, name.size() - at - 2));
    return c;
}

const KnownUnit* unitSpelled(Dimension dimension, std::string_view text, ColumnUnits units)
{
    const std::string key = unitKey(text);
    for (const KnownUnit& known : knownUnits)
        if (known.dimension == dimension && takes(units, known) && spellsKnown(known, key)) return &known;
    return nullptr;
}

bool spellsUnitOf(Dimension dimension, std::string_view text) { return unitSpelled(dimension, text) != nullptr; }

bool spellsAUnit(std::string_view text)
{
    const std::string key = unitKey(text);
    if (key.empty() || key == "-") return false;
    for (const KnownUnit& known : knownUnits)
        if (spellsKnown(known, key)) return true;
    return std::find(std::begin(otherUnits), std::end(otherUnits), key) != std::end(otherUnits);
}

std::string unitWords(Dimension dimension, ColumnUnits units)
{
    std::vector<std::string_view> names;
    for (const KnownUnit& known : knownUnits)
        if (known.dimension == dimension && takes(units, known)) names.push_back(known.unit->name);
    if (names.size() == 1 && names[0].empty()) return "as a count";
    std::string words = "in ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) words += i + 1 == names.size() ? " or " : ", ";
        words += names[i];
    }
    return words;
}

std::optional<std::size_t> nearMissOf(const DesignCode& code, std::string_view symbol)
{
    const std::vector<std::size_t> found = nearMissesOf(code, symbol);
    if (found.empty() || inputNamed(code, symbol)) return std::nullopt;
    return found.front();
}

HeaderMap mapHeader(const std::vector<std::string>& header, long long line, ColumnUnits units,
                    const std::vector<std::string>& keep, const DesignCode& code)
{
    HeaderMap map;
    map.code = &code;
    map.units = units;
    std::unordered_set<std::string_view> seen;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string& raw = header[i];
        if (!seen.insert(raw).second) throw CsvError(line, "the column " + quoted(shown(raw)) + " appears twice");
        const ColumnName column = splitColumnName(raw);
        map.names.emplace_back(column.name);
        // Copied, a name with a character that shows nothing would leave an input it spells at its
        // default in every row: "Qu" with a zero-width space after it is not Qu.
        if (const std::optional<Invisible> invisible = invisibleIn(column.name, false);
            invisible || (invisibleIn(column.name, true) && resemblesAnInput(code, withoutInvisible(column.name)))) {
            const Invisible at = invisible ? *invisible : *invisibleIn(column.name, true);
            const std::string_view before = column.name.substr(0, at.at);
            std::size_t length = 1;
            codePointAt(column.name, at.at, length);
            const std::string_view after = column.name.substr(at.at + length);
            throw CsvError(
                line, "the column " + quoted(shown(column.name)) + " holds an invisible character, " +
                          codePointWords(at.code) +
                          (before.empty() ? " before " + quoted(shown(after)) : " after " + quoted(shown(before))) +
                          "; retype its name");
        }
        std::optional<std::string_view> marked;
        const std::optional<std::size_t> input = inputOfName(code, column, marked);
        if (input) {
            const std::string symbol(code.inputs[*input].symbol);
            const Dimension dimension = code.inputs[*input].dimension;
            const KnownUnit* unit = marked ? unitSpelled(dimension, *marked, units) : nullptr;
            if (marked && !unit)
                throw CsvError(line, "the column " + quoted(raw) + " gives " + quoted(*marked) + " as the unit of " +
                                         symbol + ", which the tool reads " + unitWords(dimension, units));
            if (const std::optional<std::size_t> before = map.columnOf[*input])
                throw CsvError(line, "the columns " + quoted(header[*before]) + " and " + quoted(raw) + " both give " +
                                         symbol);
            map.columnOf[*input] = i;
            map.unitOf[*input] = unit;
            map.inputOf.push_back(input);
            continue;
        }
        if (isResultColumn(column.symbol) || isResultColumn(column.name)) {
            const std::vector<std::size_t> sameName = nearMissesOf(code, column.symbol, false);
            throw CsvError(line, "the column " + quoted(raw) + " is one that the tool writes; rename or remove it" +
                                     (sameName.empty() ? "" : " (" + suggestion(code, sameName) + ")"));
        }
        if (const std::optional<std::string_view> before = beforeOpenBracket(column.name);
            before && resemblesAnInput(code, *before))
            throw CsvError(line, "the column " + quoted(raw) + " opens a bracket that it does not close");
        const bool kept = std::find(keep.begin(), keep.end(), column.name) != keep.end();
        if (const std::vector<std::size_t> nearMisses = nearMissesOf(code, column.symbol); !nearMisses.empty() && !kept)
            throw CsvError(line, "the column " + quoted(raw) + " names no input; " + suggestion(code, nearMisses) +
                                     " (inputs are named exactly as the tool spells them; --keep-column " +
                                     std::string(column.name) + " copies it as it is)");
        map.inputOf.push_back(std::nullopt);
    }
    for (const std::string& name : keep)
        if (std::find(map.names.begin(), map.names.end(), name) == map.names.end())
            throw CsvError(line, "--keep-column " + name + " names no column of the header");
    if (std::none_of(map.columnOf.begin(), map.columnOf.end(), [](const auto& c) { return c.has_value(); }))
        throw CsvError(line, "the header names none of the inputs (" + allSymbols(code) +
                                 "), so every row would be the window's default corbel");
    return map;
}

bool isUnitsRow(const std::vector<std::string>& cells, const HeaderMap& map, long long line)
{
    bool anyUnit = false;
    for (std::size_t i = 0; i < cells.size() && i < map.inputOf.size(); ++i) {
        if (!map.inputOf[i]) continue;
        const std::string key = unitKey(cells[i]);
        if (key.empty() || key == "-") continue;
        if (!spellsAUnit(cells[i])) return false;
        anyUnit = true;
    }
    if (!anyUnit) return false;
    for (std::size_t i = 0; i < cells.size() && i < map.inputOf.size(); ++i) {
        if (!map.inputOf[i]) continue;
        const std::string key = unitKey(cells[i]);
        if (key.empty() || key == "-") continue;
        const std::size_t input = *map.inputOf[i];
        const Dimension dimension = map.code->inputs[input].dimension;
        const KnownUnit* unit = unitSpelled(dimension, cells[i], map.units);
        if (!unit)
            throw CsvError(line, "the units row gives " + quoted(trimmed(cells[i])) + " as the unit of " +
                                     map.names[i] + ", which the tool reads " + unitWords(dimension, map.units));
        if (const KnownUnit* marked = map.unitOf[input]; marked && marked != unit)
            throw CsvError(line, "the units row gives " + quoted(trimmed(cells[i])) + " as the unit of " +
                                     map.names[i] + ", whose header gives " + std::string(marked->unit->name));
    }
    return true;
}

bool takeUnitsRow(const std::vector<std::string>& cells, HeaderMap& map, long long line)
{
    if (!isUnitsRow(cells, map, line)) return false;
    for (std::size_t i = 0; i < cells.size() && i < map.inputOf.size(); ++i)
        if (map.inputOf[i])
            if (const KnownUnit* unit = unitSpelled(map.code->inputs[*map.inputOf[i]].dimension, cells[i], map.units))
                map.unitOf[*map.inputOf[i]] = unit;
    return true;
}

const UnitSystem* markedSystem(const HeaderMap& map)
{
    const UnitSystem* marked = nullptr;
    for (const KnownUnit* known : map.unitOf) {
        if (!known || !known->system) continue;
        if (marked && marked != known->system) return nullptr;
        marked = known->system;
    }
    return marked;
}

HeaderMap mapHeader(const RecordSource& in, const Record& header, ColumnUnits units,
                    const std::vector<std::string>& keep, const DesignCode& code)
{
    if (in.recordCells() > maxColumns)
        throw CsvError(in.recordLine(), "the header has " + std::to_string(in.recordCells()) +
                                            " columns, more than the " + std::to_string(maxColumns) +
                                            " the tool takes");
    return mapHeader(header.cells, in.recordLine(), units, keep, code);
}

bool isBlankRecord(const std::string_view* cells, std::size_t kept, std::size_t count)
{
    if (count > kept) return false;
    for (std::size_t i = 0; i < kept; ++i)
        if (!trimmed(cells[i]).empty()) return false;
    return true;
}

bool isBlankRecord(const std::vector<std::string>& cells, std::size_t count)
{
    if (count > cells.size()) return false;
    return std::all_of(cells.begin(), cells.end(), [](const std::string& cell) { return trimmed(cell).empty(); });
}

std::string cellCountWords(std::size_t cells, std::size_t width, const std::string& hint)
{
    return std::to_string(cells) + " cells where the header has " + std::to_string(width) + hint;
}

} // namespace corbel::schedule
