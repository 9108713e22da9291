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

    // A settings file (this one, or the user's preferences) is never larger than this, nor has a
    // line longer than that: past them it is refused unread, so that a broken or hostile file
    // cannot fill the memory of the program that reads it.
    static constexpr qint64 maxFileBytes = 1 << 20;
    static constexpr qint64 maxLineBytes = 4096;
    // Why the file at `path` is refused by those limits, naming it; empty when it is within them.
    static QString beyondLimits(const QString& path);
};

} // namespace corbel
