#pragma once
// The settings supplied with the installation, from the settings file beside the program.

#include <QString>

#include <optional>

namespace corbel {

struct Settings {
    QString designerName;
    QString designerContact;  // the contact line under the sketch
    QString aboutContact[3];  // the about window's three contact lines
    QString bannerPath;       // the about window's banner picture, 565 x 189
    QString creditLine;       // printed under the window's picture
    QString templatePassword; // opens the calculation-sheet template
    QString sheetPassword;    // protects its first sheet
    QString templatePath;     // the calculation-sheet template, beside the settings file
    // The decimal separator of the user's own preferences (preferences.h: '.' or ','; empty for
    // the locale's), which the program reads apart from this file.
    std::optional<char> decimalSeparator;

    // The settings file's name, looked for in the program's data folder (app/corbel-design/datafolder.h).
    static constexpr const char* fileName = "corbel-design.conf";

    // What the caller uses of the file: the program needs its about banner; the build's template
    // writer needs the passwords alone, and runs before the banner is drawn.
    enum class Use { Program, CalcSheetTemplate };

    // Reads every setting from `path`. On failure `error` says what is missing or wrong.
    static std::optional<Settings> load(const QString& path, QString& error, Use use = Use::Program);
};

} // namespace corbel
