#pragma once
// Texts for a test run: a code's defaults with some inputs changed, and the run's record read by
// the names of its code's tables.

#include "design/codes.h"
#include "design/designcode.h"
#include "design/designcommand.h"
#include "design/record.h"

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace corbel::test {

// The place of a code's input or kept quantity by its name; throws for a name it has not.
inline std::size_t inputIndex(std::string_view symbol, const DesignCode& code = defaultCode())
{
    const std::optional<std::size_t> found = inputNamed(code, symbol);
    if (!found) throw std::invalid_argument("no input named " + std::string(symbol));
    return *found;
}
inline std::size_t keptIndex(std::string_view name, const DesignCode& code = defaultCode())
{
    const std::optional<std::size_t> found = keptNamed(code, name);
    if (!found) throw std::invalid_argument("no kept quantity named " + std::string(name));
    return *found;
}

class Texts {
public:
    // Changes by symbol, as in {{"t", "33"}, {"Qu", "5"}}.
    Texts(std::initializer_list<std::pair<std::string, std::string>> changes = {})
        : Texts(defaultCode(), changes.begin(), changes.end())
    {
    }
    explicit Texts(const std::map<std::string, std::string>& changes)
        : Texts(defaultCode(), changes.begin(), changes.end())
    {
    }
    Texts(const DesignCode& code, const std::map<std::string, std::string>& changes)
        : Texts(code, changes.begin(), changes.end())
    {
    }

    // Views into this object's texts: keep it alive while they are used.
    FieldTexts fields() const
    {
        FieldTexts f;
        for (std::size_t i = 0; i < code_->inputs.size(); ++i) f.set(i, storage_[i]);
        return f;
    }

    // An input as a number, for the tests whose texts are plain numbers.
    double number(std::string_view symbol) const { return std::stod(storage_[inputIndex(symbol, *code_)]); }
    const DesignCode& code() const { return *code_; }

private:
    template <class Iterator>
    Texts(const DesignCode& code, Iterator first, Iterator last) : code_(&code)
    {
        for (std::size_t i = 0; i < code.inputs.size(); ++i) storage_[i] = std::string(code.inputs[i].defaultText);
        for (; first != last; ++first) storage_[inputIndex(first->first, code)] = first->second;
    }

    const DesignCode* code_;
    std::string storage_[maxInputs];
};

// One design run of the texts, numbers written with `separator` and read with `mark`, in `units`.
inline DesignRecord designed(const Texts& texts, std::string_view separator = ".",
                             DecimalMark mark = DecimalMark::Period, const UnitSystem& units = UnitSystem::tCm())
{
    DesignSettings settings;
    settings.decimalSeparator = separator;
    settings.mark = mark;
    settings.units = &units;
    settings.code = &texts.code();
    return designCommand(texts.fields(), settings);
}

// A kept quantity of a record by its name, and an input; and whether the run worked it out.
inline double kept(const DesignRecord& r, std::string_view name) { return r.kept[keptIndex(name, *r.code)]; }
inline double input(const DesignRecord& r, std::string_view symbol) { return r.inputs[inputIndex(symbol, *r.code)]; }
inline bool wrote(const DesignRecord& r, std::string_view name) { return r.written.test(keptIndex(name, *r.code)); }

} // namespace corbel::test
