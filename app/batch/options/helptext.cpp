/*
 * Builds the words that stand around the option list in the help, and the version line. Most of it
 * is fixed text broken into lines by hand; only the paragraph of defaults is made at run time,
 * from the default code's input table, so that it follows that table when it changes. helpFooter
 * joins the pieces, and their line ends matter: columnsWords ends with a line break so that the
 * defaults start on the next line, while the later sections end without one and get theirs when
 * joined. A new section is printed only once it is listed in sectionsAfterDefaults, at the place
 * it is to have.
 */
#include "helptext.h"

#include "design/codes.h"
#include "design/designcode.h"
#include "helplayout.h"

#include <string_view>

namespace corbel::batch {

namespace {

// The words after the options, a section a text, in the order the help gives them.

// The header's columns and their units; the defaults follow, made from the input table.
constexpr std::string_view columnsWords =
    R"help(Input: the first line of a CSV file, or the first row of a spreadsheet's first
sheet, is a header naming the columns. These columns are inputs, named exactly
so (blanks around a name, and a unit in brackets after it, are allowed:
"Qu (t)", "Qu (kN)", "Fcu [N/mm2]"), read in these units unless marked:
  Qu, Nu        ultimate vertical and horizontal loads, t
  Fcu           concrete strength, kg/cm2
  Fy, Fyv, Fyh  yield stress of the main steel, vertical and horizontal stirrups
  a, y          distance of Qu from the column face, height of Nu above the
                top, cm
  t, te, cover  depth at the column face, at the outer end, cover, cm
  b             width, cm
  phiMain, phiV, phiH   bar diameters of the main steel, vertical and horizontal
                stirrups, mm
  brV, brH      branches of one vertical and one horizontal stirrup
A column marked with another unit, by its brackets or by a units row under the
header, is converted from it exactly (1 t = 9.80665 kN, 1 kg/cm2 = 0.0980665
N/mm2, 1 cm = 10 mm): loads in kN, N or t (ton, tonne), lengths in mm, cm or m,
stresses in N/mm2, MPa or kg/cm2; bar diameters are in mm, branches counted.
The columns of one file may mix the two systems.
The window's captions name the inputs they caption too ("Fy vl.s", "a (cm)",
"VL. stirrups dim (mm)"). A name that differs from an input's only in case or
blanks, by a slip of one letter or a swap of two neighbours (QU, phi_main, Fuc,
Qy) is refused with the input it resembles; --keep-column NAME copies such a
column when it is meant (No beside Nu). So are a name holding an invisible
character (a zero-width space, a byte-order mark, a control character: the
message names it, U+200B), a bracket left open after an input's name
("Fcu (kg/cm2"), a unit the input cannot be given in (the message names those
it can) and a header that names no input at all.
)help";

// How the cells read: numbers, separators, decimal marks, blank rows and the limits of a line.
constexpr std::string_view cellsWords =
    R"help(Each cell of an input column is read as the window reads its field: a leading
number (12abc reads 12, letters alone and a blank cell read 0); a spreadsheet's
numeric cell is read as the number it holds, and a formula's error in an input
(#DIV/0!, #REF!) makes its row an input error. The separator is the one of
comma, semicolon and tab that the header line holds most (said on standard error
when it is not a comma), unless the first line is Excel's "sep=;" (or "sep=," or
a tab), which names it and is no row. In a file separated by semicolons or tabs
a comma is a decimal point ("30,5" is 30.5). A number that looks written with a
thousands separator other than the file's decimal mark ("3.600" in a file of
decimal commas, "3,600" in one of decimal points: one to three digits, then
groups of exactly three) makes its row an input error, unless --decimal-comma
or --decimal-point says how to read it. A units row right under the header (t,
kN, cm, mm...) marks the columns, and is not designed. Empty lines are skipped;
so are blank rows (every cell empty or blanks, a spreadsheet's empty row), which
the summary counts ("2 blank rows skipped"). Every other line must have as many
cells as the header, which names at most 10000 columns.
No line may be longer than 4 MB (4194304 bytes): a longer one (a quote that is
never closed, say) is reported at its line as soon as it passes that limit.)help";

// What the output holds, in which units, and how a CSV or a spreadsheet writes it.
constexpr std::string_view outputWords = R"help(Output: the input columns as given, then
  status     designed, input-error, shear-friction-unsafe, depth-unsafe or
             undefined (inputs that leave a quantity without a value)
  message    what the window's message box would say, empty when designed; an
             input error names the column and the rule it broke
  warnings   each input cell not read whole (Fy "3,600" read as 3), each blank
             one (cover blank, read as 0), and each code check the design breaks
             (no vertical stirrup spacing fits...), joined by "; "
  Mu qu An Asf C1 J Af As1 As2 Asmin As Ah nMain nH sV AvReq
             the quantities the design worked out (empty when the run stopped
             before them), in t.m, kg/cm2, cm2 and cm, or in SI (kN.m, N/mm2,
             mm2 and mm), with as many digits as it takes to read back the same
             number
  main_line horizontal_line vertical_line
             the three result lines of the window
The quantities, the lines and the code checks' values among the warnings are
in SI when the input's marked columns are all in SI (kN, N, mm, m, N/mm2, MPa),
else in t, cm and kg/cm2; --units chooses. The output has a units row when the
input has one or a unit is converted: each input column's unit as read, each
quantity's as written.
A CSV output is separated as its input was, writes decimal commas when its
input read them, and begins with a byte-order mark when its input did. A
spreadsheet output holds numbers as numbers, to the 15 significant digits that
LibreOffice stores (a CSV output keeps every digit). A text that a spreadsheet
would take as a formula (=HYPERLINK(...), @SUM(1): it begins with =, +, -, @, a
tab or a return and is no number) is written with a leading apostrophe, and
read back without it; --keep-formulas writes it as it came.
Spreadsheets are read and written by a LibreOffice of the tool's own (headless,
on a private pipe, macros never run).)help";

// What becomes of -o FILE when a run fails or is stopped.
constexpr std::string_view outputFileWords =
    R"help(With -o FILE the results go to a temporary file beside FILE, which takes FILE's
place only when the run ends well: after an error, or when ended by SIGINT
(Ctrl-C), SIGTERM or SIGHUP (which end any run within a second, the tool's
office with it), an earlier FILE is left as it was. A malformed line is
reported with its number; the rows before it are kept in FILE only with
--keep-partial (on standard output they have gone out already).)help";

// The threads of a CSV schedule into CSV results.
constexpr std::string_view threadsWords =
    R"help(The rows of a CSV schedule written as CSV are designed on every processor the
tool may run on (or on --jobs N threads, at most one a processor), a block of
rows at a time, and written in the input's order: the results are the same
bytes whatever the number.)help";

// What the run tells on standard error.
constexpr std::string_view progressWords =
    R"help(On a terminal, a progress line is shown on standard error while the run goes on;
at the end a one-line summary of the outcomes is written there.)help";

// How the program ends.
constexpr std::string_view exitWords =
    R"help(Exit status: 0 when every row was designed or given its result (warnings or
not), 2 for bad usage, a refused header or a malformed line, 1 when the input
cannot be read or the output cannot be written. A run ended by a signal ends by
that signal.)help";

// The sections after the defaults, each after a blank line.
constexpr std::string_view sectionsAfterDefaults[] = {cellsWords,   outputWords,   outputFileWords,
                                                      threadsWords, progressWords, exitWords};

// The defaults, from the default code's input table.
std::string defaults()
{
    // The table gives the symbols, the default texts and their order, so nothing here needs a
    // change when an input is added or its default altered.
    const DesignCode& code = defaultCode();
    // Collected as one long line, without breaks, since the length of the list is known only at
    // run time. The unit system's name comes from the same code as the values, so the two cannot
    // disagree.
    std::string text =
        "A missing input column takes the window's default, in " + std::string(code.units->name()) + " (";
    // Makes "symbol value" pairs with a comma between them: nothing goes before the first, ", "
    // before each later one, as in "(A 1, B 2, C 3". The conversions to std::string are needed
    // because a string and a string_view do not join with +.
    for (std::size_t i = 0; i < code.inputs.size(); ++i)
        text += std::string(i ? ", " : "") + std::string(code.inputs[i].symbol) + " " +
                std::string(code.inputs[i].defaultText);
    // Wrapped as a whole, closing sentence included, to the same 80 characters that the fixed
    // sections keep by hand. Lines break at any blank, so a symbol may end one line and its value
    // begin the next. The result has no line break at its end, as helpFooter expects.
    return wrapped(text + "), which is said on standard error. Any other column (a mark, an id) is copied "
                          "unchanged.",
                   helpWidth);
}

} // namespace

// Becomes the app's description, which the help layout prints under the usage line.
std::string helpDescription()
{
    // Printed as it stands, not wrapped, so a change of wording must keep the lines within 80
    // characters by hand. The last line has no break, because the layout adds one.
    return "Designs one reinforced-concrete corbel for each row of a schedule, exactly as\n"
           "the DESIGN button of Corbel Design does, and writes the results as CSV or as a\n"
           "spreadsheet.";
}

// CORBEL_VERSION has to be a string, not a bare number, for this to join. The text has no line
// end: the handler of --version adds it.
std::string helpVersion() { return std::string("corbel-batch ") + CORBEL_VERSION; }

// Put together anew at each call, and handed to CLI11 as the footer, after the option groups.
std::string helpFooter()
{
    // No blank line goes between the two: the defaults carry on the section about the input's
    // columns.
    std::string text = std::string(columnsWords) + defaults();
    // The inner += gives back text itself, so both pieces are appended in place. The first line
    // break ends the line before, the second makes the blank line that sets the sections apart; a
    // section that ended with a break of its own would be preceded or followed by one blank line
    // too many.
    for (const std::string_view section : sectionsAfterDefaults) (text += "\n\n") += section;
    // Ends the last section's line, which has no break of its own.
    return text + "\n";
}

} // namespace corbel::batch
