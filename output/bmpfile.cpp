#include "bmpfile.h"

#include <QImageWriter>
#include <QSaveFile>

namespace corbel::output {

std::optional<QString> writeBmp(const QImage& picture, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();

    // Qt's BMP writer keeps an indexed picture indexed; from 32-bit RGB it writes 24 bits a pixel.
    QImageWriter writer(&file, "bmp");
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32))) {
        file.cancelWriting();
        return writer.errorString();
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

} // namespace corbel::output
