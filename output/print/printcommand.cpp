#include "printcommand.h"

#include "bmpfile.h"
#include "clipboardpicture.h"
#include "pageprinter.h"
#include "picturesize.h"
#include "windowsnapshot.h"

#include <QFileInfo>
#include <QWidget>

namespace corbel::output {

namespace {

// The page, in twips: A4 in landscape as the printer is asked for it (11904, not 11906).
constexpr double pageWidth = 16838;
constexpr double pageHeight = 11904;

constexpr float creditLeft = 800;
constexpr float creditAboveBottom = 400; // from the bottom of the printable area
constexpr float pictureTop = 800;
constexpr TextStyle creditStyle{12, true, true, true};

const QString printAborted = QStringLiteral("print aborted");
const QString printFailed = QStringLiteral("print failed");
const QString bmpNotSaved = QStringLiteral("BMP not saved");

void refuse(Dialogs& dialogs, const QString& text) { dialogs.message(text, printAborted, MessageIcon::Information); }
void fail(Dialogs& dialogs, const QString& text, const QString& title)
{
    dialogs.message(text, title, MessageIcon::Stop);
}

// A reason from the system as the end of a sentence.
QString sentence(const QString& reason)
{
    return reason.endsWith(QLatin1Char('.')) ? reason : reason + QLatin1Char('.');
}

// The first printer of the system's list, with the page set; nothing, after telling the user
// why, when there is none or it refuses the page.
std::unique_ptr<PagePrinter> printerWithPage(Dialogs& dialogs)
{
    std::unique_ptr<PagePrinter> printer = PagePrinter::first();
    if (!printer) {
        refuse(dialogs, PagePrinter::serviceAnswers()
                            ? QStringLiteral("No printer is installed. Add a printer to the system, then print again.")
                            : QStringLiteral("The print service does not answer, so no printer can be reached. "
                                             "Start the print service (CUPS), then print again."));
        return nullptr;
    }
    if (!printer->setPage(pageWidth, pageHeight)) {
        refuse(dialogs,
               QStringLiteral("The printer \"%1\" does not take an A4 page in landscape.").arg(printer->name()));
        return nullptr;
    }
    return printer;
}

// The window's picture, taken with the focus on DESIGN, and put on the clipboard in place of
// what it held.
std::optional<WindowSnapshot> pictureOnClipboard(const PrintRequest& request)
{
    Dialogs& dialogs = *request.dialogs;
    request.designButton->setFocus(Qt::OtherFocusReason);
    clipboard::clear();
    std::optional<WindowSnapshot> snapshot = snapshotWindow(request.window);
    if (!snapshot) {
        fail(dialogs, QStringLiteral("The picture of the window could not be taken. Nothing was printed."),
             printFailed);
        return std::nullopt;
    }
    if (!clipboard::put(snapshot->picture)) {
        fail(dialogs, QStringLiteral("The window's picture could not be put on the clipboard. Nothing was printed."),
             printFailed);
        return std::nullopt;
    }
    return snapshot;
}

// The page: the credit line near the bottom, the clipboard's picture centred at the top, sized by
// the printing rule; then sent. A paused printer keeps it in its queue, which the user is told.
bool printPage(PagePrinter& printer, const WindowSnapshot& snapshot, const PrintRequest& request)
{
    Dialogs& dialogs = *request.dialogs;
    // A page once begun can only be sent, not taken back: everything that can fail before it is
    // ended (the size, the clipboard's picture) is settled before the credit line begins it.
    const QSizeF printable = printer.printableTwips();
    const float P = static_cast<float>(printable.width());
    const std::optional<PictureBox> box = pictureBox(P, static_cast<float>(snapshot.outerSizeTwips.width()),
                                                     static_cast<float>(snapshot.outerSizeTwips.height()));
    if (!box) {
        fail(dialogs, QStringLiteral("The window's picture is too large to be sized on the page. Nothing was printed."),
             printFailed);
        return false;
    }
    const QImage picture = clipboard::picture();
    if (picture.isNull()) {
        fail(dialogs, QStringLiteral("The clipboard no longer holds the window's picture. Nothing was printed."),
             printFailed);
        return false;
    }

    const float creditTop = static_cast<float>(printable.height()) - creditAboveBottom;
    if (!printer.printLine(QPointF(creditLeft, creditTop), request.creditLine, creditStyle) ||
        !printer.drawPicture(QRectF(box->left, pictureTop, box->width, box->height), picture)) {
        fail(dialogs,
             QStringLiteral("The printer \"%1\" could not begin a page. Nothing was printed.").arg(printer.name()),
             printFailed);
        return false;
    }
    if (const std::optional<QString> refused = printer.endDocument()) {
        fail(dialogs,
             QStringLiteral("The page could not be sent to the printer \"%1\": %2 Nothing was printed.")
                 .arg(printer.name(), sentence(*refused)),
             printFailed);
        return false;
    }
    // A paused queue takes the page and keeps it: not a failure, but not a printed page yet.
    if (const std::optional<QString> why = printer.pausedBecause()) {
        const QString paused = why->isEmpty()
                                   ? QStringLiteral("The printer \"%1\" is paused.").arg(printer.name())
                                   : QStringLiteral("The printer \"%1\" is paused (%2).").arg(printer.name(), *why);
        dialogs.message(paused + QStringLiteral(" The page waits in its queue and prints once the printer is resumed."),
                        QStringLiteral("printer paused"), MessageIcon::Information);
    }
    return true;
}

// The clipboard's picture saved as a BMP under the name the user types, and opened; where no
// program opens it, the user is told where it is.
void saveAndOpenBmp(Dialogs& dialogs)
{
    dialogs.message(QStringLiteral(" The form was saved in BMP format "), QStringLiteral("BMP format"),
                    MessageIcon::Information);
    const std::optional<QString> name =
        dialogs.input(QStringLiteral("enter a name for the BMP picture"), QStringLiteral("Name"));
    if (!name) return; // cancelled: the user wants no file

    // Whatever the clipboard holds now is what is saved, as it would be pasted.
    const QImage toSave = clipboard::picture();
    const QString path = *name + QStringLiteral(".BMP");
    // The user typed a name, not a folder: messages say where the file was to go.
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    if (toSave.isNull()) {
        fail(dialogs, QStringLiteral("The clipboard no longer holds a picture, so \"%1\" was not saved.").arg(fullPath),
             bmpNotSaved);
        return;
    }
    if (const std::optional<QString> error = writeBmp(toSave, path)) {
        fail(dialogs,
             QStringLiteral("The picture could not be saved as \"%1\": %2 Nothing was written.")
                 .arg(fullPath, sentence(*error)),
             bmpNotSaved);
        return;
    }
    if (!dialogs.openWithDefaultApplication(fullPath))
        dialogs.message(QStringLiteral("The picture was saved as \"%1\". No program to show BMP pictures is installed, "
                                       "so it was not opened.")
                            .arg(fullPath),
                        QStringLiteral("BMP not opened"), MessageIcon::Information);
}

} // namespace

void printCommand(const PrintRequest& request)
{
    const std::unique_ptr<PagePrinter> printer = printerWithPage(*request.dialogs);
    if (!printer) return;
    if (!request.design->designed) {
        refuse(*request.dialogs, QStringLiteral("  design first then print  "));
        return;
    }
    const std::optional<WindowSnapshot> snapshot = pictureOnClipboard(request);
    if (!snapshot || !printPage(*printer, *snapshot, request)) return;
    saveAndOpenBmp(*request.dialogs);
}

} // namespace corbel::output
