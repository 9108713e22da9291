#pragma once
// The user's own preferences, apart from the settings supplied with the installation (settings.h),
// which an upgrade puts back: a file of lines "name = value" in the user's configuration folder;
// lines that begin with # or ; are comments, and a [section] line is passed over. Two names:
//
//   units = si                 the window reads and writes kN, mm and N/mm2 (Ctrl+I writes the
//                              line); "t-cm", or no such line, t, cm and kg/cm2
//   decimal-separator = .      the window and the report write "." (or ",") whatever the locale;
//                              "locale", or no such line, writes the locale's own (an Arabic
//                              locale's "٫", a German one's ",")
//
// A file that is not there is no preference at all; a line the program does not understand is
// told, and the rest still taken.

#include <QString>

#include <optional>

namespace corbel {

class Preferences {
public:
    // $XDG_CONFIG_HOME/corbel-design/preferences.conf (~/.config/... when it is not set).
    static QString defaultPath();

    explicit Preferences(QString path) : path_(std::move(path)) {}

    // The window reads and writes in SI units (kN, mm, N/mm2) instead of t, cm and kg/cm2.
    bool siUnits() const;
    // Written at once, the file's other lines kept; false, with nothing remembered, when the file
    // cannot be written.
    bool setSiUnits(bool on);

    // '.' or ','; empty for the locale's. What of the file could not be read is said in `error`
    // ("FILE:LINE: why", a line each; empty when all was).
    std::optional<char> decimalSeparator(QString* error = nullptr) const;

    const QString& path() const { return path_; }

private:
    QString path_;
};

} // namespace corbel
