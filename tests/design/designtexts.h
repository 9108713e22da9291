#pragma once
// Field texts for a test run: the window's defaults with some fields changed.

#include "design/inputfields.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace corbel::test {

class Texts {
public:
    // Changes by symbol, as in {{"t", "33"}, {"Qu", "5"}}.
    Texts(std::initializer_list<std::pair<std::string, std::string>> changes = {})
    {
        for (const InputField& field : inputFields) storage_[field.textNumber - 1] = std::string(field.defaultText);
        for (const auto& [symbol, text] : changes) {
            bool known = false;
            for (const InputField& field : inputFields)
                if (symbol == field.symbol) {
                    storage_[field.textNumber - 1] = text;
                    known = true;
                }
            if (!known) throw std::invalid_argument("no input named " + symbol);
        }
    }

    // Views into this object's texts: keep it alive while they are used.
    FieldTexts fields() const
    {
        FieldTexts f;
        for (int n = 1; n <= fieldCount; ++n) f.set(n, storage_[n - 1]);
        return f;
    }

private:
    std::string storage_[fieldCount];
};

} // namespace corbel::test
