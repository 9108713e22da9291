#pragma once
// What a PDF says of its first page, read back with poppler-utils (pdfinfo, pdftotext, pdfimages,
// pdffonts, pdftoppm). Lengths in points from the top-left corner of the sheet as printed.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace corbel::test {

struct PdfWord {
    QString text;
    QRectF box;
};

struct PdfImage {
    int width = 0, height = 0; // pixels
    int xPpi = 0, yPpi = 0;    // pixels an inch as placed
};

struct PrintedPage {
    QString error; // empty when the file could be read
    int pages = 0;
    QSizeF sheet;
    QList<PdfWord> words;
    QList<PdfImage> images;
    QStringList fonts;
    QImage rendered;   // the first page at 72 dpi: one pixel a point
    QImage firstImage; // the first picture on the page, as the PDF holds it

    static PrintedPage read(const QString& path);
};

} // namespace corbel::test
