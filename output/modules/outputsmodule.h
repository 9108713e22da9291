#pragma once
// The print and calc. sheet commands, with the libraries they need (CUPS, Qt PrintSupport, the
// office's UNO runtime), live in a module of their own, libcorbel-outputs.so, which the program
// loads the first time one of them is pressed: its start-up loads none of those libraries. The
// module's entry points; outputsloader.cpp loads it (moduleloader.h), and the tests link the
// commands themselves instead.

#include "output/calcsheet/calcsheetcommand.h"
#include "output/print/printcommand.h"

#include <cstddef>

extern "C" {

// The size of the requests the module was built for: a module of another build is refused.
typedef std::size_t (*CorbelOutputsAbi)();
typedef void (*CorbelPrintCommand)(const corbel::output::PrintRequest& request);
typedef void (*CorbelExportCommand)(const corbel::output::ExportRequest& request);
}

namespace corbel::output {

inline constexpr const char* outputsModuleName = "libcorbel-outputs.so";

constexpr std::size_t outputsAbi() { return sizeof(PrintRequest) * 1000 + sizeof(ExportRequest); }

} // namespace corbel::output
