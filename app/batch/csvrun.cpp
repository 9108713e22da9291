#include "csvrun.h"

#include "csvrowwriter.h"
#include "stopsignals.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace corbel::batch {

namespace {

struct Stopped {};

// One block of the schedule on its way through: its bytes, then the records made of its rows.
struct Slot {
    CsvBlock block;
    std::size_t bytes = 0; // of the block, while it is in hand
    OutBuffer out;
    RunCounts counts;
    std::optional<CsvError> error; // the malformed line that ended the block's rows
    bool stopped = false;          // the stop flag was seen
    std::exception_ptr failure;    // anything else that went wrong
    std::uint64_t sequence = 0;
};

std::size_t textBytes(const std::vector<std::string_view>& cells)
{
    std::size_t bytes = 0;
    for (std::string_view cell : cells) bytes += cell.size();
    return bytes;
}

// What the blocks in hand may hold between them, beyond one: far more than blocks of ordinary
// records need, so that only records of megabytes wait for the blocks before them.
constexpr std::size_t bytesInHand = 4u << 20;
// A slot's buffers past this, grown for a long record, are given back once it is written.
constexpr std::size_t keptBuffer = 1u << 20;

void trim(Slot& slot)
{
    slot.out.trim(keptBuffer);
    slot.block.bytes.trim(keptBuffer);
}

std::string cellCountWords(std::size_t cells, std::size_t width, const std::string& hint)
{
    return std::to_string(cells) + " cells where the header has " + std::to_string(width) + hint;
}

// One thread's means of designing blocks.
class BlockDesigner {
public:
    BlockDesigner(const HeaderMap& map, const RunOptions& options, const CsvRowFormat& format, std::size_t width,
                  CsvFormat csv)
        : scanner_(csv), designer_(map, options), format_(format), options_(options), width_(width)
    {
    }

    void design(Slot& slot)
    {
        slot.out.clear();
        slot.counts = {};
        slot.error.reset();
        slot.stopped = false;
        slot.failure = nullptr;
        char* at = slot.block.bytes.data.get();
        char* const end = at + slot.block.bytes.size;
        long long line = slot.block.firstLine;
        try {
            for (;;) {
                switch (scanner_.next(at, end, slot.block.cut, line, fields_, width_)) {
                case CsvScanner::Result::End: return;
                case CsvScanner::Result::NeedMore:
                    // A block not cut is longer than a record may be: its scan fails first.
                    throw std::logic_error("a block of the schedule ends inside a record");
                case CsvScanner::Result::Record: break;
                }
                if (fields_.count != width_)
                    throw CsvError(fields_.line, cellCountWords(fields_.count, width_, options_.separatorHint));
                const BatchRow row = designer_.design(
                    RowCells{fields_.cells.data(), fields_.cells.size(), nullptr, fields_.plain, fields_.bytes, true});
                format_.row(slot.out, row);
                count(slot.counts, row);
                if (options_.stop && options_.stop->load(std::memory_order_relaxed)) {
                    slot.stopped = true;
                    return;
                }
            }
        } catch (const CsvError& error) {
            slot.error = error;
        } catch (...) {
            slot.failure = std::current_exception();
        }
    }

private:
    CsvScanner scanner_;
    CsvFields fields_;
    RowDesigner designer_;
    const CsvRowFormat& format_;
    const RunOptions& options_;
    std::size_t width_;
};

// What the ordered writing of the blocks makes of the run.
class Delivery {
public:
    Delivery(CsvSource& in, ByteSink& out, const RunOptions& options, RunResult& result)
        : in_(in), out_(out), options_(options), result_(result)
    {
    }

    // Writes the block's rows and counts them; false when the run ends with this block.
    bool deliver(Slot& slot)
    {
        if (slot.failure) std::rethrow_exception(slot.failure);
        if (slot.out.size() > 0) {
            try {
                out_.write(slot.out.view());
            } catch (const std::runtime_error& writeError) {
                if (!slot.error) throw;
                // The rows before a malformed line could not be written either.
                result_.status = OutputFailed;
                result_.diagnostic =
                    in_.place(slot.error->line()) + ": " + slot.error->reason() + "\n" + writeError.what();
                return false;
            }
        }
        RunCounts& counts = result_.counts;
        const long long before = counts.rows;
        counts.rows += slot.counts.rows;
        for (std::size_t i = 0; i < counts.byStatus.size(); ++i) counts.byStatus[i] += slot.counts.byStatus[i];
        counts.withWarnings += slot.counts.withWarnings;
        if (options_.progress) {
            // The last multiple of `every` that the block passed, as a run that writes row by row
            // would tell it last.
            const long long every = options_.progressEvery;
            if (counts.rows / every > before / every) options_.progress(counts.rows / every * every, in_.fractionRead());
        }
        if (slot.stopped) throw Stopped{};
        if (slot.error) throw *slot.error;
        return true;
    }

private:
    CsvSource& in_;
    ByteSink& out_;
    const RunOptions& options_;
    RunResult& result_;
};

// The blocks in hand, between the reading thread, the designing threads and the writing one. Each
// waits on a condition of its own, woken only by what it waits for.
class Pipeline {
public:
    Pipeline(std::size_t slots, const std::atomic<bool>* stop) : stop_(stop)
    {
        for (std::size_t i = 0; i < slots; ++i) {
            slots_.push_back(std::make_unique<Slot>());
            free_.push_back(slots_.back().get());
        }
        designed_.resize(slots);
    }

    // A slot to read a block into, once the blocks in hand hold little enough; null once the run
    // is ending.
    Slot* takeFree()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        waitUntil(freed_, lock,
                  [&] { return ending_ || (!free_.empty() && (inHand_ < bytesInHand || read_ == written_)); });
        if (ending_) return nullptr;
        Slot* slot = free_.back();
        free_.pop_back();
        return slot;
    }

    // A slot taken and not used.
    void giveBack(Slot* slot)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        free_.push_back(slot);
    }

    void toDesign(Slot* slot)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            slot->sequence = read_++;
            slot->bytes = slot->block.bytes.size;
            inHand_ += slot->bytes;
            queued_.push_back(slot);
        }
        queuedCv_.notify_one();
    }

    // The input has no more blocks (it has ended, or reading it failed after the blocks read).
    void endOfInput()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            inputEnded_ = true;
        }
        queuedCv_.notify_all();
        designedCv_.notify_all();
    }

    // A block to design; null when there are no more.
    Slot* takeToDesign()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        waitUntil(queuedCv_, lock, [&] { return ending_ || !queued_.empty() || inputEnded_; });
        if (ending_ || queued_.empty()) return nullptr;
        Slot* slot = queued_.front();
        queued_.pop_front();
        return slot;
    }

    void designed(Slot* slot)
    {
        bool next = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            designed_[slot->sequence % designed_.size()] = slot;
            next = slot->sequence == written_;
        }
        if (next) designedCv_.notify_one(); // only the next block in order wakes the writer
    }

    // The next block in the order read, once designed; null when every block is written or the
    // run is ending.
    Slot* takeNextInOrder()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        Slot*& next = designed_[written_ % designed_.size()];
        waitUntil(designedCv_, lock,
                  [&] { return ending_ || (next && next->sequence == written_) || (inputEnded_ && written_ == read_); });
        if (ending_ || !next || next->sequence != written_) return nullptr;
        Slot* slot = next;
        next = nullptr;
        return slot;
    }

    void written(Slot* slot)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++written_;
            inHand_ -= slot->bytes;
            free_.push_back(slot);
        }
        freed_.notify_one();
    }

    // Every thread stops at its next step.
    void end()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ending_ = true;
        }
        freed_.notify_all();
        queuedCv_.notify_all();
        designedCv_.notify_all();
    }

private:
    // Waits for `ready`, looking at the stop flag now and then: a signal wakes no waiting thread.
    template <class Ready>
    void waitUntil(std::condition_variable& changed, std::unique_lock<std::mutex>& lock, Ready ready)
    {
        while (!ready()) {
            if (stop_ && stop_->load(std::memory_order_relaxed)) ending_ = true;
            if (ready()) return;
            changed.wait_for(lock, std::chrono::milliseconds(50));
        }
    }

    std::mutex mutex_;
    std::condition_variable freed_, queuedCv_, designedCv_;
    const std::atomic<bool>* stop_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<Slot*> free_;
    std::deque<Slot*> queued_;
    std::vector<Slot*> designed_; // by sequence, modulo the slots
    std::uint64_t read_ = 0, written_ = 0;
    std::size_t inHand_ = 0; // the bytes of the blocks read and not yet written
    bool inputEnded_ = false;
    bool ending_ = false;
};

// The most records of a block: fewer where the header's names, which the words of a row repeat,
// are long, so that a block's output stays small.
std::size_t recordsPerBlock(const HeaderMap& map, const RunOptions& options)
{
    std::size_t names = 0;
    for (std::size_t i = 0; i < map.names.size(); ++i)
        if (map.inputOf[i]) names += map.names[i].size();
    const std::size_t perRow = 4 * names + 2048;
    return std::max<std::size_t>(1, std::min(options.blockRecords, (std::size_t(4) << 20) / perRow));
}

void designAlone(CsvSource& in, BlockDesigner& designer, Delivery& delivery, const RunOptions& options,
                 std::size_t records)
{
    Slot slot;
    while (in.reader().nextBlock(slot.block, options.blockBytes, records)) {
        designer.design(slot);
        if (!delivery.deliver(slot)) return;
        trim(slot);
    }
}

void designOnThreads(CsvSource& in, const std::vector<std::unique_ptr<BlockDesigner>>& designers, Delivery& delivery,
                     const RunOptions& options, std::size_t records)
{
    Pipeline pipeline(2 * designers.size() + 2, options.stop);
    std::vector<std::thread> threads;
    std::exception_ptr writeFailure;
    {
        // The stop signals come to this thread, the reading one, whose read they interrupt.
        BlockedStopSignals blocked;
        for (const auto& designer : designers)
            threads.emplace_back([&pipeline, d = designer.get()] {
                while (Slot* slot = pipeline.takeToDesign()) {
                    d->design(*slot);
                    pipeline.designed(slot);
                }
            });
        threads.emplace_back([&] {
            try {
                while (Slot* slot = pipeline.takeNextInOrder()) {
                    const bool goOn = delivery.deliver(*slot);
                    trim(*slot);
                    pipeline.written(slot);
                    if (!goOn) break;
                }
            } catch (...) {
                writeFailure = std::current_exception();
            }
            pipeline.end();
        });
    }

    std::exception_ptr readFailure;
    try {
        while (Slot* slot = pipeline.takeFree()) {
            if (!in.reader().nextBlock(slot->block, options.blockBytes, records)) {
                pipeline.giveBack(slot);
                break;
            }
            pipeline.toDesign(slot);
        }
    } catch (...) {
        readFailure = std::current_exception();
    }
    pipeline.endOfInput();
    for (std::thread& thread : threads) thread.join();
    if (writeFailure) std::rethrow_exception(writeFailure);
    if (readFailure) std::rethrow_exception(readFailure);
}

void designRows(CsvSource& in, ByteSink& out, const RunOptions& options, const NumberStyle& style, RunResult& result)
{
    Record header;
    if (!in.next(header, maxColumns)) throw CsvError(1, "the input has no header row");
    const ScheduleColumns schedule = columnsOf(in, header, options);
    const CsvRowFormat format(in.conventions().separator, style, schedule.columns);
    const std::size_t width = header.cells.size();
    const HeaderMap& map = schedule.map;
    const RunOptions& o = options;

    // The header, and the first record (a units row, perhaps), as the run that reads records has them.
    OutBuffer start;
    format.header(start, header.cells);
    result.headerWritten = true;
    Record first;
    bool any = false;
    try {
        any = in.next(first, width);
        if (any && in.recordCells() != width)
            throw CsvError(in.recordLine(), cellCountWords(in.recordCells(), width, o.separatorHint));
        const bool units = any && isUnitsRow(first.cells, map, in.recordLine());
        if (units) format.units(start, first.cells);
        if (any && !units) {
            RowDesigner firstDesigner(map, options);
            const std::vector<std::string_view> views(first.cells.begin(), first.cells.end());
            const BatchRow row = firstDesigner.design(RowCells{views.data(), views.size(), nullptr, 0, textBytes(views)});
            format.row(start, row);
            count(result.counts, row);
            if (o.progress && o.progressEvery == 1) o.progress(1, in.fractionRead());
        }
    } catch (const CsvError& error) {
        // The header stays written, for the caller to keep or not.
        try {
            out.write(start.view());
        } catch (const std::runtime_error& writeError) {
            result.status = OutputFailed;
            result.diagnostic = in.place(error.line()) + ": " + error.reason() + "\n" + writeError.what();
            return;
        }
        throw;
    }
    out.write(start.view());
    if (o.stop && o.stop->load(std::memory_order_relaxed)) throw Stopped{};
    if (!any) return;

    const CsvFormat csv = in.reader().format();
    const std::size_t records = recordsPerBlock(map, options);
    Delivery delivery(in, out, options, result);
    const unsigned jobs = std::max(1u, options.jobs);
    std::vector<std::unique_ptr<BlockDesigner>> designers;
    for (unsigned i = 0; i < jobs; ++i) designers.push_back(std::make_unique<BlockDesigner>(map, options, format, width, csv));
    if (jobs == 1)
        designAlone(in, *designers.front(), delivery, options, records);
    else
        designOnThreads(in, designers, delivery, options, records);
}

} // namespace

RunResult runCsvBatch(CsvSource& in, ByteSink& out, const RunOptions& options, NumberStyle style)
{
    RunResult result;
    try {
        designRows(in, out, options, style, result);
        if (options.stop && options.stop->load()) throw Stopped{};
    } catch (const Stopped&) {
        result.status = Interrupted;
        result.diagnostic = "interrupted";
    } catch (const CsvError& error) {
        // Every row before the malformed line is written.
        result.status = BadInput;
        result.diagnostic = in.place(error.line()) + ": " + error.reason();
    } catch (const std::runtime_error& error) {
        result.status = OutputFailed;
        result.diagnostic = error.what();
    }
    if (options.stop && options.stop->load() && result.status != Success) {
        result.status = Interrupted;
        result.diagnostic = "interrupted";
    }
    return result;
}

} // namespace corbel::batch
