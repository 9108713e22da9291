// printCommand and exportCommand as the program runs them: through the module of the outputs,
// loaded at the first press of print or calc. sheet (outputsmodule.h).

#include "outputsmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

// Where the install rules put the module, relative to where they put the program (cmake/install.cmake).
#ifndef CORBEL_OUTPUTS_FROM_PROGRAM
#define CORBEL_OUTPUTS_FROM_PROGRAM "../lib/corbel-design"
#endif

namespace corbel::output {

namespace {

struct Outputs {
    CorbelPrintCommand print = nullptr;
    CorbelExportCommand exportSheet = nullptr;
    QString whyNot; // when the module cannot be used
};

// Installed, or in a build (build/lib/corbel-design beside build/bin), relative to the program.
QString modulePath()
{
    const QDir program(QCoreApplication::applicationDirPath());
    QString path;
    for (const char* folder : {CORBEL_OUTPUTS_FROM_PROGRAM, "../lib/corbel-design"}) {
        path = QDir::cleanPath(program.filePath(QLatin1String(folder) + u'/' + QLatin1String(outputsModuleName)));
        if (QFileInfo::exists(path)) break;
    }
    return path;
}

Outputs load()
{
    const QString path = modulePath();
    if (!QFileInfo::exists(path)) return {nullptr, nullptr, QStringLiteral("%1 is missing").arg(path)};
    // Kept loaded to the end: the office the calc. sheet shows is watched from its code.
    void* module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!module)
        return {nullptr, nullptr,
                QStringLiteral("%1 cannot be loaded: %2").arg(path, QString::fromLocal8Bit(::dlerror()))};
    const auto abi = reinterpret_cast<CorbelOutputsAbi>(::dlsym(module, "corbel_outputs_abi"));
    Outputs outputs{reinterpret_cast<CorbelPrintCommand>(::dlsym(module, "corbel_print_command")),
                    reinterpret_cast<CorbelExportCommand>(::dlsym(module, "corbel_export_command")), QString()};
    if (!abi || abi() != outputsAbi() || !outputs.print || !outputs.exportSheet)
        return {nullptr, nullptr, QStringLiteral("%1 belongs to another build of the program").arg(path)};
    return outputs;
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
