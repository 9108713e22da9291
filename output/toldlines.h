#pragma once
// What is told beside a completed design, by the window's "code checks" box and by the report
// alike: each check the design breaks, in its words, then each field not read as it was typed
// (blank, or not read whole).

#include "design/record.h"
#include "localenumbers.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>

namespace corbel::output {

// `fields`: the texts the design was made from; `name` gives an input's name as the lines say it.
QStringList toldLines(const DesignRecord& design, const FieldTexts& fields, const LocaleNumbers& numbers,
                      const std::function<QString(std::size_t)>& name);

} // namespace corbel::output
