#include "pageprinter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinterInfo>

#include <cups/cups.h>

namespace corbel::output {

namespace {

constexpr double twipsPerPoint = 20;
constexpr double twipsPerInch = 1440;

} // namespace

std::unique_ptr<PagePrinter> PagePrinter::first()
{
    // By name: the list of QPrinterInfo would load every printer's driver to pick the first.
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (printers.isEmpty()) return nullptr;
    return std::make_unique<PagePrinter>(QPrinterInfo::printerInfo(printers.first()));
}

bool PagePrinter::serviceAnswers()
{
    // The server Qt asks: CUPS_SERVER, client.conf, or the local socket.
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!http) return false;
    httpClose(http);
    return true;
}

// HighResolution: the printer's own resolution, so that twips land where they are meant to.
PagePrinter::PagePrinter(const QPrinterInfo& info) : printer_(info, QPrinter::HighResolution) {}

PagePrinter::~PagePrinter() = default;

QString PagePrinter::name() const { return printer_.printerName(); }

bool PagePrinter::setPage(double widthTwips, double heightTwips)
{
    // Qt names a page by its upright size and turns it with the orientation. 11904 x 16838 twips
    // is within Qt's tolerance of A4, so the queue is asked for its own A4 paper.
    const bool landscape = widthTwips > heightTwips;
    const QSizeF upright = landscape ? QSizeF(heightTwips, widthTwips) : QSizeF(widthTwips, heightTwips);
    return printer_.setPageSize(QPageSize(upright / twipsPerPoint, QPageSize::Point)) &&
           printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QSizeF PagePrinter::printableTwips() const
{
    return printer_.pageLayout().paintRect(QPageLayout::Point).size() * twipsPerPoint;
}

bool PagePrinter::beginDocument()
{
    if (painter_) return true;
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&printer_)) return false;
    // The window's picture is text and thin lines: keep it sharp rather than JPEG-compressed.
    painter->setRenderHint(QPainter::LosslessImageRendering);
    painter_ = std::move(painter);
    return true;
}

// The painter's origin is the top-left corner of the printable area, in device pixels. Fonts are
// sized in points against the device, so twips are converted here rather than by a transform.
QPointF PagePrinter::toDevice(QPointF twips) const { return twips * (printer_.resolution() / twipsPerInch); }

bool PagePrinter::printLine(QPointF topLeftTwips, const QString& text, const TextStyle& style)
{
    if (!beginDocument()) return false;
    QFont font = painter_->font(); // the face the printer starts with
    font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    painter_->setFont(font);
    const QPointF topLeft = toDevice(topLeftTwips);
    painter_->drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(font, &printer_).ascent()), text);
    return true;
}

bool PagePrinter::drawPicture(const QRectF& boxTwips, const QImage& picture)
{
    if (!beginDocument()) return false;
    painter_->drawImage(QRectF(toDevice(boxTwips.topLeft()), toDevice(boxTwips.bottomRight())), picture);
    return true;
}

std::optional<QString> PagePrinter::endDocument()
{
    if (!painter_) return QStringLiteral("nothing was drawn on the page");
    const bool ended = painter_->end();
    painter_.reset();
    if (!ended) return QStringLiteral("the page could not be finished");
    // Qt hands the page to CUPS in end() and drops the answer; libcups keeps the last answer of
    // this thread, and that submission was the last request made on it.
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) return std::nullopt;
    // A service that cannot be reached leaves only the socket's error ("No such file or
    // directory"), which tells the user nothing.
    if (!serviceAnswers()) return QStringLiteral("the print service does not answer");
    return QString::fromUtf8(cupsLastErrorString());
}

std::optional<QString> PagePrinter::pausedBecause() const
{
    // CUPS names a printer's instances "queue/instance"; the state is the queue's.
    const QByteArray queue = name().section(QLatin1Char('/'), 0, 0).toUtf8();
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-state", "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response) return std::nullopt; // the page was taken; a state that cannot be read is no news

    std::optional<QString> paused;
    if (ippGetInteger(ippFindAttribute(response, "printer-state", IPP_TAG_ENUM), 0) == IPP_PSTATE_STOPPED) {
        const char* message =
            ippGetString(ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT), 0, nullptr);
        paused = QString::fromUtf8(message ? message : "").trimmed();
        // The scheduler's own word when no reason was given adds nothing to "paused".
        if (paused->compare(QLatin1String("Paused"), Qt::CaseInsensitive) == 0) paused->clear();
    }
    ippDelete(response);
    return paused;
}

} // namespace corbel::output
