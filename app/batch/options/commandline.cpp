#include "commandline.h"

#include "batch/running/suggestion.h"
#include "batch/writing/numberstyle.h"
#include "helplayout.h"
#include "helptext.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace corbel::batch {

namespace {

std::optional<char> separatorNamed(const std::string& name)
{
    if (name == "comma" || name == ",") return ',';
    if (name == "semicolon" || name == ";") return ';';
    if (name == "tab" || name == "\t" || name == "\\t") return '\t';
    return std::nullopt;
}

constexpr int maxJobs = 1024;

int usageError(std::ostream& err, const std::string& message)
{
    err << "corbel-batch: " << message << "\nTry 'corbel-batch --help'.\n";
    return 2;
}

} // namespace

std::optional<int> parseCommandLine(int argc, const char* const* argv, BatchOptions& options, std::ostream& out,
                                    std::ostream& err, const std::vector<CommandLineOption*>& more)
{
    CLI::App app(helpDescription(), "corbel-batch");
    layOutHelp(app);
    app.footer(helpFooter());
    app.set_help_flag(); // added last, so that its group comes last
    app.allow_extras();  // told below in words of our own

    app.add_option("INPUT", options.input,
                   "the schedule: a CSV file (standard input when missing or \"-\") or a spreadsheet "
                   "(.xlsx, .ods, .xls)")
        ->type_name("");
    std::string separator;
    app.add_option("--separator", separator,
                   "cells separated by SEP: comma, semicolon or tab (the character itself too); "
                   "found from the header line when not given")
        ->type_name("SEP")
        ->group("Reading");
    bool comma = false, point = false;
    CLI::Option* commaOption = app.add_flag("--decimal-comma", comma,
                                            "a comma in a number is its decimal point (\"30,5\" is 30.5); "
                                            "the default in a file separated by semicolons or tabs")
                                   ->group("Reading");
    app.add_flag("--decimal-point", point,
                 "only a period is a decimal point (\"30,5\" reads 30 and is warned); "
                 "the default in a file separated by commas")
        ->group("Reading")
        ->excludes(commaOption);
    app.add_flag("--strict", options.strict, "a row with any warning is an input-error row, not designed")
        ->group("Checks");
    app.add_flag("--minimum-nu", options.minimumNu,
                 "design a row whose Nu is below 0.2 Qu with Nu = 0.2 Qu, the least the code takes, and say so "
                 "in its warnings (the Nu column is written as given)")
        ->group("Checks");
    declareSuggest(app, options.suggest);
    app.add_option("-o,--output", options.output,
                   "write the results to FILE (\"-\": standard output, the default, but with --drawings "
                   "or --report the results are written only when -o is given); a .xlsx, .ods or .xls name "
                   "makes a spreadsheet, any other a CSV file")
        ->type_name("FILE")
        ->group("Output");
    app.add_option("--keep-column", options.keepColumns,
                   "copy the column NAME as it is, though its name is a near miss of an input's "
                   "(\"No\" beside \"Nu\"); may be given more than once")
        ->type_name("NAME")
        ->allow_extra_args(false)
        ->group("Reading");
    std::string columns;
    CLI::Option* columnsOption =
        app.add_option("--columns", columns,
                       "write only these columns, in this order, separated by commas: the input's "
                       "columns, status, message, warnings, any quantity, the lines, and with --suggest "
                       "the suggestion's")
            ->type_name("LIST")
            ->group("Output");
    int digits = 0;
    CLI::Option* digitsOption = app.add_option("--digits", digits,
                                               "round the quantities to N decimals for reading (default: as many "
                                               "as read back the same number)")
                                    ->type_name("N")
                                    ->group("Output");
    int jobs = 0;
    CLI::Option* jobsOption =
        app.add_option("-j,--jobs", jobs,
                       "design a CSV schedule's rows on N threads, each a block of rows at a time, the "
                       "results written in the input's order, the same bytes for any N (default, and "
                       "at most: the processors the tool may run on)")
            ->type_name("N")
            ->group("Running");
    for (CommandLineOption* option : more) option->declare(app);
    std::string units;
    CLI::Option* unitsOption =
        app.add_option("--units", units,
                       "give the results (quantities, lines, the code checks' values) in SYSTEM: si (kN, mm, "
                       "N/mm2, mm2, kN.m) or t-cm (t, cm, kg/cm2, cm2, t.m); default: the system of the input's "
                       "marked columns when they agree, else t-cm")
            ->type_name("SYSTEM")
            ->group("Output");
    app.add_flag("--keep-partial", options.keepPartial,
                 "after a malformed line, keep the rows before it in FILE (without it FILE is left as it was)")
        ->group("Output");
    app.add_flag("--keep-formulas", options.keepFormulas,
                 "write a text that a spreadsheet would take as a formula (=, +, -, @) as it came, without the "
                 "leading apostrophe that marks it as a text")
        ->group("Output");

    app.set_help_flag("-h,--help", "print this help and exit")->group("Program");
    app.set_version_flag("--version", helpVersion(), "print the version and exit")->group("Program");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        out << helpVersion() << '\n';
        return 0;
    } catch (const CLI::ParseError& error) {
        return usageError(err, error.what());
    }

    for (const std::string& extra : app.remaining()) {
        if (extra == "--") continue;
        if (extra.size() > 1 && extra[0] == '-') return usageError(err, "unknown option " + extra);
        return usageError(err, "only one input file can be given (" + options.input + " and " + extra + ")");
    }
    if (!separator.empty()) {
        options.separator = separatorNamed(separator);
        if (!options.separator) return usageError(err, "--separator " + separator + ": give comma, semicolon or tab");
    }
    if (comma) options.mark = DecimalMark::PeriodOrComma;
    if (point) options.mark = DecimalMark::Period;
    if (columnsOption->count() > 0) options.columns = columns;
    if (digitsOption->count() > 0) {
        if (digits < 0 || digits > maxDigits)
            return usageError(err, "--digits " + std::to_string(digits) + ": give a whole number from 0 to " +
                                       std::to_string(maxDigits));
        options.digits = digits;
    }
    if (jobsOption->count() > 0) {
        if (jobs < 1 || jobs > maxJobs)
            return usageError(err, "--jobs " + std::to_string(jobs) + ": give a whole number from 1 to " +
                                       std::to_string(maxJobs));
        options.jobs = static_cast<unsigned>(jobs);
    }
    for (CommandLineOption* option : more)
        if (const std::optional<std::string> refused = option->take()) return usageError(err, *refused);
    options.outputGiven = !options.output.empty();
    if (unitsOption->count() > 0) {
        if (units == "si" || units == "SI")
            options.units = &UnitSystem::si();
        else if (units == "t-cm")
            options.units = &UnitSystem::procedure();
        else
            return usageError(err, "--units " + units + ": give si or t-cm");
    }
    if (options.output == "-") options.output.clear();
    return std::nullopt;
}

} // namespace corbel::batch
