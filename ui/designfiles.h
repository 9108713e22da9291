#pragma once
// How the window keeps a design in a file and opens one again, behind an interface that the
// program hands it: the program's implementation reads and writes corbel-batch's CSV
// (app/designfile/), so that a design file is a schedule of one corbel that the batch tool
// designs as any other, and the window opens a row of any schedule the tool reads, by the tool's
// own rules (its separator and decimal mark, its header's names and units, near misses refused).

#include "design/codes.h"
#include "design/designcode.h"
#include "design/readnumber.h"
#include "design/units.h"
#include "output/projectlines.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace corbel::ui {

// One corbel as a file keeps it: the code it is designed to, the texts of its inputs exactly as
// typed, the unit system they are in, and its project lines.
struct DesignFile {
    const DesignCode* code = &defaultCode();
    std::array<QString, maxInputs> texts; // by the code's input
    output::ProjectLines lines;
    const UnitSystem* units = &UnitSystem::tCm();

    const QString& text(std::size_t input) const { return texts[input]; }
};

struct OpenedFile {
    // The corbel opened; none when the file was refused (`error` says why, naming the file) or the
    // user cancelled the choice of a row (`error` empty). Inputs the file has no column for take
    // the window's defaults, as corbel-batch gives them. Its texts are in the file's unit system:
    // that of its marked columns (by a units row, or brackets in the header) when they agree on
    // one, as corbel-batch's results are, else t, cm and kg/cm2; a column in another unit than
    // that system's has each text converted into it, as the shortest that reads as the same number.
    std::optional<DesignFile> design;
    QString error;
    // The file holds this corbel and nothing a save would not write again (one row, no column of
    // its own, no text converted, and no units row but the one a save writes in the file's system),
    // so that saving over it loses nothing; a schedule's row is saved under a name of its own.
    bool savedWhole = false;
    // How corbel-batch reads the file's numbers: with a decimal comma in a file separated by
    // semicolons or tabs. The window reads its fields as its locale does, which may differ.
    DecimalMark mark = DecimalMark::Period;
};

// One row of a schedule, as the calculation package reads them all.
struct ScheduleRow {
    DesignFile design;  // its texts (the window's defaults where the file has no column) and lines
    long long line = 0; // in the file
};

class DesignFiles {
public:
    virtual ~DesignFiles() = default;

    // Asked when the file holds several corbels: `labels` names each ("C12", or "line 7" where it
    // has no mark), all different; the index of the one picked, or nothing when cancelled.
    using ChooseRow = std::function<std::optional<int>(const QStringList& labels)>;

    virtual OpenedFile open(const QString& path, const ChooseRow& choose) = 0;

    // Writes `design` as a design file under `path`, whole or not at all: an earlier file of that
    // name stays as it was until the new one is complete. Numbers typed for `mark` are kept so
    // that the batch reads them as the window does (a file of decimal commas is separated by
    // semicolons); a design in other units than t, cm and kg/cm2 has a units row under the header
    // that names each input's unit, from which the batch reads them. What went wrong, naming the
    // file; empty when it was written.
    virtual QString save(const QString& path, const DesignFile& design, DecimalMark mark) = 0;

    // Hands every corbel of the schedule at `path` to `each`, in order, read as open reads them but
    // with every text in t, cm and kg/cm2, in which the calculation package designs them; what
    // went wrong, naming the file (the rows before it were handed on), or an empty text.
    virtual QString forEachRow(const QString& path, const std::function<void(const ScheduleRow&)>& each) = 0;
};

} // namespace corbel::ui
