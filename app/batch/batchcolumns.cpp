/*
 * Lists the result columns' names and checks a schedule's header against them, so that a copied
 * input column and an added result column cannot share a name.
 */
#include "batchcolumns.h"

#include "csvreader.h"

#include <unordered_set>

namespace corbel::batch {

std::vector<std::string_view> resultColumns()
{
    std::vector<std::string_view> names{statusColumn, messageColumn};
    for (Kept kept : resultQuantities) names.push_back(keptQuantity(kept).name);
    names.insert(names.end(), lineColumns.begin(), lineColumns.end());
    return names;
}

bool isResultColumn(std::string_view name)
{
    for (std::string_view column : resultColumns())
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

std::vector<std::optional<Input>> mapHeader(const std::vector<std::string>& header, long long line)
{
    std::vector<std::optional<Input>> inputOf;
    // Holds views into the strings of `header`, which outlive the set. The comparison is exact:
    // "Fy" and "fy" are two columns, while two empty names are a repeat.
    std::unordered_set<std::string_view> seen;
    for (const std::string& name : header) {
        if (!seen.insert(name).second) throw CsvError(line, "the column \"" + name + "\" appears twice");
        if (isResultColumn(name))
            throw CsvError(line, "the column \"" + name + "\" is one that the tool writes; rename or remove it");
        inputOf.push_back(inputNamed(name));
    }
    // One entry for each header column in order, so the index of a cell in a record is also its
    // index here.
    return inputOf;
}

} // namespace corbel::batch
