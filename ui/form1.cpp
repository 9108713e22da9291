/*
 * Runs the main window: builds its widgets from the layout tables, designs what the fields hold,
 * shows the result lines and starts the commands that print, export, report and save. design_
 * holds the standing result, and an edit of a field clears it through invalidate. units_ decides
 * how the texts are read and captioned, and changes in setUnits. document_ fetches the shown
 * design through shownDesign and hands an opened one to showDesign. The widgets are made first,
 * since the connections and actions refer to them.
 */
#include "form1.h"

#include "artwork.h"
#include "buttonface.h"
#include "checksbox.h"
#include "design/designcommand.h"
#include "design/readnumber.h"
#include "design/unittexts.h"
#include "designdocument.h"
#include "designfiles.h"
#include "fieldnames.h"
#include "form1layout.h"
#include "form2.h"
#include "framebox.h"
#include "output/calcsheet/calcsheetcommand.h"
#include "output/localenumbers.h"
#include "output/print/printcommand.h"
#include "output/report/drawingcommand.h"
#include "output/report/packagerows.h"
#include "output/report/packagewriter.h"
#include "output/report/reportcommand.h"
#include "sketch.h"
#include "stopbox.h"
#include "suggestdialog.h"
#include "windowfonts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>

#include <string>

namespace corbel::ui {

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText); // a caption shows its text character for character
    label->setFont(font);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

void fillBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // A child widget leaves its background to its parent unless told to fill it, so the colour in
    // the palette would not show without this.
    widget->setAutoFillBackground(true);
}

// The texts of the window's code's inputs, as UTF-8, alive as long as the views taken from them:
// each field's, and an input without a field its default.
class FieldTextCopy {
public:
    // Each string is stored in utf8_ before its view is set: a view of the temporary that
    // toStdString returns would dangle at the end of the statement. The commands below take
    // texts() from a named local, so that the strings outlive the call. The copy is a snapshot,
    // which later edits of the fields do not reach.
    explicit FieldTextCopy(const Form1& window)
    {
        const DesignCode& code = window.code();
        for (std::size_t i = 0; i < code.inputs.size(); ++i) {
            const QLineEdit* field = window.fieldOf(i);
            utf8_[i] = field ? field->text().toStdString() : std::string(code.inputs[i].defaultText);
            texts_.set(i, utf8_[i]);
        }
    }
    const FieldTexts& texts() const { return texts_; }

private:
    std::array<std::string, maxInputs> utf8_;
    FieldTexts texts_;
};

// The sketch's text of the label named `name` under `code`.
QString sketchText(const DesignCode& code, const char* name)
{
    for (const WindowText& label : code.window.sketch)
        if (label.name == name) return fromView(label.text);
    return {};
}

} // namespace

// The document is handed a callback rather than a design, because the fields that shownDesign
// reads do not exist yet when document_ is made. It must therefore not be called before
// createFields has run.
Form1::Form1(const Settings& settings, output::Dialogs& dialogs, DesignFiles* files, Preferences* preferences,
             QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      settings_(settings), dialogs_(dialogs), files_(files), preferences_(preferences),
      document_(std::make_unique<DesignDocument>(files, dialogs, settings, fromView(code_->window.title),
                                                 [this] { return shownDesign(); })),
      scale_(QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInch() : 96)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(fromView(code_->window.title));
    setWindowIcon(mainWindowIcon());
    setFont(defaultFont());
    setFixedSize(scale_.size(form1::clientWidth, form1::clientHeight));
    fillBackground(this, QColor(form1::white));

    // Frames come first, as parentFor looks the parents of the later widgets up among them. The
    // connections need the fields and buttons, and setUnits below needs the captions, the result
    // lines and siUnitsAction_.
    createFrames();
    createFields();
    createLabels();
    createButtons();
    createConnections();
    createActions();

    // The load step: no design stands when the window opens.
    design_.code = code_;
    design_.designed = false;
    // Calls setUnits rather than toggling the action, so that the remembered choice is read here
    // without being written back. The default texts already in the fields are converted as typed
    // numbers would be.
    if (preferences_ && preferences_->siUnits()) setUnits(UnitSystem::si());
}

// Defined here, where the headers of DesignDocument and Form2 are included: a unique_ptr needs the
// whole type to delete what it owns.
Form1::~Form1() = default;

void Form1::createFrames()
{
    for (std::size_t i = 0; i < form1::frames.size(); ++i) {
        const form1::Frame& row = form1::frames[i];
        // parentFor finds a frame once it stands in frames_, so a frame inside another has to
        // follow it in the table; placed before it, it would land on the window itself.
        auto* frame = new FrameBox(QLatin1String(row.caption), QColor(row.background), parentFor(row.parent));
        frame->setObjectName(QLatin1String(row.name));
        frame->setGeometry(scale_.rect(row.left, row.top, row.width, row.height));
        frames_[i] = frame;
    }
    const form1::Caption& units = form1::stressUnits;
    stressUnits_ = makeLabel(parentFor(units.parent), units.name, stressUnitsCaption(*code_, *units_), defaultFont());
    stressUnits_->move(scale_.point(units.left, units.top));
    stressUnits_->adjustSize();
}

// Gives the frame of that name, or the window for a null name or one that no frame made so far
// bears. The const_cast lets a const method hand the window out as a parent for new widgets.
QWidget* Form1::parentFor(const char* frameName) const
{
    if (!frameName) return const_cast<Form1*>(this);
    for (FrameBox* frame : frames_)
        if (frame && frame->objectName() == QLatin1String(frameName)) return frame;
    return const_cast<Form1*>(this);
}

void Form1::createFields()
{
    // A field lays out its text once in the application's font before it takes the window's:
    // while the fields are made, the application's font is the window's, so that the start-up
    // loads no font the window does not show.
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(defaultFont());
    QPalette palette;
    palette.setColor(QPalette::Text, QColor(form1::fieldText));
    palette.setColor(QPalette::Base, QColor(form1::white));
    for (const form1::Field& row : form1::fields) {
        QWidget* frame = parentFor(row.frame);
        QLabel* caption =
            makeLabel(frame, row.captionName, fieldCaption(*code_, row.textNumber, *units_), defaultFont());
        caption->move(scale_.point(row.captionLeft, row.captionTop));
        caption->adjustSize();
        // Field numbers start at 1 and the arrays at 0: the caption of Text7 is captions_[6], and
        // its field fields_[6].
        captions_[static_cast<std::size_t>(row.textNumber - 1)] = caption;

        const std::optional<std::size_t> input = inputInField(*code_, row.textNumber);
        const std::string_view defaultText = input ? code_->inputs[*input].defaultText : std::string_view();
        // Its text is set once it has the window's font, so that it is laid out in that alone.
        auto* field = new QLineEdit(frame);
        field->setText(QString::fromUtf8(defaultText.data(), static_cast<qsizetype>(defaultText.size())));
        field->setObjectName(QStringLiteral("Text%1").arg(row.textNumber));
        field->setGeometry(scale_.rect(row.left, row.top, row.width, form1::fieldHeight));
        field->setAlignment(Qt::AlignCenter);
        field->setPalette(palette);
        if (const QString tooltip = fieldTooltip(*code_, row.textNumber, *units_); !tooltip.isEmpty())
            field->setToolTip(tooltip);
        fields_[static_cast<std::size_t>(row.textNumber - 1)] = field;
    }
    QApplication::setFont(applicationFont);
}

void Form1::createLabels()
{
    auto fixedBox = [this](const form1::Box& box, const QString& text, const QFont& font, Qt::Alignment align,
                           const QColor& background) {
        QLabel* label = makeLabel(parentFor(box.parent), box.name, text, font);
        label->setGeometry(scale_.rect(box.left, box.top, box.width, box.height));
        label->setAlignment(align);
        fillBackground(label, background);
        return label;
    };

    const QColor buttonFace = palette().color(QPalette::Button);
    mainSteelLine_ = fixedBox(form1::mainSteelLine, {}, defaultFont(), Qt::AlignCenter, buttonFace);
    verticalStirrupLine_ = fixedBox(form1::verticalStirrupLine, {}, defaultFont(), Qt::AlignCenter, buttonFace);
    horizontalStirrupLine_ = fixedBox(form1::horizontalStirrupLine, {}, defaultFont(), Qt::AlignCenter, buttonFace);
    // Taken while the lines are still in their plain colours: invalidate puts this palette back
    // after showLinesTelling has coloured them.
    linePalette_ = mainSteelLine_->palette();

    const Qt::Alignment leftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
    // The load captions start from the default texts, since the fields were filled before
    // createConnections ties their edits to these labels.
    quCaption_ = fixedBox(form1::quCaption, loadCaptionOf(1, fromView(loadSpec(1).defaultText)), defaultFont(),
                          leftMiddle, Qt::white);
    nuCaption_ = fixedBox(form1::nuCaption, loadCaptionOf(2, fromView(loadSpec(2).defaultText)), defaultFont(),
                          leftMiddle, Qt::white);

    const QColor designer(form1::designerLines);
    fixedBox(form1::nameLine, settings_.designerName, nameLineFont(), Qt::AlignCenter, designer);
    fixedBox(form1::contactLine, settings_.designerContact, sansFont(9.75, true), Qt::AlignCenter, designer);

    for (const form1::Caption& row : form1::sketchLabels) {
        QLabel* label = makeLabel(this, row.name, sketchText(*code_, row.name), sansFont(8.25, true));
        fillBackground(label, Qt::white);
        label->move(scale_.point(row.left, row.top));
        label->adjustSize();
    }
}

void Form1::createButtons()
{
    auto make = [this](const form1::Button& row, const QFont& font) {
        auto* button = new QPushButton(QLatin1String(row.caption), parentFor(row.parent));
        button->setObjectName(QLatin1String(row.name));
        button->setGeometry(scale_.rect(row.left, row.top, row.width, row.height));
        button->setToolTip(QLatin1String(row.tooltip));
        button->setFont(font);
        // Enter on a focused button presses that button; elsewhere it presses DESIGN.
        button->setAutoDefault(true);
        setButtonFace(button, QColor(form1::buttonFace));
        return button;
    };
    designButton_ = make(form1::designButton, sansFont(12, true, true));
    printButton_ = make(form1::printButton, defaultFont());
    aboutButton_ = make(form1::aboutButton, defaultFont());
    exportButton_ = make(form1::exportButton, defaultFont());
    exitButton_ = make(form1::exitButton, defaultFont());
    designButton_->setDefault(true);

    QWidget* previous = nullptr;
    // Chains the widgets into the tab order pairwise, each after the one before it in focusOrder.
    // They are found by object name, so a name in that table must be one given to a widget above:
    // the pointer is used without a test.
    for (const char* name : form1::focusOrder) {
        auto* widget = findChild<QWidget*>(QLatin1String(name));
        widget->setFocusPolicy(Qt::StrongFocus);
        if (previous) setTabOrder(previous, widget);
        previous = widget;
    }
}

void Form1::createConnections()
{
    connect(field(1), &QLineEdit::textChanged, this,
            [this](const QString& text) { quCaption_->setText(loadCaptionOf(1, text)); });
    connect(field(2), &QLineEdit::textChanged, this,
            [this](const QString& text) { nuCaption_->setText(loadCaptionOf(2, text)); });
    // te takes no part in the design, but the printed window and the calculation sheet carry
    // it: its edits clear a standing design too, so a sheet always comes from a run on exactly
    // what the window shows, and the run has checked that the number can be read.
    for (QLineEdit* f : fields_) {
        connect(f, &QLineEdit::textChanged, this, &Form1::invalidate);
        // Asked again at each edit, as the star in the title depends on how the texts compare with
        // the file, not on an edit having happened: typing the old text back takes the star away.
        connect(f, &QLineEdit::textChanged, this, &Form1::showFileInTitle);
    }

    connect(designButton_, &QPushButton::clicked, this, &Form1::runDesign);
    connect(printButton_, &QPushButton::clicked, this, &Form1::print);
    connect(aboutButton_, &QPushButton::clicked, this, &Form1::showAbout);
    connect(exportButton_, &QPushButton::clicked, this, &Form1::exportSheet);
    // The exit button ends nothing by itself. It emits exitRequested once the document agrees, so
    // a cancelled question leaves the window open. Esc clicks this same button and so passes the
    // same question.
    connect(exitButton_, &QPushButton::clicked, this, [this] {
        if (document_->requestClose()) emit exitRequested();
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, exitButton_, &QPushButton::click);
    connect(document_.get(), &DesignDocument::changed, this, &Form1::showFileInTitle);
}

void Form1::createActions()
{
    // No control of their own: the shortcuts, and the same commands in the context menu of the
    // window's background (a field keeps its own menu of editing commands).
    auto add = [this](const char* name, const QString& text, const QKeySequence& keys, void (Form1::*run)()) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
    };
    auto separator = [this] {
        auto* line = new QAction(this);
        line->setSeparator(true);
        addAction(line);
    };
    // The context menu lists the actions in the order they are added, so the order of these calls,
    // separators included, is the order of the menu.
    add("openAction", QStringLiteral("open\u2026"), QKeySequence(Qt::CTRL | Qt::Key_O), &Form1::openCommand);
    add("saveAction", QStringLiteral("save"), QKeySequence(Qt::CTRL | Qt::Key_S), &Form1::save);
    add("saveAsAction", QStringLiteral("save as\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        &Form1::saveAs);
    // Ctrl+I, not Ctrl+U: a focused field takes Ctrl+U for itself.
    siUnitsAction_ = new QAction(QStringLiteral("SI units (kN, mm, N/mm2)"), this);
    siUnitsAction_->setObjectName(QStringLiteral("siUnitsAction"));
    siUnitsAction_->setCheckable(true);
    siUnitsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    siUnitsAction_->setShortcutContext(Qt::WindowShortcut);
    // toggled, unlike the triggered of the other actions, is also sent when the program sets the
    // tick; setUnits blocks the signal for that reason.
    connect(siUnitsAction_, &QAction::toggled, this, &Form1::toggleSiUnits);
    addAction(siUnitsAction_);
    separator();
    add("projectLinesAction", QStringLiteral("project lines\u2026"), QKeySequence(), &Form1::editProjectLines);
    separator();
    add("reportAction", QStringLiteral("design report\u2026"), QKeySequence(Qt::CTRL | Qt::Key_R), &Form1::report);
    // Ctrl+D is a focused field's delete on Linux.
    add("drawingAction", QStringLiteral("drawing (DXF)\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
        &Form1::drawing);
    add("packageAction", QStringLiteral("calculation package\u2026"), QKeySequence(), &Form1::calculationPackage);
    separator();
    add("suggestAction", QStringLiteral("suggest bars and depth\u2026"), QKeySequence(Qt::CTRL | Qt::Key_G),
        &Form1::suggestBars);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

output::LocaleNumbers Form1::windowNumbers() const
{
    output::LocaleNumbers numbers = output::localeNumbers(QLocale(), settings_.decimalSeparator);
    // Numbers are typed and shown by the locale and the settings, but their units are the window's
    // own, which can change from one run to the next.
    numbers.units = units_;
    return numbers;
}

// Reads a snapshot of the fields, lets designCommand fill design_, then tells a stop, shows the
// lines and last tells the checks. The warning colour of an earlier run is not cleared here: the
// same texts lead to the same checks, and an edited text has already gone through invalidate.
void Form1::runDesign()
{
    const FieldTextCopy copy(*this);
    const output::LocaleNumbers numbers = windowNumbers();
    DesignSettings settings;
    settings.decimalSeparator = numbers.decimalSeparator;
    settings.mark = numbers.mark;
    settings.units = units_;
    settings.code = code_;
    designCommand(copy.texts(), settings, design_);
    if (design_.stop) {
        const MessageBoxText box = stopBox(design_, *units_, numbers.decimalSeparator);
        dialogs_.message(box.text, box.title, box.icon);
    }
    showResultLines(design_.lines);
    const std::optional<MessageBoxText> box = checksBox(design_, copy.texts(), numbers);
    // While a design that breaks a check stands, its lines say so: in the warning colour, with
    // what is told as their tooltip.
    if (!design_.stop && !design_.checks.allHold()) showLinesTelling(box->text);
    // What is told beside the results comes after them, so that the box stands over them.
    if (!box) return;
    if (const std::optional<QString> leastNu = tellChecks(*box, numbers)) {
        // Setting the text clears the design just made, like typing, so the design has to be run
        // again. The new run takes its own snapshot, as the one above still holds the old load.
        fieldOf(code_->leastHorizontal.horizontal)->setText(*leastNu);
        runDesign();
    }
}

void Form1::showResultLines(const ResultLines& lines)
{
    mainSteelLine_->setText(QString::fromStdString(lines.mainSteel));
    verticalStirrupLine_->setText(QString::fromStdString(lines.verticalStirrups));
    horizontalStirrupLine_->setText(QString::fromStdString(lines.horizontalStirrups));
}

// Tells the checks and returns the text for the horizontal load when the user accepts the offer,
// else nothing. With Qu = 30 ton, the least Nu at 0.2 Qu is 6 ton. The caller puts the text in the
// field, so declining changes nothing in the window.
std::optional<QString> Form1::tellChecks(const MessageBoxText& box, const output::LocaleNumbers& numbers)
{
    // A horizontal load below the least the code takes (Nu = 0.2 Qu) is offered as the code takes it.
    const LeastHorizontalLoad& least = code_->leastHorizontal;
    // A stopped design gets no offer, so its box is told as a plain message.
    const std::optional<std::string> nuText =
        design_.stop ? std::nullopt
                     : corbel::minimumNuText(*code_, design_.checks, fieldOf(least.vertical)->text().toStdString(),
                                             numbers.mark, units_->unit(Dimension::Force), numbers.decimalSeparator);
    if (!nuText) {
        dialogs_.message(box.text, box.title, box.icon);
        return std::nullopt;
    }
    const QString leastNu = QString::fromStdString(*nuText);
    const QString action = fromView(least.action).arg(leastNu, fromView(units_->unitName(Dimension::Force)));
    if (!dialogs_.messageWithAction(box.text, box.title, box.icon, action)) return std::nullopt;
    return leastNu;
}

// Lasts until invalidate restores the palette and empties the tooltip, which the next edit of a
// field does.
void Form1::showLinesTelling(const QString& told)
{
    for (QLabel* line : {mainSteelLine_, verticalStirrupLine_, horizontalStirrupLine_}) {
        QPalette palette = line->palette();
        palette.setColor(QPalette::WindowText, QColor(form1::warningText));
        line->setPalette(palette);
        line->setToolTip(told);
    }
}

void Form1::suggestBars()
{
    const FieldTextCopy copy(*this);
    const std::optional<std::vector<SuggestedText>> chosen =
        suggestBarsAndDepth(*code_, copy.texts(), windowNumbers(), dialogs_);
    if (!chosen) return;
    // Inputs without a field are passed over, and so are fields that already hold the suggestion:
    // setText would clear their undo history and move the cursor though the text stays the same.
    // Each real change clears the standing design, hence the single run after the loop.
    for (const SuggestedText& suggested : *chosen)
        if (QLineEdit* f = fieldOf(suggested.input); f && suggested.text != f->text().toStdString())
            f->setText(QString::fromStdString(suggested.text));
    runDesign();
}

void Form1::toggleSiUnits(bool on)
{
    // The preference is written here and not in setUnits, which also serves the start and an
    // opened file; those two leave the user's choice as it was.
    setUnits(on ? UnitSystem::si() : UnitSystem::tCm());
    if (preferences_) preferences_->setSiUnits(on);
}

// Switches the window to other units and converts the fields so that they mean the same: a length
// of 30 in cm becomes 300 in mm. Called with the units already shown, it leaves the texts and a
// standing design alone and just sets the tick.
void Form1::setUnits(const UnitSystem& units)
{
    // Systems are told apart by address, so a caller must pass the object that UnitSystem::si() or
    // tCm() gives, not a copy of it.
    if (&units != units_) {
        const UnitSystem& from = *units_;
        // Set before the fields change, since each setText below runs the edit steps, and the load
        // captions and the title read units_. from refers to the old system itself, so it still
        // names that one afterwards.
        units_ = &units;
        // Each number as the same number in the new units; a blank field stays blank, and a
        // number beyond the range of doubles as it was typed.
        const output::LocaleNumbers numbers = output::localeNumbers(QLocale(), settings_.decimalSeparator);
        for (std::size_t i = 0; i < code_->inputs.size(); ++i) {
            const Dimension dimension = code_->inputs[i].dimension;
            const Unit &was = from.unit(dimension), &now = units.unit(dimension);
            QLineEdit* f = fieldOf(i);
            // Where both units have the same factor the text is kept exactly as typed, rather than
            // written anew from its value.
            if (!f || was.factor == now.factor || f->text().trimmed().isEmpty()) continue;
            const std::optional<std::string> text =
                convertedText(f->text().toStdString(), numbers.mark, was, now, numbers.decimalSeparator);
            if (text) f->setText(QString::fromStdString(*text));
        }
        showUnits();
        // Needed although an edited field calls it too: when no text changes, as with blank
        // fields, no edit step runs, yet the result lines would still be in the old units.
        invalidate();
    }
    // Without the blocker, setting the tick would run toggleSiUnits and store the units of an
    // opened file as the user's choice. When the user toggles the action the tick is already
    // right, and this changes nothing.
    const QSignalBlocker quiet(siUnitsAction_);
    siUnitsAction_->setChecked(&units == &UnitSystem::si());
}

void Form1::showUnits()
{
    for (const form1::Field& row : form1::fields) {
        QLabel* caption = captions_[static_cast<std::size_t>(row.textNumber - 1)];
        caption->setText(fieldCaption(*code_, row.textNumber, *units_));
        caption->adjustSize();
        if (const QString tooltip = fieldTooltip(*code_, row.textNumber, *units_); !tooltip.isEmpty())
            field(row.textNumber)->setToolTip(tooltip);
    }
    stressUnits_->setText(stressUnitsCaption(*code_, *units_));
    stressUnits_->adjustSize();
    // Repeated here for the loads whose text did not change, as their captions otherwise follow
    // the field's edits alone.
    quCaption_->setText(loadCaptionOf(1, field(1)->text()));
    nuCaption_->setText(loadCaptionOf(2, field(2)->text()));
}

QString Form1::loadCaptionOf(int textNumber, const QString& text) const
{
    return loadCaption(loadSpec(textNumber), text, *units_);
}

// Drops the standing design and returns the three result lines to blank, with plain colours and no
// tooltip. It runs at each change of a field's text, so it has to stay cheap and must not set a
// field itself.
void Form1::invalidate()
{
    invalidateDesign(design_);
    for (QLabel* line : {mainSteelLine_, verticalStirrupLine_, horizontalStirrupLine_}) {
        line->clear();
        line->setPalette(linePalette_);
        line->setToolTip(QString());
    }
}

void Form1::showAbout()
{
    // Form2 is made at the first use and kept for the next. It gets a callback that shows this
    // window again; shownOnce_ in showEvent then keeps the window where the user had moved it.
    if (!about_) about_ = std::make_unique<Form2>(settings_, [this] { show(); });
    hide();
    about_->show();
}

void Form1::print()
{
    output::PrintRequest request;
    request.window = this;
    request.designButton = designButton_;
    request.design = &design_;
    request.dialogs = &dialogs_;
    request.creditLine = settings_.creditLine;
    output::printCommand(request);
}

void Form1::exportSheet()
{
    const FieldTextCopy copy(*this);
    output::ExportRequest request = output::exportRequestFor(settings_);
    request.units = units_;
    request.design = &design_;
    request.project = project_;
    request.dialogs = &dialogs_;
    // Passed by address, so that the command can leave the chosen name in the window; the report,
    // the drawing and the package each have a name of their own.
    request.lastChosenName = &lastSheetName_;
    output::exportCommand(request);
}

void Form1::openCommand()
{
    if (const std::optional<QString> path = document_->chooseFileToOpen()) openFile(*path);
}

bool Form1::openFile(const QString& path)
{
    // Lets the document refuse a text before anything is shown: QLineEdit cuts a text longer than
    // maxLength without a word, and the window would then differ from the file. An input without a
    // field has nothing to cut, so its text passes.
    const auto holds = [this](std::size_t input, const QString& text) {
        const QLineEdit* f = fieldOf(input);
        return !f || text.size() <= f->maxLength();
    };
    if (!document_->open(path, holds, [this](const DesignFile& design) { showDesign(design); })) return false;
    // The file's corbel is there to be designed: Enter designs it at once.
    designButton_->setFocus(Qt::OtherFocusReason);
    return true;
}

const QString& Form1::filePath() const { return document_->path(); }

void Form1::showDesign(const DesignFile& design)
{
    // In the file's units, which the window takes for this run (the remembered choice is the SI
    // units action's); then as if typed: each field's edit step runs, and a standing design is
    // cleared even where a text is as it was.
    setUnits(*design.units);
    for (std::size_t i = 0; i < code_->inputs.size(); ++i)
        if (QLineEdit* f = fieldOf(i)) f->setText(design.text(i));
    invalidate();
    // While the fields are filled, the title is worked out from a half-filled window; the
    // document's changed signal after the open sets it right.
    project_ = design.lines;
}

// What the document saves and compares with the open file. An input without a field gets its
// default, as in FieldTextCopy, so a saved design holds the texts that a run would use.
DesignFile Form1::shownDesign() const
{
    DesignFile design;
    design.code = code_;
    for (std::size_t i = 0; i < code_->inputs.size(); ++i) {
        const QLineEdit* f = fieldOf(i);
        design.texts[i] = f ? f->text() : fromView(code_->inputs[i].defaultText);
    }
    design.lines = project_;
    design.units = units_;
    return design;
}

void Form1::save() { document_->save(); }

void Form1::saveAs() { document_->saveAs(); }

// With no file open the title is the program's alone. For a file schedule.csv with changes it ends
// in "schedule.csv *": the name without its folder, then the star.
void Form1::showFileInTitle()
{
    const QString& path = document_->path();
    const QString title = fromView(code_->window.title);
    if (path.isEmpty()) return setWindowTitle(title);
    const QString changed = document_->hasUnsavedChanges() ? QStringLiteral(" *") : QString();
    setWindowTitle(title + QStringLiteral(" \u2014 ") + QFileInfo(path).fileName() + changed);
}

void Form1::editProjectLines()
{
    // Cancelling keeps the lines as they were. A standing design stays too, as the project lines
    // are no part of what designCommand reads. They are saved with the design, though, and no
    // field sends an edit for them, so the title is refreshed by hand.
    if (const std::optional<output::ProjectLines> lines = dialogs_.projectLines(project_)) project_ = *lines;
    showFileInTitle();
}

// Gathers what the report and the drawing have in common. fields holds views, so the FieldTextCopy
// they come from must live until the command returns; both callers keep it in a local for that.
output::ReportRequest Form1::reportRequest(const FieldTexts& fields, const QString& extension, QString* lastName)
{
    output::ReportRequest request;
    request.design = &design_;
    request.fields = fields;
    request.project = project_;
    request.numbers = windowNumbers();
    request.date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    request.dialogs = &dialogs_;
    // The name chosen last; else beside the open file, as it is named or from the row's mark.
    request.startName = lastName->isEmpty() ? document_->outputName(extension) : *lastName;
    request.chosenName = lastName;
    request.fieldName = [this](std::size_t input) { return fieldName(*code_, input, *units_); };
    return request;
}

void Form1::report()
{
    const FieldTextCopy copy(*this);
    output::reportCommand(reportRequest(copy.texts(), QStringLiteral(".pdf"), &lastReportName_));
}

void Form1::drawing()
{
    const FieldTextCopy copy(*this);
    output::drawingCommand(reportRequest(copy.texts(), QStringLiteral(".dxf"), &lastDrawingName_));
}

// Writes one PDF for all the corbels of the open schedule. The rows are read from the file on
// disk, so changes not saved in the window are not in it; the project lines in the heading are the
// window's. The steps are to choose a name, design and keep the rows, write them, then open the
// result.
void Form1::calculationPackage()
{
    const QString title = QStringLiteral("calculation package");
    if (!files_) return;
    if (document_->path().isEmpty()) {
        dialogs_.message(QStringLiteral("Open a schedule first (Ctrl+O): the calculation package holds every corbel "
                                        "of the open file."),
                         title, output::MessageIcon::Information);
        return;
    }
    const QFileInfo schedule(document_->path());
    // Offers a name beside the schedule: "level 2.csv" gives "level 2 package.pdf". After a
    // package has been written, its own path is offered instead.
    const QString start =
        lastPackageName_.isEmpty()
            ? QDir(schedule.path()).filePath(schedule.completeBaseName() + QStringLiteral(" package.pdf"))
            : lastPackageName_;
    const std::optional<output::SaveChoice> chosen = dialogs_.saveFileName(QLatin1String(output::packageFilter), start);
    if (!chosen || chosen->path.isEmpty()) return;
    const QString path = QFileInfo(output::reportName(chosen->path)).absoluteFilePath();

    // The rows as corbel-batch reads and designs them: with the file's decimal mark, in its words.
    output::PackageHeading heading{project_.project.toStdString(),
                                   project_.designedBy.toStdString(),
                                   project_.checkedBy.toStdString(),
                                   QDate::currentDate().toString(Qt::ISODate).toStdString(),
                                   schedule.fileName().toStdString(),
                                   document_->mark() == DecimalMark::PeriodOrComma ? "," : ".",
                                   document_->mark()};
    // Each row designed once, as corbel-batch designs it, and kept for the package's two passes.
    DesignSettings settings;
    // The window's units are not handed on: forEachRow gives the texts in t, cm and kg/cm2,
    // whatever units the file or the window has.
    settings.decimalSeparator = heading.decimalSeparator;
    settings.mark = document_->mark();
    output::PackageRowsKept kept;
    // These buffers serve each row in turn, and fields views into utf8. The next row overwrites
    // them, so kept has to take what it needs during add.
    std::array<std::string, maxInputs> utf8;
    FieldTexts fields;
    DesignRecord design;
    const QString readError = files_->forEachRow(document_->path(), [&](const ui::ScheduleRow& row) {
        const DesignCode& code = *row.design.code;
        for (std::size_t i = 0; i < code.inputs.size(); ++i) {
            utf8[i] = row.design.text(i).toStdString();
            fields.set(i, utf8[i]);
        }
        // Set for each row, as the code is the row's own and not the window's.
        settings.code = &code;
        designCommand(fields, settings, design);
        kept.add(row.design.lines.mark.toStdString(), row.line, design, fields);
    });
    const output::PackageRows rows = [&](const output::EachPackageRow& each) -> std::string {
        // A schedule that could not be read to its end yields its error in place of the rows read
        // before it, so writePackage gets no shortened package to write.
        if (!readError.isEmpty()) return readError.toStdString();
        return kept.rows()(each);
    };

    // QSaveFile writes to a temporary file and replaces the one at path in commit, which is
    // reached when nothing went wrong before. A failed open, write or commit ends in the same
    // message, with the earlier file untouched.
    QSaveFile file(path);
    QString error = file.open(QIODevice::WriteOnly) ? output::writePackage(file, heading, rows) : file.errorString();
    if (error.isEmpty() && !file.commit()) error = file.errorString();
    if (!error.isEmpty()) {
        file.cancelWriting();
        dialogs_.message(QStringLiteral("The calculation package cannot be written as \"%1\": %2. The file on disk "
                                        "is as it was.")
                             .arg(path, error),
                         title, output::MessageIcon::Stop);
        return;
    }
    // Kept after a successful write alone, so a path that failed is not offered the next time. The
    // package counts as written even if no program can show it.
    lastPackageName_ = path;
    if (!dialogs_.openWithDefaultApplication(path))
        dialogs_.message(QStringLiteral("The calculation package was saved as \"%1\". No program to show PDF files is "
                                        "installed, so it was not opened.")
                             .arg(path),
                         title, output::MessageIcon::Information);
}

void Form1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The sketch is painted on the window itself, beneath its child labels, and with the same
    // scale_ that placed them, so that the captions meet the lines at any screen resolution.
    drawSketch(painter, scale_);
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    // Keys that the focused control leaves alone come here: Enter presses DESIGN.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        designButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form1::closeEvent(QCloseEvent* event)
{
    // The window offers no close command of its own: the program ends through exit or Esc. A
    // request from the desktop to close it (the session ending) with changes not saved asks, and
    // ends the program once they are kept or given up.
    event->ignore();
    // The event stays ignored in each case, so Qt does not close the window here; ending the
    // program is left to whoever receives exitRequested. With no changes the request has no
    // effect.
    if (document_->hasUnsavedChanges() && document_->requestClose()) emit exitRequested();
}

void Form1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window is shown again after the about box, and must then keep its place and its focus.
    if (shownOnce_) return;
    shownOnce_ = true;
    // Puts the middle of the window on the middle of the free screen area: for an area of 1920 by
    // 1040 at the origin and a window of 800 by 600, (959, 519) less (399, 299) gives (560, 220).
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    field(7)->setFocus(Qt::OtherFocusReason); // the first of the tab order
}

} // namespace corbel::ui
