// The program that killed_program_tests kills. It runs one calc. sheet export of the default
// design with a headless office, or starts an office from a worker thread of a program that has
// no Qt application at all (as corbel-batch would), and tells its parent on standard output when
// it reaches the point named on its command line:
//
//   killed-program export CHOSEN dialog     the save dialog is up, answering CHOSEN
//   killed-program export CHOSEN cell REF   cell REF is about to be written
//   killed-program export CHOSEN last-cell  the last cell is about to be written
//   killed-program export CHOSEN shown      the filled sheet is shown
//   killed-program plain                    an office is started and has the template open
//
// At the point it writes "at POINT" and waits for a line on standard input ("go") before it goes
// on; a parent that is gone (end-of-file) ends it. Its parent kills it, with SIGKILL, at or after
// the point. A failed export writes "told MESSAGE" instead.

#include "exporttesting.h"
#include "testdialogs.h"

#include "design/designcommand.h"
#include "output/calcsheet/calcsheetcells.h"
#include "output/calcsheet/calcsheetcommand.h"
#include "output/office/office.h"
#include "output/office/officeerror.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

using namespace corbel;

void reached(const QString& point)
{
    std::printf("at %s\n", qPrintable(point));
    std::fflush(stdout);
    char line[64];
    if (!std::fgets(line, sizeof line, stdin)) std::exit(3);
}

int exportUntil(int argc, char** argv)
{
    if (argc < 4) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString chosen = QString::fromLocal8Bit(argv[2]);
    const QString point = QString::fromLocal8Bit(argv[3]);
    const QString cell = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();

    const DesignRecord design = designCommand(defaultTexts(defaultCode()), DesignSettings{});
    test::TestDialogs dialogs;
    QString lastChosenName;
    output::ExportRequest request = test::headlessExportRequest(design, dialogs, lastChosenName);
    dialogs.standingSave = chosen;
    if (point == QLatin1String("dialog")) dialogs.whileSaveAsked = [&] { reached(point); };
    const QString lastCell = output::calcSheetCells(*design.code->sheet, design, QString()).back().reference;
    request.beforeCell = [&](const QString& reference) {
        if ((point == QLatin1String("cell") && reference == cell) ||
            (point == QLatin1String("last-cell") && reference == lastCell))
            reached(point + QLatin1Char(' ') + reference);
    };

    output::exportCommand(request);

    if (!dialogs.messages.empty()) {
        std::printf("told %s\n", qPrintable(dialogs.messages.front().text.simplified()));
        return 1;
    }
    reached(QStringLiteral("shown"));
    return 0;
}

int plainOffice()
{
    int status = 0;
    std::thread worker([&status] {
        try {
            office::StartOptions options;
            options.headless = true;
            auto office = std::make_unique<office::Office>(options);
            office::Document document =
                office->open(QStringLiteral(CORBEL_TEMPLATE_PATH), test::installedSettings().templatePassword);
            reached(QStringLiteral("office"));
        } catch (const office::OfficeError& e) {
            std::printf("told %s\n", e.what());
            status = 1;
        }
    });
    worker.join();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "export") == 0) return exportUntil(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "plain") == 0) return plainOffice();
    std::fprintf(stderr, "usage: killed-program export CHOSEN dialog|cell REF|last-cell|shown, or plain\n");
    return 2;
}
