/*
 * Runs the poppler command-line tools one after another on a PDF and gathers what their text and
 * PNG output says into one PrintedPage. Each tool goes through the same helper, which hands back
 * its standard output or fills in an error text. The reader checks that text after each run and
 * stops at the first failure, so the later fields keep their defaults. Text output is picked apart
 * with regular expressions or as table rows, while the pictures pass through a temporary folder.
 */
#include "printedpage.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace corbel::test {

namespace {

// Sets `error` only on failure and never clears it, so the caller must pass one that is empty for
// its check afterwards to mean anything.
QString output(const QString& program, const QStringList& arguments, QString& error)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started also ends up here, as the wait then returns false; so does
    // one still running after 30 seconds.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = program + QStringLiteral(" failed: ") + process.errorString() + QLatin1Char(' ') +
                QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The rows of a poppler table, below its two heading lines, split at runs of spaces.
QList<QStringList> tableRows(const QString& text)
{
    QList<QStringList> rows;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Blank lines are already dropped, so indexes 0 and 1 are the column names and the dashes
    // under them.
    for (qsizetype i = 2; i < lines.size(); ++i)
        rows << lines[i].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return rows;
}

} // namespace

PrintedPage PrintedPage::read(const QString& path)
{
    PrintedPage page;
    // An alias into the result: every early return below carries the message along with it.
    QString& error = page.error;

    const QString info = output(QStringLiteral("pdfinfo"), {path}, error);
    if (!error.isEmpty()) return page;
    page.pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    page.sheet = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());

    const QString boxes =
        output(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}, error);
    if (!error.isEmpty()) return page;
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto m = it.next();
        page.words << PdfWord{m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                                    QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))};
    }

    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const QString images = output(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}, error);
    if (!error.isEmpty()) return page;
    // Counting from 0, width and height are columns 3 and 4, x-ppi and y-ppi 12 and 13; the type
    // check passes over masks.
    for (const QStringList& row : tableRows(images))
        if (row.size() >= 14 && row[2] == QLatin1String("image"))
            page.images << PdfImage{row[3].toInt(), row[4].toInt(), row[12].toInt(), row[13].toInt()};

    const QString fonts = output(QStringLiteral("pdffonts"), {path}, error);
    if (!error.isEmpty()) return page;
    for (const QStringList& row : tableRows(fonts))
        if (!row.isEmpty()) page.fonts << row[0];

    // Deleted with its files on return, by when both pictures have been loaded into memory.
    QTemporaryDir dir;
    output(QStringLiteral("pdftoppm"),
           {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
            QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"), path,
            dir.filePath(QStringLiteral("page"))},
           error);
    if (!error.isEmpty()) return page;
    page.rendered = QImage(dir.filePath(QStringLiteral("page.png")));

    // Without a picture pdfimages would write no file to load, so firstImage stays null with no
    // error.
    if (page.images.isEmpty()) return page;
    output(QStringLiteral("pdfimages"),
           {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
            QStringLiteral("1"), path, dir.filePath(QStringLiteral("image"))},
           error);
    if (!error.isEmpty()) return page;
    page.firstImage = QImage(dir.filePath(QStringLiteral("image-000.png")));
    return page;
}

} // namespace corbel::test
