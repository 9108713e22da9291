/*
 * Keeps the list of registered design codes and answers lookups from it. Finding a code by name
 * and collecting the unsafe status names both walk this list, so a code added to it is covered by
 * both.
 */
#include "codes.h"

#include "ecp203/ecp203.h"

#include <algorithm>
#include <vector>

namespace corbel {

namespace {

const DesignCode* const registered[] = {&ecp203::code()};

// Folds ASCII letters only, so the match does not depend on the locale.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameText(std::string_view x, std::string_view y)
{
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (lower(x[i]) != lower(y[i])) return false;
    return true;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

} // namespace

Table<const DesignCode*> designCodes() { return Table<const DesignCode*>(registered); }

// Named apart from the list, whose first entry has to stay this same code.
const DesignCode& defaultCode() { return ecp203::code(); }

const DesignCode* codeNamed(std::string_view text)
{
    text = trimmed(text);
    for (const DesignCode* code : designCodes())
        if (sameText(text, code->id) || sameText(text, code->name)) return code;
    return nullptr;
}

Table<std::string_view> unsafeStatusNames()
{
    // Built on the first call and kept for the program's life, so the pointer given to the
    // returned table stays valid.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const DesignCode* code : designCodes())
            for (const StopCause* cause : code->stopCauses)
                if (cause->status == RunStatus::Unsafe &&
                    std::find(all.begin(), all.end(), cause->statusName) == all.end())
                    all.push_back(cause->statusName);
        return all;
    }();
    return Table<std::string_view>(names.data(), names.size());
}

} // namespace corbel
