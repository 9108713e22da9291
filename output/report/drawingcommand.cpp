/*
 * Saves a design as a DXF drawing. The command gives writeDesignFile a naming rule and a writer;
 * the writer turns the design's layout into geometry, then a drawing, then DXF text. Its empty
 * result means success, any other text is the reason it failed.
 */
#include "drawingcommand.h"

#include "output/drawing/corbeldrawing.h"
#include "output/drawing/dxfdrawing.h"
#include "reportcontent.h"

#include "design/designcode.h"

#include <QFileInfo>
#include <QSaveFile>

namespace corbel::output {

namespace {

const QString title = QStringLiteral("drawing");

} // namespace

QString drawingName(const QString& chosen)
{
    // Case is ignored: "c12.DXF" stays, while "c12.v2" becomes "c12.v2.dxf".
    if (QFileInfo(chosen).suffix().compare(QLatin1String("dxf"), Qt::CaseInsensitive) == 0) return chosen;
    return chosen + QStringLiteral(".dxf");
}

QString writeDrawing(const ReportRequest& request, const QString& path)
{
    DrawingStyle style;
    style.units = request.numbers.units;
    style.decimalSeparator = request.numbers.decimalSeparator;
    const std::string dxf =
        dxfDrawing(corbelDrawing(corbelGeometry(request.design->code->layout(*request.design)), style));
    // Writes to a temporary file until commit, so a failed write leaves an earlier drawing at the
    // path intact.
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
    writeDesignFile(request, {drawingFilter, &drawingName, &writeDrawing, QStringLiteral("The drawing"),
                              QStringLiteral("DXF files"), title});
}

} // namespace corbel::output
