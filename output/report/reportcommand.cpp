#include "reportcommand.h"

#include "reportcontent.h"
#include "reportpage.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

namespace corbel::output {

namespace {

const QString title = QStringLiteral("design report");

} // namespace

QString reportName(const QString& chosen)
{
    if (QFileInfo(chosen).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) return chosen;
    return chosen + QStringLiteral(".pdf");
}

QString writeReport(const ReportRequest& request, const QString& path)
{
    ReportRequestData data{request.fields, *request.state,  request.project,
                           request.date,   request.numbers, request.fieldName};
    const DesignReport report = designReport(data);
    const CorbelGeometry geometry = corbelGeometry(inputsAsRead(request.fields, request.numbers), *request.state);
    DrawingStyle style;
    style.units = request.numbers.units;
    style.decimalSeparator = request.numbers.decimalSeparator;

    // A temporary file beside the name, renamed over it once the page is complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setTitle(request.project.mark.isEmpty()
                            ? QStringLiteral("Corbel design report")
                            : QStringLiteral("Corbel design report, %1").arg(request.project.mark));
        writer.setCreator(QStringLiteral("Corbel Design"));
        if (!paintReport(writer, report, geometry, style)) {
            file.cancelWriting();
            return QStringLiteral("the page cannot be drawn");
        }
    }
    if (!file.commit()) return file.errorString();
    return {};
}

void reportCommand(const ReportRequest& request)
{
    Dialogs& dialogs = *request.dialogs;
    if (!request.state->designed) {
        dialogs.message(QStringLiteral("  design first then print  "), QStringLiteral("print aborted"),
                        MessageIcon::Information);
        return;
    }
    const std::optional<SaveChoice> chosen = dialogs.saveFileName(QLatin1String(reportFilter), request.startName);
    if (!chosen || chosen->path.isEmpty()) return;
    const QString path = QFileInfo(reportName(chosen->path)).absoluteFilePath();
    if (const QString error = writeReport(request, path); !error.isEmpty()) {
        dialogs.message(
            QStringLiteral("The design report cannot be written as \"%1\": %2. The file on disk is as it was.")
                .arg(path, error),
            title, MessageIcon::Stop);
        return;
    }
    if (request.chosenName) *request.chosenName = path;
    if (!dialogs.openWithDefaultApplication(path))
        dialogs.message(
            QStringLiteral("The design report was saved as \"%1\". No program to show PDF files is installed, "
                           "so it was not opened.")
                .arg(path),
            title, MessageIcon::Information);
}

} // namespace corbel::output
