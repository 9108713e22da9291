// printCommand and exportCommand as the program runs them: through the module of the outputs,
// loaded at the first press of print or calc. sheet (outputsmodule.h).

#include "outputsmodule.h"

#include "output/modules/moduleloader.h"

#include <QString>

namespace corbel::output {

namespace {

struct Outputs {
    CorbelPrintCommand print = nullptr;
    CorbelExportCommand exportSheet = nullptr;
    QString whyNot; // when the module cannot be used
};

Outputs load()
{
    const LoadedModule module = loadModule({outputsModuleName,
                                            "corbel_outputs_abi",
                                            outputsAbi(),
                                            {"corbel_print_command", "corbel_export_command"},
                                            "the program"});
    if (!module.whyNot.empty())
        return {nullptr, nullptr, QString::fromLocal8Bit(module.whyNot.data(), qsizetype(module.whyNot.size()))};
    return {reinterpret_cast<CorbelPrintCommand>(module.entries[0]),
            reinterpret_cast<CorbelExportCommand>(module.entries[1]), QString()};
}

const Outputs& outputs()
{
    static const Outputs loaded = load();
    return loaded;
}

} // namespace

void printCommand(const PrintRequest& request)
{
    if (const Outputs& o = outputs(); o.print) return o.print(request);
    request.dialogs->message(
        QStringLiteral("The print cannot run: %1. Install the program again.").arg(outputs().whyNot),
        QStringLiteral("print failed"), MessageIcon::Stop);
}

void exportCommand(const ExportRequest& request)
{
    if (const Outputs& o = outputs(); o.exportSheet) return o.exportSheet(request);
    request.dialogs->message(
        QStringLiteral("The calculation sheet cannot be made: %1. Install the program again.").arg(outputs().whyNot),
        QStringLiteral("calc. sheet"), MessageIcon::Stop);
}

} // namespace corbel::output
