/*
 * Turns the argument list into a BatchOptions in two passes. First CLI11 parses the words, storing
 * some straight into the options and others into members of a local CommandLine; then a chain of
 * checks moves those members over, stopping at the first refusal. The options that other units
 * declare go through the same two passes, in the order of the vector they come in. The app and the
 * CommandLine must both live through both passes, since the parser writes into the one and the
 * checks ask the other what was given. An error can leave the options partly filled.
 */
#include "commandline.h"

#include "batch/running/suggestion.h"
#include "batch/writing/numberstyle.h"
#include "helplayout.h"
#include "helptext.h"

#include <CLI/CLI.hpp>

namespace corbel::batch {

namespace {

// Inclusive: --jobs 1024 is taken and 1025 refused.
constexpr int maxJobs = 1024;

// The match is exact and minds case, so "Comma" is refused. The last tab spelling is a backslash
// and a t, two characters, as they arrive when the shell does not expand them. An empty result
// means the name is unknown.
std::optional<char> separatorNamed(const std::string& name)
{
    if (name == "comma" || name == ",") return ',';
    if (name == "semicolon" || name == ";") return ';';
    if (name == "tab" || name == "\t" || name == "\\t") return '\t';
    return std::nullopt;
}

// Returns the exit status of a usage error, so that a caller can print and end in one statement.
int usageError(std::ostream& err, const std::string& message)
{
    err << "corbel-batch: " << message << "\nTry 'corbel-batch --help'.\n";
    return 2;
}

// The tool's own options: each declared in its group, with its help, and once the line is parsed
// checked and taken into the options, in the order that says the first refusal. The options of
// other units are declared after these, before the program's (the help lists the groups in the
// order they first appear), and taken after --jobs.
class CommandLine {
public:
    // Keeps a reference: the options must outlive this object.
    explicit CommandLine(BatchOptions& options) : options_(options) {}

    void declare(CLI::App& app, const std::vector<CommandLineOption*>& more)
    {
        declareInput(app);
        declareReading(app);
        declareChecks(app);
        declareOutput(app);
        declareRunning(app);
        for (CommandLineOption* option : more) option->declare(app);
        declareProgram(app);
    }

    // The words of the first usage error, if any.
    std::optional<std::string> take(const CLI::App& app, const std::vector<CommandLineOption*>& more)
    {
        // Each later step runs only while nothing is refused, so the order of these lines decides
        // which of several mistakes is told.
        std::optional<std::string> refused = takeRemaining(app);
        if (!refused) refused = takeReading();
        if (!refused) refused = takeColumnsAndDigits();
        if (!refused) refused = takeJobs();
        // The loop goes on after a refusal but takes no further option, so a unit's take() can
        // count on the steps above having passed.
        for (CommandLineOption* option : more)
            if (!refused) refused = option->take();
        if (!refused) refused = takeOutput();
        return refused;
    }

private:
    void declareInput(CLI::App& app);
    void declareReading(CLI::App& app);
    void declareChecks(CLI::App& app);
    void declareOutput(CLI::App& app);
    void declareRunning(CLI::App& app);
    void declareProgram(CLI::App& app);

    std::optional<std::string> takeRemaining(const CLI::App& app) const;
    std::optional<std::string> takeReading();
    std::optional<std::string> takeColumnsAndDigits();
    std::optional<std::string> takeJobs();
    std::optional<std::string> takeOutput();

    BatchOptions& options_;
    // What the parser stored, not yet checked; the take methods judge it and copy it into the
    // options.
    std::string separator_, columns_, units_;
    bool comma_ = false, point_ = false;
    int digits_ = 0, jobs_ = 0;
    // Set by the declare methods and owned by the app. Their count() tells an option that was
    // given from one left out, which the value alone cannot: 0 is both the initial digits_ and a
    // valid --digits.
    CLI::Option* columnsOption_ = nullptr;
    CLI::Option* digitsOption_ = nullptr;
    CLI::Option* jobsOption_ = nullptr;
    CLI::Option* unitsOption_ = nullptr;
};

void CommandLine::declareInput(CLI::App& app)
{
    // Without INPUT the option keeps its initial "-", standard input. The empty type name keeps
    // the help from printing a type word after the name.
    app.add_option("INPUT", options_.input,
                   "the schedule: a CSV file (standard input when missing or \"-\") or a spreadsheet "
                   "(.xlsx, .ods, .xls)")
        ->type_name("");
}

void CommandLine::declareReading(CLI::App& app)
{
    app.add_option("--separator", separator_,
                   "cells separated by SEP: comma, semicolon or tab (the character itself too); "
                   "found from the header line when not given")
        ->type_name("SEP")
        ->group("Reading");
    CLI::Option* commaOption = app.add_flag("--decimal-comma", comma_,
                                            "a comma in a number is its decimal point (\"30,5\" is 30.5); "
                                            "the default in a file separated by semicolons or tabs")
                                   ->group("Reading");
    // The exclusion makes the parser itself refuse the two flags together, so takeReading never
    // has to choose between them.
    app.add_flag("--decimal-point", point_,
                 "only a period is a decimal point (\"30,5\" reads 30 and is warned); "
                 "the default in a file separated by commas")
        ->group("Reading")
        ->excludes(commaOption);
    // A vector option would otherwise go on taking the words after its first value: in
    // "--keep-column No file.csv" the file must stay free to be INPUT.
    app.add_option("--keep-column", options_.keepColumns,
                   "copy the column NAME as it is, though its name is a near miss of an input's "
                   "(\"No\" beside \"Nu\"); may be given more than once")
        ->type_name("NAME")
        ->allow_extra_args(false)
        ->group("Reading");
}

void CommandLine::declareChecks(CLI::App& app)
{
    app.add_flag("--strict", options_.strict, "a row with any warning is an input-error row, not designed")
        ->group("Checks");
    app.add_flag("--minimum-nu", options_.minimumNu,
                 "design a row whose Nu is below 0.2 Qu with Nu = 0.2 Qu, the least the code takes, and say so "
                 "in its warnings (the Nu column is written as given)")
        ->group("Checks");
    declareSuggest(app, options_.suggest);
}

void CommandLine::declareOutput(CLI::App& app)
{
    // Stored directly, with "-" still as typed; takeOutput settles what it means.
    app.add_option("-o,--output", options_.output,
                   "write the results to FILE (\"-\": standard output, the default, but with --drawings "
                   "or --report the results are written only when -o is given); a .xlsx, .ods or .xls name "
                   "makes a spreadsheet, any other a CSV file")
        ->type_name("FILE")
        ->group("Output");
    // Kept as one text: its names can be checked only against the input's header, which is not
    // read yet.
    columnsOption_ = app.add_option("--columns", columns_,
                                    "write only these columns, in this order, separated by commas: the input's "
                                    "columns, status, message, warnings, any quantity, the lines, and with --suggest "
                                    "the suggestion's")
                         ->type_name("LIST")
                         ->group("Output");
    digitsOption_ = app.add_option("--digits", digits_,
                                   "round the quantities to N decimals for reading (default: as many "
                                   "as read back the same number)")
                        ->type_name("N")
                        ->group("Output");
    unitsOption_ =
        app.add_option("--units", units_,
                       "give the results (quantities, lines, the code checks' values) in SYSTEM: si (kN, mm, "
                       "N/mm2, mm2, kN.m) or t-cm (t, cm, kg/cm2, cm2, t.m); default: the system of the input's "
                       "marked columns when they agree, else t-cm")
            ->type_name("SYSTEM")
            ->group("Output");
    app.add_flag("--keep-partial", options_.keepPartial,
                 "after a malformed line, keep the rows before it in FILE (without it FILE is left as it was)")
        ->group("Output");
    app.add_flag("--keep-formulas", options_.keepFormulas,
                 "write a text that a spreadsheet would take as a formula (=, +, -, @) as it came, without the "
                 "leading apostrophe that marks it as a text")
        ->group("Output");
}

void CommandLine::declareRunning(CLI::App& app)
{
    jobsOption_ = app.add_option("-j,--jobs", jobs_,
                                 "design a CSV schedule's rows on N threads, each a block of rows at a time, the "
                                 "results written in the input's order, the same bytes for any N (default, and "
                                 "at most: the processors the tool may run on)")
                      ->type_name("N")
                      ->group("Running");
}

void CommandLine::declareProgram(CLI::App& app)
{
    // Neither flag is checked in a take method: each makes parse throw, and parseCommandLine
    // catches that and prints.
    app.set_help_flag("-h,--help", "print this help and exit")->group("Program");
    app.set_version_flag("--version", helpVersion(), "print the version and exit")->group("Program");
}

// INPUT has taken the first free word, so whatever is left over is a mistake. For "a.csv b.csv"
// the words are "only one input file can be given (a.csv and b.csv)". The first leftover other
// than "--" decides.
std::optional<std::string> CommandLine::takeRemaining(const CLI::App& app) const
{
    for (const std::string& extra : app.remaining()) {
        if (extra == "--") continue;
        // A lone "-" names standard input and is no option, so it is told as a second input file.
        if (extra.size() > 1 && extra[0] == '-') return "unknown option " + extra;
        return "only one input file can be given (" + options_.input + " and " + extra + ")";
    }
    return std::nullopt;
}

std::optional<std::string> CommandLine::takeReading()
{
    // Without a separator text the option stays empty, which leaves the separator to be found from
    // the header line.
    if (!separator_.empty()) {
        options_.separator = separatorNamed(separator_);
        if (!options_.separator) return "--separator " + separator_ + ": give comma, semicolon or tab";
    }
    // With neither flag the mark stays unset, and the default goes by the file's separator.
    if (comma_) options_.mark = DecimalMark::PeriodOrComma;
    if (point_) options_.mark = DecimalMark::Period;
    return std::nullopt;
}

std::optional<std::string> CommandLine::takeColumnsAndDigits()
{
    // Set only when given, so that the run can tell a chosen list from none.
    if (columnsOption_->count() > 0) options_.columns = columns_;
    if (digitsOption_->count() > 0) {
        // Both ends are valid: 0 rounds to whole numbers.
        if (digits_ < 0 || digits_ > maxDigits)
            return "--digits " + std::to_string(digits_) + ": give a whole number from 0 to " +
                   std::to_string(maxDigits);
        options_.digits = digits_;
    }
    return std::nullopt;
}

std::optional<std::string> CommandLine::takeJobs()
{
    // The range is checked before the cast, as a negative number would turn into a huge unsigned
    // one.
    if (jobsOption_->count() > 0) {
        if (jobs_ < 1 || jobs_ > maxJobs)
            return "--jobs " + std::to_string(jobs_) + ": give a whole number from 1 to " + std::to_string(maxJobs);
        options_.jobs = static_cast<unsigned>(jobs_);
    }
    return std::nullopt;
}

std::optional<std::string> CommandLine::takeOutput()
{
    // Must come before "-" is cleared below: "-o -" has to end with outputGiven true and an empty
    // output, which asks for the results on standard output even beside --drawings or --report.
    options_.outputGiven = !options_.output.empty();
    // Left null when not given, so that the input's columns choose the system. Only the spellings
    // below are taken; "Si" is refused.
    if (unitsOption_->count() > 0) {
        if (units_ == "si" || units_ == "SI")
            options_.units = &UnitSystem::si();
        else if (units_ == "t-cm")
            options_.units = &UnitSystem::tCm();
        else
            return "--units " + units_ + ": give si or t-cm";
    }
    // From here on an empty name alone stands for standard output.
    if (options_.output == "-") options_.output.clear();
    return std::nullopt;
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
    // The parser keeps references to this object's members, so it must stay in place until parse
    // and take are done.
    CommandLine line(options);
    line.declare(app, more);

    try {
        // CallForHelp and CallForVersion derive from ParseError, so their handlers must stand
        // before the general one; after it, --help would end as a usage error with status 2.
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
    // Only after a parse that did not throw, as the checks read the stored values and the options'
    // counts.
    if (const std::optional<std::string> refused = line.take(app, more)) return usageError(err, *refused);
    return std::nullopt;
}

} // namespace corbel::batch
