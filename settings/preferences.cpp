#include "preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace corbel {

namespace {

const QString unitsName = QStringLiteral("units");
const QString separatorName = QStringLiteral("decimal-separator");

// The preferences file is small: anything larger is not one, and is not read.
constexpr qint64 mostBytes = 64 * 1024;

// The file's lines as they stand; none when there is no file (or it cannot be read: `error`).
QStringList linesOf(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.exists()) return {};
    if (file.size() > mostBytes) {
        if (error) *error = path + QStringLiteral(": larger than %1 bytes; not read").arg(mostBytes);
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = path + QStringLiteral(": ") + file.errorString();
        return {};
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast(); // the last line's end
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    return lines;
}

// The name and value of a "name = value" line; empty for a comment, a blank line or a section.
struct Entry {
    QString name, value;
    bool setting = false; // the line is name = value
};

Entry entryOf(const QString& raw)
{
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';') ||
        (line.startsWith(u'[') && line.endsWith(u']')))
        return {};
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) return {line, {}, false};
    return {line.left(equals).trimmed(), line.mid(equals + 1).trimmed(), true};
}

// The value of the last line that sets `name`, if any.
std::optional<QString> valueOf(const QStringList& lines, const QString& name)
{
    std::optional<QString> value;
    for (const QString& line : lines)
        if (const Entry e = entryOf(line); e.setting && e.name == name) value = e.value;
    return value;
}

} // namespace

QString Preferences::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("corbel-design/preferences.conf"));
}

bool Preferences::siUnits() const { return valueOf(linesOf(path_, nullptr), unitsName) == QStringLiteral("si"); }

bool Preferences::setSiUnits(bool on)
{
    QString error;
    QStringList lines = linesOf(path_, &error);
    if (!error.isEmpty()) return false; // a file it cannot read is not written over
    const QString line = unitsName + QStringLiteral(" = ") + (on ? QStringLiteral("si") : QStringLiteral("t-cm"));
    bool replaced = false;
    for (QString& l : lines)
        if (const Entry e = entryOf(l); e.setting && e.name == unitsName) {
            l = line;
            replaced = true;
        }
    if (!replaced) lines << line;
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return false;
    // Stored whole beside the name and renamed over it: a run cut short leaves the earlier file.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write((lines.join(u'\n') + u'\n').toUtf8());
    return file.commit();
}

std::optional<char> Preferences::decimalSeparator(QString* error) const
{
    QString told;
    const QStringList lines = linesOf(path_, &told);
    const auto tell = [&](qsizetype number, const QString& what) {
        if (!told.isEmpty()) told += u'\n';
        told += path_ + u':' + QString::number(number + 1) + QStringLiteral(": ") + what;
    };
    std::optional<char> separator;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Entry e = entryOf(lines[i]);
        if (e.name.isEmpty()) continue;
        if (!e.setting || (e.name != separatorName && e.name != unitsName)) {
            tell(i, QStringLiteral("\"%1\" is no preference (decimal-separator = ., , or locale; units = si or t-cm)")
                        .arg(lines[i].trimmed()));
        } else if (e.name == unitsName) {
            if (e.value != QLatin1String("si") && e.value != QLatin1String("t-cm"))
                tell(i, QStringLiteral("units is \"si\" or \"t-cm\", not \"%1\"").arg(e.value));
        } else if (e.value == QLatin1String(".") || e.value == QLatin1String(",")) {
            separator = e.value.at(0).toLatin1();
        } else if (e.value == QLatin1String("locale")) {
            separator.reset();
        } else {
            tell(i, QStringLiteral("decimal-separator is \".\", \",\" or \"locale\", not \"%1\"").arg(e.value));
        }
    }
    if (error) *error = told;
    return separator;
}

} // namespace corbel
