#pragma once
// What the user chooses in the window and the program remembers between runs: in the user's own
// settings file, never the installed one (settings.h), which an upgrade puts back.

#include <QString>

namespace corbel {

class Preferences {
public:
    // $XDG_CONFIG_HOME/corbel-design/preferences.conf (~/.config/... when it is not set).
    static QString defaultPath();

    explicit Preferences(QString path) : path_(std::move(path)) {}

    // The window reads and writes in SI units (kN, mm, N/mm2) instead of t, cm and kg/cm2.
    bool siUnits() const;
    // Written at once; false, with nothing remembered, when the file cannot be written.
    bool setSiUnits(bool on);

    const QString& path() const { return path_; }

private:
    QString path_;
};

} // namespace corbel
