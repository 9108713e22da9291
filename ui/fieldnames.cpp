#include "fieldnames.h"

#include "form1layout.h"

namespace corbel::ui {

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

QString fieldName(Input input)
{
    // The two fields of branches share their caption; each is named for its stirrups.
    if (input == Input::brV) return QStringLiteral("branches of the vertical stirrups");
    if (input == Input::brH) return QStringLiteral("branches of the horizontal stirrups");

    const InputField& field = inputField(input);
    QString name;
    for (const form1::Field& row : form1::fields)
        if (row.textNumber == field.textNumber) name = QString::fromLatin1(row.caption).trimmed();
    if (name.endsWith(QLatin1Char('.'))) name.chop(1);
    // The stresses share the unit of their frame's heading; their captions carry none.
    if (!name.contains(QLatin1Char('(')) && !field.unit.empty()) name += QStringLiteral(" (") + fromView(field.unit) + u')';
    return name;
}

} // namespace corbel::ui
