#include "columns.h"

#include "csvreader.h"

#include <algorithm>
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
    return units == ColumnUnits::Known || known.unit == &UnitSystem::procedure().unit(known.dimension);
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

std::vector<Input> nearMissesOf(std::string_view symbol)
{
    const std::string key = nameKey(symbol);
    std::vector<Input> found;
    for (const InputField& field : inputFields)
        if (nameKey(field.symbol) == key) found.push_back(field.input);
    if (!found.empty() || key.size() < 3) return found;
    // One slip of spelling, only in the longer symbols: a slip from a short one is another word.
    for (const InputField& field : inputFields) {
        const std::string symbolKey = nameKey(field.symbol);
        if (symbolKey.size() >= 4 && editsUpToTwo(key, symbolKey) <= 1) found.push_back(field.input);
    }
    return found;
}

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string suggestion(const std::vector<Input>& inputs)
{
    std::string words = "did you mean ";
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (i > 0) words += i + 1 == inputs.size() ? " or " : ", ";
        words += inputField(inputs[i]).symbol;
    }
    return words + "?";
}

std::string allSymbols()
{
    std::string words;
    for (const InputField& field : inputFields) words += (words.empty() ? "" : ", ") + std::string(field.symbol);
    return words;
}

} // namespace

std::vector<std::string_view> resultColumns()
{
    std::vector<std::string_view> names{statusColumn, messageColumn, warningsColumn};
    for (Kept kept : resultQuantities) names.push_back(keptQuantity(kept).name);
    names.insert(names.end(), lineColumns.begin(), lineColumns.end());
    return names;
}

bool isResultColumn(std::string_view name)
{
    for (std::string_view column : resultColumns())
        if (name == column) return true;
    for (std::string_view column : suggestColumns)
        if (name == column) return true;
    return false;
}

std::string_view statusName(RunStatus status)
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

const KnownUnit* unitSpelled(Input input, std::string_view text, ColumnUnits units)
{
    const std::string key = unitKey(text);
    const Dimension dimension = inputField(input).dimension;
    for (const KnownUnit& known : knownUnits)
        if (known.dimension == dimension && takes(units, known) && spellsKnown(known, key)) return &known;
    return nullptr;
}

bool spellsUnitOf(Input input, std::string_view text) { return unitSpelled(input, text) != nullptr; }

bool spellsAUnit(std::string_view text)
{
    const std::string key = unitKey(text);
    if (key.empty() || key == "-") return false;
    for (const KnownUnit& known : knownUnits)
        if (spellsKnown(known, key)) return true;
    return std::find(std::begin(otherUnits), std::end(otherUnits), key) != std::end(otherUnits);
}

std::string unitWords(Input input, ColumnUnits units)
{
    const Dimension dimension = inputField(input).dimension;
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

std::optional<Input> nearMissOf(std::string_view symbol)
{
    const std::vector<Input> found = nearMissesOf(symbol);
    if (found.empty() || inputNamed(symbol)) return std::nullopt;
    return found.front();
}

HeaderMap mapHeader(const std::vector<std::string>& header, long long line, ColumnUnits units)
{
    HeaderMap map;
    map.units = units;
    std::unordered_set<std::string_view> seen;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string& raw = header[i];
        if (!seen.insert(raw).second) throw CsvError(line, "the column " + quoted(raw) + " appears twice");
        const ColumnName column = splitColumnName(raw);
        map.names.emplace_back(column.name);
        const std::optional<Input> input = inputNamed(column.symbol);
        if (input) {
            const KnownUnit* unit = column.unit ? unitSpelled(*input, *column.unit, units) : nullptr;
            if (column.unit && !unit)
                throw CsvError(line, "the column " + quoted(raw) + " gives " + quoted(*column.unit) +
                                         " as the unit of " + std::string(column.symbol) + ", which the tool reads " +
                                         unitWords(*input, units));
            if (const std::optional<std::size_t> before = map.columnOf[indexOf(*input)])
                throw CsvError(line, "the columns " + quoted(header[*before]) + " and " + quoted(raw) + " both give " +
                                         std::string(column.symbol));
            map.columnOf[indexOf(*input)] = i;
            map.unitOf[indexOf(*input)] = unit;
            map.inputOf.push_back(input);
            continue;
        }
        const std::vector<Input> nearMisses = nearMissesOf(column.symbol);
        if (isResultColumn(column.symbol) || isResultColumn(column.name))
            throw CsvError(line, "the column " + quoted(raw) + " is one that the tool writes; rename or remove it" +
                                     (nearMisses.empty() ? "" : " (" + suggestion(nearMisses) + ")"));
        if (!nearMisses.empty())
            throw CsvError(line, "the column " + quoted(raw) + " names no input; " + suggestion(nearMisses) +
                                     " (inputs are named exactly as the tool spells them)");
        map.inputOf.push_back(std::nullopt);
    }
    if (std::none_of(map.columnOf.begin(), map.columnOf.end(), [](const auto& c) { return c.has_value(); }))
        throw CsvError(line, "the header names none of the inputs (" + allSymbols() +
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
        const Input input = *map.inputOf[i];
        const KnownUnit* unit = unitSpelled(input, cells[i], map.units);
        if (!unit)
            throw CsvError(line, "the units row gives " + quoted(trimmed(cells[i])) + " as the unit of " +
                                     map.names[i] + ", which the tool reads " + unitWords(input, map.units));
        if (const KnownUnit* marked = map.unitOf[indexOf(input)]; marked && marked != unit)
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
            if (const KnownUnit* unit = unitSpelled(*map.inputOf[i], cells[i], map.units))
                map.unitOf[indexOf(*map.inputOf[i])] = unit;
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

HeaderMap mapHeader(const RecordSource& in, const Record& header, ColumnUnits units)
{
    if (in.recordCells() > maxColumns)
        throw CsvError(in.recordLine(), "the header has " + std::to_string(in.recordCells()) +
                                            " columns, more than the " + std::to_string(maxColumns) +
                                            " the tool takes");
    return mapHeader(header.cells, in.recordLine(), units);
}

std::string cellCountWords(std::size_t cells, std::size_t width, const std::string& hint)
{
    return std::to_string(cells) + " cells where the header has " + std::to_string(width) + hint;
}

} // namespace corbel::schedule
