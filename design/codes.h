#pragma once
// The design codes the program knows, by a stable id, in the order the window lists them. This is
// the one place that includes a code's folder; everything else reaches a code through its
// DesignCode (designcode.h).

#include "designcode.h"
#include "quantities.h"

#include <string_view>

namespace corbel {

// Every code, the default first.
Table<const DesignCode*> designCodes();

// ECP 203-2007: the code of a window that was never told another, and of every schedule and
// design file that names none.
const DesignCode& defaultCode();

// The code whose id or name `text` is, in any case and with blanks around it ("ecp203-2007",
// "ECP 203-2007"); null for none.
const DesignCode* codeNamed(std::string_view text);

// The status names of every code's stops that end a run as unsafe, in the codes' order and each
// code's, each once: the order in which a summary tells them.
Table<std::string_view> unsafeStatusNames();

} // namespace corbel
