/*
 * Turns the program's settings into the part of an export request that they determine.
 */
#include "calcsheetcommand.h"

#include "output/localenumbers.h"
#include "settings/settings.h"

namespace corbel::output {

ExportRequest exportRequestFor(const Settings& settings)
{
    // The design and dialogs pointers stay null here; exportCommand dereferences both, so the
    // caller sets them first.
    ExportRequest request;
    request.templatePath = settings.templatePath;
    request.templatePassword = settings.templatePassword;
    request.sheetPassword = settings.sheetPassword;
    const LocaleNumbers numbers = localeNumbers(QLocale(), settings.decimalSeparator);
    request.decimalSeparator = numbers.decimalSeparator;
    return request;
}

} // namespace corbel::output
