#pragma once
// Field texts for a test run: the window's defaults with some fields changed.

#include "design/inputfields.h"

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace corbel::test {

class Texts {
public:
    // Changes by symbol, as in {{"t", "33"}, {"Qu", "5"}}.
    Texts(std::initializer_list<std::pair<std::string, std::string>> changes = {})
        : Texts(changes.begin(), changes.end())
    {
    }
    explicit Texts(const std::map<std::string, std::string>& changes) : Texts(changes.begin(), changes.end()) {}

    // Views into this object's texts: keep it alive while they are used.
    FieldTexts fields() const
    {
        FieldTexts f;
        for (const InputField& field : inputFields) f.set(field.input, storage_[indexOf(field.input)]);
        return f;
    }

    // An input as a number, for the tests whose texts are plain numbers.
    double number(std::string_view symbol) const { return std::stod(storage_[indexOf(input(symbol))]); }

private:
    template <class Iterator>
    Texts(Iterator first, Iterator last)
    {
        for (const InputField& field : inputFields) storage_[indexOf(field.input)] = std::string(field.defaultText);
        for (; first != last; ++first) storage_[indexOf(input(first->first))] = first->second;
    }

    static Input input(std::string_view symbol)
    {
        const std::optional<Input> found = inputNamed(symbol);
        if (!found) throw std::invalid_argument("no input named " + std::string(symbol));
        return *found;
    }

    std::string storage_[inputCount];
};

} // namespace corbel::test
