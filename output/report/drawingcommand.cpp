#include "drawingcommand.h"

#include "output/drawing/corbeldrawing.h"
#include "output/drawing/dxfdrawing.h"
#include "reportcontent.h"

#include <QFileInfo>
#include <QSaveFile>

namespace corbel::output {

namespace {

const QString title = QStringLiteral("drawing");

} // namespace

QString drawingName(const QString& chosen)
{
    if (QFileInfo(chosen).suffix().compare(QLatin1String("dxf"), Qt::CaseInsensitive) == 0) return chosen;
    return chosen + QStringLiteral(".dxf");
}

QString writeDrawing(const ReportRequest& request, const QString& path)
{
    DrawingStyle style;
    style.units = request.numbers.units;
    style.decimalSeparator = request.numbers.decimalSeparator;
    const std::string dxf =
        dxfDrawing(corbelDrawing(corbelGeometry(inputsAsRead(request.fields, request.numbers), *request.state), style));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(dxf.data(), static_cast<qint64>(dxf.size())) != static_cast<qint64>(dxf.size())) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

void drawingCommand(const ReportRequest& request)
{
    Dialogs& dialogs = *request.dialogs;
    if (!request.state->designed) {
        dialogs.message(QStringLiteral("  design first then print  "), QStringLiteral("print aborted"),
                        MessageIcon::Information);
        return;
    }
    const std::optional<SaveChoice> chosen = dialogs.saveFileName(QLatin1String(drawingFilter), request.startName);
    if (!chosen || chosen->path.isEmpty()) return;
    const QString path = QFileInfo(drawingName(chosen->path)).absoluteFilePath();
    if (const QString error = writeDrawing(request, path); !error.isEmpty()) {
        dialogs.message(QStringLiteral("The drawing cannot be written as \"%1\": %2. The file on disk is as it was.")
                            .arg(path, error),
                        title, MessageIcon::Stop);
        return;
    }
    if (request.chosenName) *request.chosenName = path;
    if (!dialogs.openWithDefaultApplication(path))
        dialogs.message(QStringLiteral("The drawing was saved as \"%1\". No program to show DXF files is installed, "
                                       "so it was not opened.")
                            .arg(path),
                        title, MessageIcon::Information);
}

} // namespace corbel::output
