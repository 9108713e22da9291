/*
 * Holds the text that explains the tool on the command line. It is plain prose that nothing ties
 * to the code: the status words repeat `statusName`, the limit of 10000 repeats `maxColumns`, and
 * the exit statuses repeat `ExitStatus`. A change to one of those, or to a column or a default,
 * has to be made here by hand as well.
 */
#include "batchhelp.h"

namespace corbel::batch {

std::string usage()
{
    // A raw string, printed as it stands: indentation and line breaks are part of the text, and
    // backslashes would not be escapes. It starts right after the opening parenthesis, so no blank
    // line comes first, and it ends with a line feed. A closing parenthesis directly followed by a
    // double quote would end the literal early.
    return R"(Usage: corbel-batch [-o OUTPUT] [INPUT]

Designs one reinforced-concrete corbel for each row of a CSV schedule, exactly as
the DESIGN button of Corbel Design does, and writes the results as CSV.

INPUT is a CSV file (standard input when it is missing or "-"); the results go to
standard output, or to OUTPUT with -o.

Input: the first line is a header naming the columns. These columns are inputs,
each cell read as the window reads its field (a leading number; 12abc reads 12,
letters alone read 0, the period is the decimal point):
  Qu, Nu        ultimate vertical and horizontal loads, t
  Fcu           concrete strength, kg/cm2
  Fy, Fyv, Fyh  yield stress of the main steel, vertical and horizontal stirrups
  a, y          distance of Qu from the column face, height of Nu above the top, cm
  t, te, cover  depth at the column face, at the outer end, cover, cm
  b             width, cm
  phiMain, phiV, phiH   bar diameters of the main steel, vertical and horizontal
                stirrups, mm
  brV, brH      branches of one vertical and one horizontal stirrup
A missing input column takes the window's default (Qu 30, Nu 6, Fcu 250, Fy 3600,
Fyv 2400, Fyh 3600, a 40, y 10, t 70, te 40, cover 5, b 35, phiMain 16, phiV 8,
phiH 10, brV 2, brH 2). Any other column (a mark, an id) is copied unchanged.
Empty lines are skipped; every other line must have as many cells as the header,
which names at most 10000 columns.

Output: the input columns as given, then
  status     designed, input-error, shear-friction-unsafe, depth-unsafe or
             undefined (inputs that leave a quantity without a value)
  message    what the window's message box would say; empty when designed
  Mu qu An Asf C1 J Af As1 As2 Asmin As Ah nMain nH sV AvReq
             the quantities the design worked out (empty when the run stopped
             before them), in t.m, kg/cm2 and cm2, with '.' as the separator and
             as many digits as it takes to read back the same number
  main_line horizontal_line vertical_line
             the three result lines of the window

Exit status: 0 when every row was designed or given its result, 2 for bad usage
or a malformed line (reported with its line number after the rows before it are
written), 1 when the input cannot be read or the output cannot be written.
)";
}

} // namespace corbel::batch
