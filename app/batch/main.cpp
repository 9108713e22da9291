// corbel-batch [OPTIONS] [INPUT]: see options/helptext.cpp for what it reads and writes.
//
// The program's part is the files: it picks the reader by the input's name (CSV, or a spreadsheet
// through an office of its own), the writer by the output's, runs the schedule (batchrun.h), and
// then keeps the results file or leaves the earlier one as it was (outputfile.h).

#include "batch/options/commandline.h"
#include "batch/reading/sheetsource.h"
#include "batch/running/batchrun.h"
#include "batch/running/csvrun.h"
#include "batch/running/progress.h"
#include "batch/writing/csvrowwriter.h"
#include "batch/writing/drawings/drawingsoption.h"
#include "batch/writing/package/reportoption.h"
#include "batch/writing/sheetrowwriter.h"
#include "output/office/office.h"
#include "output/office/officeerror.h"
#include "schedule/csvsource.h"
#include "schedule/outputfile.h"
#include "schedule/stopsignals.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <malloc.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace corbel;
using namespace corbel::batch;

using corbel::schedule::Conventions;
using corbel::schedule::CsvSource;
using corbel::schedule::endByStopSignal;
using corbel::schedule::FdSink;
using corbel::schedule::FdSource;
using corbel::schedule::OutputFile;
using corbel::schedule::RecordSource;
using corbel::schedule::separatorHint;
using corbel::schedule::separatorWords;
using corbel::schedule::stopOnSignals;

bool isSpreadsheetName(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
    std::string extension = path.substr(dot + 1);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == "xlsx" || extension == "ods" || extension == "xls";
}

void say(const std::string& message) { std::cerr << "corbel-batch: " << message << '\n'; }
void sayWords(std::string_view words) { say(std::string(words)); }

// What became of the output file, for the message after a failed run.
std::string leftAsItWas(const OutputFile& file)
{
    return file.targetExisted() ? file.target() + " is left as it was" : file.target() + " is not written";
}

struct Input {
    int fd = -1;
    std::optional<std::uint64_t> size;
};

class Program {
public:
    Program(const BatchOptions& options, DrawingsOption& drawings, ReportOption& report)
        : options_(options), drawings_(drawings), report_(report), stop_(stopOnSignals())
    {
    }
    int run();

private:
    // The steps of a run.
    int checkFiles();
    void openSchedule();
    void openResults();
    void startWriters();
    RunResult designSchedule();
    int finish(RunResult result);

    int openInput();
    void openSheet();
    void openCsv();
    bool outputIsInput() const { return isInput(options_.output); }
    bool isInput(const std::string& path) const;
    bool sheetOut() const { return !options_.output.empty() && isSpreadsheetName(options_.output); }
    // With drawings or a package the results are written where -o says, and only when it says.
    bool extras() const { return drawings_.asked() || report_.asked(); }
    NumberStyle numberStyle() const
    {
        return NumberStyle{conventions_.decimalComma(), options_.digits, options_.keepFormulas};
    }
    RunOptions runOptions();
    office::Office& office();
    std::string keepResults(RunResult& result);
    void storeSheet();

    const BatchOptions& options_;
    DrawingsOption& drawings_;
    ReportOption& report_;
    const std::atomic<bool>& stop_;
    Input input_;
    std::unique_ptr<office::Office> office_;
    std::unique_ptr<FdSource> bytes_;
    std::unique_ptr<RecordSource> source_;
    CsvSource* csvSource_ = nullptr; // source_, when it is a CSV file
    Conventions conventions_;
    std::unique_ptr<OutputFile> file_;
    std::unique_ptr<FdSink> sink_;
    std::unique_ptr<RowWriter> writer_;
    SheetRowWriter* sheetWriter_ = nullptr;
    RowWriters writers_; // writer_, and the drawings' and the package's
    std::optional<ProgressMeter> meter_;
    std::string inputName_;
};

office::Office& Program::office()
{
    if (!office_) {
        office::StartOptions headless;
        headless.headless = true;
        office_ = std::make_unique<office::Office>(headless);
        // A stop ends the office's calls too: a large sheet's opening waits for none.
        office_->endOnStop(stop_);
    }
    return *office_;
}

bool Program::isInput(const std::string& path) const
{
    struct stat in {
    }, out{};
    const bool inputStat = input_.fd >= 0 ? ::fstat(input_.fd, &in) == 0 : ::stat(options_.input.c_str(), &in) == 0;
    return inputStat && ::stat(path.c_str(), &out) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino &&
           S_ISREG(out.st_mode);
}

int Program::openInput()
{
    if (options_.input == "-") {
        input_.fd = STDIN_FILENO;
    } else if (!isSpreadsheetName(options_.input)) {
        input_.fd = ::open(options_.input.c_str(), O_RDONLY | O_CLOEXEC);
        if (input_.fd < 0) {
            say("cannot open " + options_.input + ": " + std::strerror(errno));
            return OutputFailed;
        }
    }
    struct stat seen {};
    if (input_.fd >= 0 && ::fstat(input_.fd, &seen) == 0 && S_ISREG(seen.st_mode))
        input_.size = static_cast<std::uint64_t>(seen.st_size);
    return Success;
}

int Program::run()
{
    if (const int refused = checkFiles(); refused != Success) return refused;
    try {
        openSchedule();
        openResults();
        startWriters();
    } catch (const std::runtime_error& error) {
        if (stop_.load()) return finish(RunResult{Interrupted, "interrupted", {}, false});
        say(error.what());
        return OutputFailed;
    }
    RunResult result = designSchedule();
    drawings_.tell(sayWords);
    return finish(std::move(result));
}

// The input opened, and neither the results nor the package to be written over it.
int Program::checkFiles()
{
    if (const int opened = openInput(); opened != Success) return opened;
    if (!options_.output.empty() && outputIsInput()) {
        say("the output " + options_.output + " is the input itself");
        return BadInput;
    }
    if (report_.asked() && isInput(*report_.target())) {
        say("the package " + *report_.target() + " is the input itself");
        return BadInput;
    }
    inputName_ = options_.input == "-" ? "standard input" : options_.input;
    return Success;
}

// The schedule's records, and the conventions of its cells: a spreadsheet's through the office,
// a CSV file's from its header line unless the options name them.
void Program::openSchedule()
{
    if (input_.fd < 0)
        openSheet();
    else
        openCsv();
}

void Program::openSheet()
{
    const std::string path = options_.input;
    office::Document document = [&] {
        try {
            return office().open(QFile::decodeName(path.c_str()), QString());
        } catch (const office::OfficeError& error) {
            const std::string what = error.what();
            throw std::runtime_error(what.find(path) != std::string::npos ? what : "cannot read " + path + ": " + what);
        }
    }();
    conventions_.separator = options_.separator.value_or(',');
    conventions_.mark = options_.mark.value_or(DecimalMark::Period);
    source_ = std::make_unique<SheetSource>(document, conventions_.mark, &stop_);
}

void Program::openCsv()
{
    bytes_ = std::make_unique<FdSource>(input_.fd, inputName_, &stop_);
    auto csv = std::make_unique<CsvSource>(*bytes_, options_.separator, options_.mark, input_.size);
    conventions_ = csv->conventions();
    csv->keepFormulaMarks(options_.keepFormulas);
    csvSource_ = csv.get();
    if (conventions_.separator != ',' || conventions_.decimalComma())
        say(inputName_ + ": cells separated by " + std::string(separatorWords(conventions_.separator)) +
            (conventions_.decimalComma() ? ", a comma read as the decimal point" : ", a period as the decimal point") +
            (options_.separator ? ""
             : conventions_.separatorLine
                 ? " (named by its sep= line; --separator, --decimal-point and --decimal-comma set them)"
                 : " (found from the header line; --separator, --decimal-point and "
                   "--decimal-comma set them)"));
    source_ = std::move(csv);
}

// The results' file and writer: a spreadsheet through the office, or CSV into -o's file or onto
// standard output. A CSV schedule into CSV results alone needs no writer: its road writes the
// records itself.
void Program::openResults()
{
    if (sheetOut()) {
        file_ = std::make_unique<OutputFile>(options_.output); // fails before an office is started
        std::unique_ptr<SheetRowWriter> writer;
        try {
            writer = std::make_unique<SheetRowWriter>(office().newSpreadsheet(), numberStyle(), conventions_.mark);
        } catch (const office::OfficeError& error) {
            throw std::runtime_error("cannot write " + options_.output + ": " + error.what());
        }
        sheetWriter_ = writer.get();
        writer_ = std::move(writer);
    } else if (!extras() || options_.outputGiven) {
        int fd = STDOUT_FILENO;
        std::string name = "standard output";
        if (!options_.output.empty()) {
            file_ = std::make_unique<OutputFile>(options_.output);
            fd = file_->fd();
            name = options_.output;
        }
        sink_ = std::make_unique<FdSink>(fd, name, file_ && file_->synced());
        if (!csvSource_ || extras())
            writer_ = std::make_unique<CsvRowWriter>(*sink_, conventions_.separator, numberStyle());
    }
}

// The writers that take the rows: the results', then the drawings' and the package's when asked.
void Program::startWriters()
{
    RowWriter* package = report_.start(conventions_);
    RowWriter* drawings = drawings_.start(conventions_, sayWords);
    if (writer_) writers_.add(*writer_);
    if (drawings) writers_.add(*drawings);
    if (package) writers_.add(*package);
}

RunOptions Program::runOptions()
{
    RunOptions run;
    run.conventions = conventions_;
    run.strict = options_.strict;
    run.suggest = options_.suggest;
    run.minimumNu = options_.minimumNu;
    run.columns = options_.columns;
    run.keepColumns = options_.keepColumns;
    run.markGiven = options_.mark.has_value();
    if (input_.fd >= 0) run.separatorHint = separatorHint(conventions_.separator, options_.separator.has_value());
    run.note = sayWords;
    if (::isatty(STDERR_FILENO)) {
        meter_.emplace(STDERR_FILENO);
        run.progress = [this](long long rows, std::optional<double> fraction) { meter_->update(rows, fraction); };
        run.progressEvery = 256;
    }
    run.stop = &stop_;
    run.units = options_.units;
    // Threads beyond the processors would design no faster, each holding a designer's memory.
    run.jobs = std::min(options_.jobs.value_or(processorsToRunOn()), processorsToRunOn());
    return run;
}

// A CSV schedule into CSV results takes the road of blocks and threads; any spreadsheet, and a run
// that also draws or reports its rows, the road of records.
RunResult Program::designSchedule()
{
    const RunOptions run = runOptions();
    RunResult result = csvSource_ && !sheetOut() && !extras() ? runCsvBatch(*csvSource_, *sink_, run, numberStyle())
                                                              : runBatch(*source_, writers_, run);
    if (meter_) meter_->clear();
    return result;
}

// The office stores the sheet inside its own profile, which goes with it however the program ends,
// and the bytes are copied into the output file.
void Program::storeSheet()
{
    const std::size_t dot = options_.output.rfind('.');
    const std::string stored =
        QFile::encodeName(office().profileFolder()).toStdString() + "/results" + options_.output.substr(dot);
    try {
        sheetWriter_->store(stored, options_.output);
    } catch (const office::OfficeError& error) {
        throw std::runtime_error("cannot write " + options_.output + ": " + error.what());
    }
    const int in = ::open(stored.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) throw std::runtime_error("cannot write " + options_.output + ": the office stored no file");
    FdSource source(in, "the stored sheet", &stop_);
    FdSink sink(file_->fd(), options_.output);
    std::vector<char> buffer(1 << 16);
    try {
        for (std::size_t n; (n = source.read(buffer.data(), buffer.size())) > 0;) sink.write({buffer.data(), n});
    } catch (...) {
        ::close(in);
        ::unlink(stored.c_str());
        throw;
    }
    ::close(in);
    ::unlink(stored.c_str());
}

int Program::finish(RunResult result)
{
    if (stop_.load()) result.status = Interrupted;
    // The package of a run that ended well, written before the results are kept: a package that
    // cannot be written fails the run.
    report_.finish(result, inputName_, stop_, sayWords);
    const std::string fate = keepResults(result);
    if (office_) office_->end();

    if (!result.diagnostic.empty())
        say(result.diagnostic + (fate.empty() ? "" : "; " + fate));
    else if (!fate.empty())
        say(fate);
    std::cerr << summaryLine(result.counts) << '\n';
    if (result.status == Interrupted) {
        std::cerr.flush();
        endByStopSignal();
    }
    return result.status;
}

// The results' file kept when the run ended well (or, with --keep-partial, the rows before a
// malformed line), else left as it was; returns what became of it, to be said.
std::string Program::keepResults(RunResult& result)
{
    const bool keep =
        result.status == Success || (result.status == BadInput && options_.keepPartial && result.headerWritten);
    if (!file_) {
        if (result.status != Interrupted || options_.output.empty() || options_.output == "-") return {};
        // Stopped before the output was opened (while the office read the schedule).
        struct stat seen {};
        return options_.output +
               (::stat(options_.output.c_str(), &seen) == 0 ? " is left as it was" : " is not written");
    }
    if (!keep) {
        file_->discard();
        return leftAsItWas(*file_);
    }
    try {
        if (sheetWriter_) storeSheet();
        if (stop_.load()) throw std::runtime_error("interrupted");
        file_->commit();
        if (result.status != BadInput) return {};
        return options_.output + (result.counts.rows == 1
                                      ? std::string(" holds the row before it")
                                      : " holds the " + std::to_string(result.counts.rows) + " rows before it");
    } catch (const std::runtime_error& error) {
        file_->discard();
        if (stop_.load()) {
            result.interrupt();
        } else {
            result.status = OutputFailed;
            result.diagnostic = std::string(error.what()).rfind("cannot write", 0) == 0
                                    ? error.what()
                                    : "cannot write " + options_.output + ": " + error.what();
        }
        return leftAsItWas(*file_);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Buffers of a megabyte and more (grown for records of megabytes) are mapped on their own and
    // given back whole when freed, whichever thread made them, so that the memory of a run stays
    // what its blocks in hand need.
    ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
    BatchOptions options;
    DrawingsOption drawings;
    ReportOption report;
    if (const std::optional<int> done =
            parseCommandLine(argc, argv, options, std::cout, std::cerr, {&drawings, &report}))
        return *done;
    return Program(options, drawings, report).run();
}
