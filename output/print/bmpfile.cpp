#include "bmpfile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

namespace corbel::output {

std::optional<QString> writeBmp(const QImage& picture, const QString& path)
{
    // Encoded in memory first, so that the disk is written by plain writes whose failures carry
    // the system's reason: Qt's BMP writer reports a full disk as "Unknown error".
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    // Qt's BMP writer keeps an indexed picture indexed; from 32-bit RGB it writes 24 bits a pixel.
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32))) return writer.errorString();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    // A disk that fills up first takes part of a write without a reason; the next write gives it.
    for (qint64 written = 0; written < bmp.size();) {
        const qint64 n = file.write(bmp.constData() + written, bmp.size() - written);
        if (n <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return why;
        }
        written += n;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

} // namespace corbel::output
