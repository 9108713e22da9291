#pragma once
// What the office layer's sources share of UNO: Qt text to UNO text and back, file URLs.

#include <rtl/ustring.hxx>

#include <QFileInfo>
#include <QString>
#include <QUrl>

namespace corbel::office {

inline rtl::OUString toUno(const QString& text)
{
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(text.utf16()), static_cast<sal_Int32>(text.size()));
}

inline QString fromUno(const rtl::OUString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getStr()), text.getLength());
}

inline rtl::OUString fileUrl(const QString& path)
{
    return toUno(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded));
}

} // namespace corbel::office
