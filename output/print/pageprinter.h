#pragma once
// The printer, a few calls wide: the first printer of the system's list, one page set in twips,
// a line of text and a stretched picture placed in twips from the top-left corner of the
// printable area, and the document ended. Behind it: Qt PrintSupport, on Linux a CUPS queue.

#include <QImage>
#include <QPointF>
#include <QPrinter>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
class QPrinterInfo;

namespace corbel::output {

struct TextStyle {
    qreal pointSize = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class PagePrinter {
public:
    // The first printer of the system's list (index 0), default printer or not; nothing when the
    // list is empty.
    static std::unique_ptr<PagePrinter> first();

    // Whether the print service answers at all: an empty list from a service that is not running
    // does not mean that no printer is installed.
    static bool serviceAnswers();

    QString name() const;

    // Sets the page size; a page wider than high is the printer's landscape. False when the
    // printer refuses it.
    bool setPage(double widthTwips, double heightTwips);

    // The printable area of that page, in twips.
    QSizeF printableTwips() const;

    // The first thing drawn begins the document. False when it cannot be begun.
    bool printLine(QPointF topLeftTwips, const QString& text, const TextStyle& style);
    bool drawPicture(const QRectF& boxTwips, const QImage& picture);

    // Sends the page to the printer. Nothing when the printer took it, else why not.
    std::optional<QString> endDocument();

    // After the page was taken: nothing while the printer prints, else it is paused (its queue
    // stopped) and the page waits in its queue; then the reason given for the pause, if any.
    std::optional<QString> pausedBecause() const;

    explicit PagePrinter(const QPrinterInfo& info);
    ~PagePrinter();
    PagePrinter(const PagePrinter&) = delete;
    PagePrinter& operator=(const PagePrinter&) = delete;

private:
    bool beginDocument();
    QPointF toDevice(QPointF twips) const;

    QPrinter printer_;
    std::unique_ptr<QPainter> painter_;
};

} // namespace corbel::output
