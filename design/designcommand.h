#pragma once
// The DESIGN button's operation, from the input texts to what the window shows: read, design,
// present.
//
//   texts --code.readAndValidate--> the inputs in the code's units, each text read as the user's
//                                   units give it, and how each was read
//         --the numeric core--> every kept result, the code checks (core.h)
//         --code.writeLines--> three result lines, in the user's units
//
// Each stage may stop the run with a reason; the record then holds `designed` false and the
// three lines empty, and the quantities written before the stop keep this run's values. A run
// that passes every stage, and only such a run, leaves `designed` set.

#include "codes.h"
#include "designcode.h"
#include "readnumber.h"
#include "record.h"
#include "units.h"

#include <string_view>

namespace corbel {

// How a run reads its texts and presents its results: numbers in `units` (each input in its
// unit of `inputUnits` instead, when given: a schedule's columns may each have their own),
// written with `decimalSeparator` (the user's locale's in the window); `mark` says whether a
// comma reads as the decimal point too (it does where the locale writes one). The design follows
// `code`.
struct DesignSettings {
    std::string_view decimalSeparator = ".";
    DecimalMark mark = DecimalMark::Period;
    const UnitSystem* units = &UnitSystem::tCm();
    const InputUnits* inputUnits = nullptr;
    const DesignCode* code = &defaultCode();
};

// Runs one design on the texts into `record`, every part of it set afresh, so that a caller
// that designs row after row reuses one record's room instead of moving a new one in.
void designCommand(const FieldTexts& fields, const DesignSettings& settings, DesignRecord& record);
DesignRecord designCommand(const FieldTexts& fields, const DesignSettings& settings);

// A standing design goes stale: the window also empties its three result lines.
inline void invalidateDesign(DesignRecord& record) { record.designed = false; }

} // namespace corbel
