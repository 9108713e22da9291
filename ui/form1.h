#pragma once
// The main window, where all the work is done.
//
// Each edit of a field keeps the display honest: Text1 and Text2 update their load captions,
// and every edit clears a standing design and its three result lines. DESIGN (or Enter) hands
// the seventeen field texts to the engine's designCommand, shows its message if the run
// stopped, then writes the result lines it returned, and after them, in one box, the code checks
// the design breaks and the fields not read whole (checksbox.h). The window owns the DesignState
// that the print and calc. sheet commands read; about swaps it for the about window, which
// keeps it.
//
// The commands that no button shows are reached by their shortcuts and by the context menu of
// the window's background: open (Ctrl+O) fills the fields from a design file or a schedule's row
// as if typed, save (Ctrl+S, the first time as save as) and save as (Ctrl+Shift+S) write the
// fields as they are with the project lines; the window's DesignDocument (designdocument.h) does
// these over the DesignFiles the program hands the window (designfiles.h), and keeps whether the
// fields and lines are still as in the open file; the project lines dialog edits the four lines
// that the file, the calc. sheet's title block and the report carry; the design report (Ctrl+R)
// writes the standing design as a PDF (output/report/), and the drawing (Ctrl+Shift+D) writes its
// drawing as DXF; the calculation package writes every corbel of the open schedule into one PDF,
// as corbel-batch --report does; suggest bars and depth (Ctrl+G, suggestdialog.h) offers the
// choices that pass and writes the one picked into the fields, then designs it. The open file's
// name follows the title, with a * while the window shows changes not saved to it.
//
// The window and its widgets keep the names the program has always given them (Form1, Text1 to
// Text17, Label1 to Label39, Command1 to Command5, Frame1 to Frame5) as their object names: the
// layout tables (form1layout.h) are written in them, and the tests and the installed program's
// test drive the window by them. In code, a field is reached by its number (field(1)) or by the
// place of its input in the window's design code's table (fieldOf).

#include "design/codes.h"
#include "design/designcode.h"
#include "design/record.h"
#include "design/units.h"
#include "output/dialogs.h"
#include "output/localenumbers.h"
#include "output/projectlines.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "twips.h"

#include <QPalette>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corbel {
struct ResultLines;
} // namespace corbel

namespace corbel::output {
struct ReportRequest;
}

namespace corbel::ui {

class DesignDocument;
class DesignFiles;
class Form2;
struct DesignFile;
struct MessageBoxText;
class FrameBox;

class Form1 : public QWidget {
    Q_OBJECT
public:
    // Without `files` the window neither opens nor saves design files; without `preferences` it
    // remembers nothing between runs (the units).
    Form1(const Settings& settings, output::Dialogs& dialogs, DesignFiles* files = nullptr,
          Preferences* preferences = nullptr, QWidget* parent = nullptr);
    ~Form1() override;

    // Fills the fields from the design file or schedule at `path`, as the open command does with
    // the name chosen, the window switched to the file's units (SI when its marked columns are,
    // else t, cm and kg/cm2; the remembered choice stays the SI units action's): false, with the
    // window unchanged, when the file is refused or the choice of its row cancelled. A save writes
    // the file in the window's units.
    bool openFile(const QString& path);
    // The design file open in the window, the one the last open or save named; empty when none.
    const QString& filePath() const;
    const output::ProjectLines& projectLines() const { return project_; }

    // The standing design, or the last run's record; `designed` says whether one stands.
    const DesignRecord& design() const { return design_; }
    // The design code the window designs to.
    const DesignCode& code() const { return *code_; }
    // The units the fields are read in and the results said in.
    const UnitSystem& units() const { return *units_; }
    // Switches the window to `units`: every caption and unit label, and each field's text as the
    // shortest that reads in the new units as the same number, so that the design does not
    // change; a standing design is cleared as by any edit. The SI units action remembers its
    // choice in the preferences.
    void setUnits(const UnitSystem& units);
    // The window field Text<textNumber>.
    QLineEdit* field(int textNumber) const { return fields_[static_cast<std::size_t>(textNumber - 1)]; }
    // The field of the code's input at `input` in its table; null for an input without a field.
    QLineEdit* fieldOf(std::size_t input) const
    {
        const int number = code_->inputs[input].textNumber;
        return number > 0 ? field(number) : nullptr;
    }
    QPushButton* designButton() const { return designButton_; }
    Form2* aboutWindow() const { return about_.get(); }
    const TwipsScale& scale() const { return scale_; }

signals:
    // The exit button or Esc: the program ends at once.
    void exitRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createFrames();
    void createFields();
    void createLabels();
    void createButtons();
    void createConnections();
    void createActions();

    QWidget* parentFor(const char* frameName) const;

    // The locale's numbers (or the preferred separator's), in the window's units.
    output::LocaleNumbers windowNumbers() const;
    void runDesign();
    void showResultLines(const ResultLines& lines);
    // Shows the box of what is told after a run, offering a completed design's Nu = 0.2 Qu where
    // its Nu is below that: the least Nu's text when the offer was taken.
    std::optional<QString> tellChecks(const MessageBoxText& box, const output::LocaleNumbers& numbers);
    void invalidate();
    void showAbout();
    void print();
    void exportSheet();
    void openCommand();
    void save();
    void saveAs();
    void editProjectLines();
    void report();
    void toggleSiUnits(bool on);
    // The bars and depths that pass, designed for the typed loads, a, y, b, cover and strengths;
    // the one chosen is written into the fields and designed.
    void suggestBars();
    void showUnits();
    void showLinesTelling(const QString& told);
    // An opened design in the fields and project lines, as if typed, in its units.
    void showDesign(const DesignFile& design);
    // The fields' texts and the project lines as they stand, in the window's units.
    DesignFile shownDesign() const;
    void drawing();
    void calculationPackage();
    // What the report and the drawing are asked with: the design, the fields' texts, the name
    // to offer (with `extension`), and where the name chosen is kept.
    output::ReportRequest reportRequest(const FieldTexts& fields, const QString& extension, QString* lastName);

    void showFileInTitle();
    // The window code's input in field Text<textNumber>, a load's, and its caption in the sketch.
    const InputSpec& loadSpec(int textNumber) const { return code_->inputs[*inputInField(*code_, textNumber)]; }
    QString loadCaptionOf(int textNumber, const QString& text) const;

    const Settings& settings_;
    output::Dialogs& dialogs_;
    DesignFiles* files_;
    Preferences* preferences_;
    const DesignCode* code_ = &defaultCode();  // what the window designs to
    std::unique_ptr<DesignDocument> document_; // the design file open, and whether the fields are as in it
    TwipsScale scale_;
    const UnitSystem* units_ = &UnitSystem::tCm(); // what the fields are read in and the results said in
    DesignRecord design_;
    QString lastSheetName_; // the save dialog keeps the name chosen last
    output::ProjectLines project_;
    QString lastReportName_;
    QString lastDrawingName_;
    QString lastPackageName_;

    std::array<FrameBox*, 5> frames_{};
    std::array<QLineEdit*, 17> fields_{}; // by field number, Text1 first
    std::array<QLabel*, 17> captions_{};  // beside each field, by field number
    QLabel* stressUnits_ = nullptr;
    QAction* siUnitsAction_ = nullptr;
    QLabel* quCaption_ = nullptr;
    QLabel* nuCaption_ = nullptr;
    QPalette linePalette_; // the result lines' own colours
    QLabel* mainSteelLine_ = nullptr;
    QLabel* verticalStirrupLine_ = nullptr;
    QLabel* horizontalStirrupLine_ = nullptr;
    QPushButton* designButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* aboutButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    std::unique_ptr<Form2> about_;
    bool shownOnce_ = false;
};

} // namespace corbel::ui
