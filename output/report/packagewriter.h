#pragma once
// The calculation package (package.h) as a PDF that Qt writes, page after page as each is made.

#include "output/report/package.h"

#include <QString>

class QIODevice;

namespace corbel::output {

inline const char* const packageFilter = "PDF, the calculation package of the open schedule (*.pdf)";

// Writes the package into `device`, open for writing; empty, or what went wrong.
QString writePackage(QIODevice& device, const PackageHeading& heading, const PackageRows& rows);

} // namespace corbel::output
