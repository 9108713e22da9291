#pragma once
// What is told beside a completed design, by the window's "code checks" box and by the report
// alike: each check the design breaks, in its words, then each field not read as it was typed
// (blank, or not read whole).

#include "design/codechecks.h"
#include "design/inputfields.h"
#include "localenumbers.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace corbel::output {

// `name` gives a field's name as the lines say it.
QStringList toldLines(const CodeChecks& checks, const FieldTexts& fields, const LocaleNumbers& numbers,
                      const std::function<QString(Input)>& name);

} // namespace corbel::output
