// Writes the calculation-sheet template for the build: the reviewable flat-XML source opened in
// a headless office of our own, its first sheet protected with the sheet password, stored in
// Excel 97-2003 format opened by the template password. The passwords come from the settings
// file, so that they never appear on a command line.
//
//   make-calc-sheet-template SOURCE.fods SETTINGS.conf OUTPUT

#include "output/office/office.h"
#include "output/office/officeerror.h"
#include "output/office/sheet.h"
#include "settings/settings.h"

#include <QFile>
#include <QString>

#include <cstdio>

using namespace corbel;

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SOURCE.fods SETTINGS.conf OUTPUT\n", argv[0]);
        return 2;
    }
    const QString source = QFile::decodeName(argv[1]);
    const QString output = QFile::decodeName(argv[3]);
    QString error;
    const std::optional<Settings> settings =
        Settings::load(QFile::decodeName(argv[2]), error, Settings::Use::CalcSheetTemplate);
    if (!settings) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    // Written beside the output first, so that a failed run never leaves half a template.
    const QString part = output + QStringLiteral(".part");
    try {
        office::StartOptions headless;
        headless.headless = true;
        office::Office office(headless);
        office::Document sheetBook = office.open(source, QString());
        sheetBook.firstSheet().protect(settings->sheetPassword);
        sheetBook.storeAs(part, QStringLiteral("MS Excel 97"), settings->templatePassword);
        sheetBook.close();

        // The template must open with its password and hold its first sheet protected.
        office::Document check = office.open(part, settings->templatePassword);
        if (!check.firstSheet().isProtected())
            throw office::OfficeError(QStringLiteral("%1 came out unprotected.").arg(part));
        check.close();
        office.end();
    } catch (const office::OfficeError& e) {
        QFile::remove(part);
        std::fprintf(stderr, "The calculation-sheet template cannot be written: %s\n", qPrintable(e.message()));
        return 1;
    }
    QFile::remove(output);
    if (!QFile::rename(part, output)) {
        std::fprintf(stderr, "%s cannot be renamed to %s\n", qPrintable(part), qPrintable(output));
        return 1;
    }
    return 0;
}
