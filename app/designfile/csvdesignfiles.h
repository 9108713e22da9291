#pragma once
// The window's design files, read and written by corbel-batch's own code, so that the window
// and the tool agree on every file: a design file is a schedule of one corbel, its header
//
//   mark,Qu,Nu,Fcu,Fy,Fyv,Fyh,a,y,t,te,cover,b,brV,brH,phiMain,phiV,phiH,project,designed_by,checked_by
//
// (the seventeen inputs by their symbols in the input table's order; the project lines are
// columns the tool copies) and one row of texts exactly as typed, quoted as the tool's writer
// quotes. A design in SI has a units row between them that names each input's unit, as the tool
// reads it and writes its own:
//
//   ,kN,kN,N/mm2,N/mm2,N/mm2,N/mm2,mm,mm,mm,mm,mm,mm,,,mm,mm,mm,,,
//
// and a design in t, cm and kg/cm2 has none, its file as it always was. A window that reads
// decimal commas separates its file by semicolons, from which the tool reads decimal commas as
// well. Opening takes the tool's reading of a CSV schedule: the separator and decimal mark its
// header line gives, its header rules (exact symbols, near misses and a header naming no input
// refused), the units a column is marked with, by brackets in the header or a units row, taken
// (any the tool reads: kN, N, t; mm, cm, m; N/mm2, MPa, kg/cm2), a line of another width refused.
// The design opens in the system of the marked columns when they agree on one, as the tool's
// results are given, else in t, cm and kg/cm2. This file pair is the one place that uses
// corbel-batch's code.

#include "ui/designfiles.h"

namespace corbel::designfile {

class CsvDesignFiles final : public ui::DesignFiles {
public:
    ui::OpenedFile open(const QString& path, const ChooseRow& choose) override;
    QString save(const QString& path, const ui::DesignFile& design, DecimalMark mark) override;
    QString forEachRow(const QString& path, const std::function<void(const ui::ScheduleRow&)>& each) override;
};

} // namespace corbel::designfile
