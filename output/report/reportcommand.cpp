/*
 * Takes a finished design from the user's request to a file on disk. writeDesignFile runs the
 * dialogs and the order of steps for any kind of design file, and calls the kind's own functions
 * to complete the name and write the content; reportCommand supplies those for the PDF report.
 */
#include "reportcommand.h"

#include "reportcontent.h"
#include "reportpage.h"

#include "design/designcode.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

namespace corbel::output {

namespace {

const QString title = QStringLiteral("design report");

} // namespace

QString reportName(const QString& chosen)
{
    // Only the last extension counts, in any case: "C1.PDF" stays as it is, while "C1.v2" becomes
    // "C1.v2.pdf".
    if (QFileInfo(chosen).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) return chosen;
    return chosen + QStringLiteral(".pdf");
}

QString writeReport(const ReportRequest& request, const QString& path)
{
    const ReportRequestData data{request.design, request.fields,  request.project,
                                 request.date,   request.numbers, request.fieldName};
    const DesignReport report = designReport(data);
    const CorbelGeometry geometry = corbelGeometry(request.design->code->layout(*request.design));
    DrawingStyle style;
    style.units = request.numbers.units;
    style.decimalSeparator = request.numbers.decimalSeparator;

    // A temporary file beside the name, renamed over it once the page is complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    {
        // The writer lives only in this block, so it has let go of the file before commit renames
        // it.
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setTitle(
            request.project.mark.isEmpty()
                ? QStringLiteral("Corbel design report")
                : QStringLiteral("Corbel design report, %1").arg(withVisibleControls(request.project.mark)));
        writer.setCreator(QStringLiteral("Corbel Design"));
        if (!paintReport(writer, report, geometry, style)) {
            // Drops the temporary file, so the chosen name keeps its earlier content.
            file.cancelWriting();
            return QStringLiteral("the page cannot be drawn");
        }
    }
    if (!file.commit()) return file.errorString();
    return {};
}

void writeDesignFile(const ReportRequest& request, const DesignFileKind& kind)
{
    Dialogs& dialogs = *request.dialogs;
    // Checked before any dialog opens, because the writers read the design without asking again.
    if (!request.design->designed) {
        dialogs.message(QStringLiteral("  design first then print  "), QStringLiteral("print aborted"),
                        MessageIcon::Information);
        return;
    }
    const std::optional<SaveChoice> chosen = dialogs.saveFileName(QLatin1String(kind.filter), request.startName);
    // A cancelled dialog ends the command without a message.
    if (!chosen || chosen->path.isEmpty()) return;
    const QString path = QFileInfo(kind.nameFor(chosen->path)).absoluteFilePath();
    if (const QString error = kind.write(request, path); !error.isEmpty()) {
        dialogs.message(QStringLiteral("%1 cannot be written as \"%2\": %3. The file on disk is as it was.")
                            .arg(kind.what, path, error),
                        kind.title, MessageIcon::Stop);
        return;
    }
    // Remembered only once the file is written, so a failed attempt leaves the earlier name in
    // place. A missing viewer does not undo it.
    if (request.chosenName) *request.chosenName = path;
    if (!dialogs.openWithDefaultApplication(path))
        dialogs.message(QStringLiteral("%1 was saved as \"%2\". No program to show %3 is installed, so it was not "
                                       "opened.")
                            .arg(kind.what, path, kind.shownBy),
                        kind.title, MessageIcon::Information);
}

void reportCommand(const ReportRequest& request)
{
    writeDesignFile(request, {reportFilter, &reportName, &writeReport, QStringLiteral("The design report"),
                              QStringLiteral("PDF files"), title});
}

} // namespace corbel::output
