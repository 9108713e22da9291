#pragma once
// The window's design files, read and written by corbel-batch's own code, so that the window
// and the tool agree on every file: a design file is a schedule of one corbel, its header
//
//   mark,Qu,Nu,Fcu,Fy,Fyv,Fyh,a,y,t,te,cover,b,brV,brH,phiMain,phiV,phiH,project,designed_by,checked_by
//
// (the seventeen inputs by their symbols in the input table's order; the project lines are
// columns the tool copies) and one row of texts exactly as typed, quoted as the tool's writer
// quotes. A window that reads decimal commas separates its file by semicolons, from which the
// tool reads decimal commas as well. Opening takes the tool's reading of a CSV schedule: the
// separator and decimal mark its header line gives, its header rules (exact symbols, units in
// brackets, near misses and a header naming no input refused), a units row skipped, a line of
// another width refused. This file pair is the one place that uses corbel-batch's code.

#include "ui/designfiles.h"

namespace corbel::designfile {

class CsvDesignFiles final : public ui::DesignFiles {
public:
    ui::OpenedFile open(const QString& path, const ChooseRow& choose) override;
    QString save(const QString& path, const ui::DesignFile& design, DecimalMark mark) override;
    QString forEachRow(const QString& path, const std::function<void(const ui::ScheduleRow&)>& each) override;
};

} // namespace corbel::designfile
