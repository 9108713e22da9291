/*
 * Exports the two commands and the size check under unmangled C names, so that dlsym finds them by
 * plain strings.
 */
#include "outputsmodule.h"

#include <QtGlobal>

extern "C" {

Q_DECL_EXPORT std::size_t corbel_outputs_abi() { return corbel::output::outputsAbi(); }

Q_DECL_EXPORT void corbel_print_command(const corbel::output::PrintRequest& request)
{
    corbel::output::printCommand(request);
}

Q_DECL_EXPORT void corbel_export_command(const corbel::output::ExportRequest& request)
{
    corbel::output::exportCommand(request);
}
}
