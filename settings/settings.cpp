/*
 * Loads the installation's settings in stages, each ending the load with its own message on
 * failure: the file's presence, its size and line limits, the parse, the required keys, the banner
 * file and the form of the two passwords. The caller gets a filled Settings or nothing.
 * beyondLimits gives its finding as text, empty for acceptance, which load passes on unchanged.
 */
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace corbel {

namespace {

// Takes ASCII digits alone, where QChar::isDigit would also accept those of other scripts. Leading
// zeros count: "0000012" has seven digits.
bool allDigits(const QString& text, int count)
{
    if (text.size() != count) return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

} // namespace

QString Settings::beyondLimits(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) return {};
    if (!info.isFile()) return QStringLiteral("The settings file %1 is not a regular file.").arg(path);
    if (info.size() > maxFileBytes)
        return QStringLiteral(
                   "The settings file %1 holds %2 bytes, more than the %3 bytes (1 MB) a settings file may hold.")
            .arg(path)
            .arg(info.size())
            .arg(maxFileBytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {}; // told by the reader, as a file it cannot read
    // One byte past the limit is enough to show an excess, even when the size asked for above was
    // out of date, and it bounds the memory used.
    const QByteArray bytes = file.read(maxFileBytes + 1);
    if (bytes.size() > maxFileBytes)
        return QStringLiteral("The settings file %1 holds more than the %2 bytes (1 MB) a settings file may hold.")
            .arg(path)
            .arg(maxFileBytes);
    qsizetype start = 0;
    // Start may equal the size, which gives an empty last line: "ab\n" is measured as 2 bytes,
    // then 0, and start becomes 4, past the size of 3. A line of 4096 bytes passes, one of 4097
    // does not; a carriage return counts.
    for (int line = 1; start <= bytes.size(); ++line) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) end = bytes.size();
        if (end - start > maxLineBytes)
            return QStringLiteral("Line %1 of the settings file %2 is %3 bytes long, more than the %4 a line may be.")
                .arg(line)
                .arg(path)
                .arg(end - start)
                .arg(maxLineBytes);
        start = end + 1;
    }
    return {};
}

std::optional<Settings> Settings::load(const QString& path, QString& error, Use use)
{
    if (!QFileInfo(path).isFile()) {
        error = QStringLiteral("The settings file %1 is missing.").arg(path);
        return std::nullopt;
    }
    // Must come before QSettings is made, since that reads and parses the file itself.
    if (const QString refused = beyondLimits(path); !refused.isEmpty()) {
        error = refused;
        return std::nullopt;
    }
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) {
        error = QStringLiteral("The settings file %1 cannot be read.").arg(path);
        return std::nullopt;
    }

    QStringList missing;
    // Notes a missing or blank key and carries on, so that one message can list them all. An
    // unquoted comma makes QSettings read a list, whose toString() is empty, so such a value
    // counts as missing too.
    auto text = [&](const char* key) {
        const QVariant v = file.value(QLatin1String(key));
        if (!v.isValid() || v.toString().trimmed().isEmpty()) missing << QLatin1String(key);
        return v.toString();
    };
    Settings s;
    s.designerName = text("designer/name");
    s.designerContact = text("designer/contact");
    s.aboutContact[0] = text("designer/contact1");
    s.aboutContact[1] = text("designer/contact2");
    s.aboutContact[2] = text("designer/contact3");
    const QString banner = text("designer/banner");
    s.creditLine = text("print/creditLine");
    s.templatePassword = text("calcSheet/templatePassword");
    s.sheetPassword = text("calcSheet/sheetPassword");
    if (!missing.isEmpty()) {
        error = QStringLiteral("The settings file %1 lacks: %2.").arg(path, missing.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    // The banner is named relative to the settings file's folder, the program's data folder, where the
    // template lies too.
    s.bannerPath = QFileInfo(path).dir().filePath(banner);
    s.templatePath = QFileInfo(path).dir().filePath(QStringLiteral("short_cantilever"));
    // Only that it is there: the picture is read when the about window first shows it, and Qt's
    // image readers, which the start-up would otherwise look up for it, are found then.
    const QFileInfo bannerFile(s.bannerPath);
    // Use::CalcSheetTemplate skips this check of the picture, but the designer/banner key is still
    // required above.
    if (use == Use::Program && !(bannerFile.isFile() && bannerFile.isReadable())) {
        error = QStringLiteral("The about banner %1 named in %2 cannot be read.").arg(s.bannerPath, path);
        return std::nullopt;
    }
    if (!allDigits(s.templatePassword, 9)) {
        error = QStringLiteral("In %1, calcSheet/templatePassword must be nine decimal digits.").arg(path);
        return std::nullopt;
    }
    // The sheet password is a 32-bit signed whole number of seven digits.
    if (!allDigits(s.sheetPassword, 7)) {
        error = QStringLiteral("In %1, calcSheet/sheetPassword must be a seven-digit whole number.").arg(path);
        return std::nullopt;
    }
    return s;
}

} // namespace corbel
