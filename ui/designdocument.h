#pragma once
// The design file open in the main window, and whether the window still shows what it holds.
//
//   open     DesignFiles::open --> the window shows it, as if typed (Show) --> kept as in the file
//   save     what the window shows (Shown) --> DesignFiles::save --> kept as in the file
//   an edit  what the window shows, against what is kept --> hasUnsavedChanges (the title's *)
//
// Open reads a design file, or the row picked of a schedule, through the DesignFiles the program
// hands the window (designfiles.h), refuses a text longer than its field holds, and tells the
// fields whose numbers the window reads otherwise than corbel-batch reads the file. Save writes
// over the open file when that holds this corbel and nothing more, else asks for a name as save
// as does; save as offers the open file's name when save would write over it, else one from the
// corbel's mark, beside the open schedule. Before the window gives its design up (exit, open, a
// close from the desktop) requestClose asks whether to save the changes, give them up or cancel.
// What goes wrong is told through the dialogs, naming the file; changed() follows each open and
// save, so that the title can.

#include "designfiles.h"
#include "output/dialogs.h"
#include "settings/settings.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace corbel::ui {

class DesignDocument : public QObject {
    Q_OBJECT
public:
    // The design as the window shows it now: its fields' texts, its project lines and its units.
    using Shown = std::function<DesignFile()>;
    // Whether the window's field of the code's input at `input` holds `text` whole.
    using Holds = std::function<bool(std::size_t input, const QString& text)>;
    // Shows a design opened in the window, as if typed.
    using Show = std::function<void(const DesignFile& design)>;

    // Without `files` nothing is opened or saved and nothing is ever unsaved. `programTitle`
    // titles the question asked before changes are given up; `settings` give the window's
    // decimal separator, which a save writes its numbers for.
    DesignDocument(DesignFiles* files, output::Dialogs& dialogs, const Settings& settings, QString programTitle,
                   Shown shown);

    // The design file open, as last opened or saved (an absolute path); empty when none.
    const QString& path() const { return path_; }
    // How corbel-batch reads the open file's numbers.
    DecimalMark mark() const { return mark_; }

    // The file the user picks to open, once changes not saved are kept or given up; nothing when
    // cancelled.
    std::optional<QString> chooseFileToOpen();
    // Opens the design file or schedule at `path` and shows its design: false, with the window
    // as it was, when the file is refused (told), or a text is longer than its field `holds`
    // (told), or the choice of its row cancelled.
    bool open(const QString& path, const Holds& holds, const Show& show);
    // Save writes over the open file when it holds just this design, else is save as. False when
    // nothing was written (cancelled, or told why).
    bool save();
    bool saveAs();
    bool hasUnsavedChanges() const;
    // Changes not saved are kept or given up, as the user answers: false when cancelled.
    bool requestClose();

    // The name to offer for an output of the design with `extension` (".pdf"): beside the open
    // file, as it is named when save writes over it, else from the corbel's mark; empty when
    // neither gives one.
    QString outputName(const QString& extension) const;

signals:
    // Another file is open, or the open file holds what the window shows now.
    void changed();

private:
    bool saveTo(const QString& path);
    // What the open file holds is now `design`.
    void keepAsInFile(const DesignFile& design);
    void tellNumbersReadOtherwise(const QString& name);

    DesignFiles* files_;
    output::Dialogs& dialogs_;
    const Settings& settings_;
    QString programTitle_;
    Shown shown_;
    QString path_;                             // the design file open, as last opened or saved
    std::array<QString, maxInputs> fileTexts_; // the texts and lines it holds, as opened or saved
    output::ProjectLines fileLines_;
    bool savesOverFile_ = false;             // save writes path_ again: it holds this design and nothing more
    DecimalMark mark_ = DecimalMark::Period; // how corbel-batch reads the open file's numbers
};

} // namespace corbel::ui
