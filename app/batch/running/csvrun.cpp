#include "csvrun.h"

#include "batch/writing/csvrowwriter.h"
#include "rowdesigner.h"
#include "schedule/stopsignals.h"
#include "schedulecolumns.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <sched.h>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace corbel::batch {

using schedule::BlockedStopSignals;
using schedule::ByteSink;
using schedule::cellCountWords;
using schedule::CsvBlock;
using schedule::CsvError;
using schedule::CsvFields;
using schedule::CsvFormat;
using schedule::CsvScanner;
using schedule::CsvSource;
using schedule::HeaderMap;
using schedule::isBlankRecord;
using schedule::maxColumns;
using schedule::OutBuffer;
using schedule::Record;
using schedule::withoutFormulaMark;

namespace {

struct Stopped {};

// One block of the schedule on its way through: its bytes, then the records made of its rows. Its
// lines of memory are its own, as the counts and sizes that a thread changes row by row must be.
struct alignas(64) Slot {
    CsvBlock block;
    std::size_t bytes = 0; // of the block, while it is in hand
    OutBuffer out;
    RunCounts counts;
    std::optional<CsvError> error; // the malformed line that ended the block's rows
    bool stopped = false;          // the stop flag was seen
    std::exception_ptr failure;    // anything else that went wrong
    std::uint64_t sequence = 0;
    RunCounts before; // the run's counts before its rows, once placed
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

// The rows before a malformed line could not be written either: the run failed at its output, and
// tells both.
void lostBefore(RunResult& result, const CsvSource& in, const CsvError& error, const std::runtime_error& writeError)
{
    result.status = OutputFailed;
    result.diagnostic = in.place(error.line()) + ": " + error.reason() + "\n" + writeError.what();
}

// A block's rows added to the run's counts, and the progress told as a run that writes row by row
// would have told it last: at the last multiple of `every` that the block passed.
void tally(RunCounts& counts, const RunCounts& block, const RunOptions& options, CsvSource& in)
{
    const long long before = counts.rows;
    counts.rows += block.rows;
    for (std::size_t i = 0; i < counts.byStatus.size(); ++i) counts.byStatus[i] += block.byStatus[i];
    counts.withWarnings += block.withWarnings;
    counts.blank += block.blank;
    if (!options.progress) return;
    const long long every = options.progressEvery;
    if (counts.rows / every > before / every) options.progress(counts.rows / every * every, in.fractionRead());
}

// One thread's means of designing blocks; what it changes row by row shares no line of memory
// with another thread's.
class alignas(64) BlockDesigner {
public:
    BlockDesigner(const ScheduleColumns& schedule, const RunOptions& options, const CsvRowFormat& format,
                  std::size_t width, CsvFormat csv)
        : scanner_(csv), designer_(schedule, options), format_(format), options_(options), width_(width)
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
                if (isBlankRecord(fields_.cells.data(), fields_.cells.size(), fields_.count)) {
                    ++slot.counts.blank;
                    continue;
                }
                if (fields_.count != width_)
                    throw CsvError(fields_.line, cellCountWords(fields_.count, width_, options_.separatorHint));
                // A cell marked as a text by a leading apostrophe is read without it; it is plain
                // only when it begins otherwise.
                if (!format_.keepsFormulas())
                    for (std::string_view& cell : fields_.cells)
                        if (!cell.empty() && cell[0] == '\'') cell = withoutFormulaMark(cell);
                const BatchRow& row = designer_.design(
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
                lostBefore(result_, in_, *slot.error, writeError);
                return false;
            }
        }
        tally(result_.counts, slot.counts, options_, in_);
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

// The threads of a run and the blocks they have in hand. Each thread takes, of the steps there are
// to take, the first of: writing the next block in order, once designed (one thread at a time);
// designing a block that the calling thread read; reading the next block itself (one thread at a
// time), and designing it. A block designed waits, if a block before it is still being designed,
// for the thread that designs that one to put it in line to be written. No thread waits for
// another but for want of work, and there are no threads but the designers to take processors
// from them. (Writes at places of their own, from several threads at once, would gain nothing: a
// file system takes a lock of the file for each write into its cache, and the threads queue on it.)
//
// The run ends at the first block, in order, that ends it (a malformed line, a stop, a failure)
// once every block before it is written, or at the first block whose writing failed.
class Crew {
public:
    Crew(CsvSource& in, ByteSink& out, const RunOptions& options, RunResult& result, std::size_t records,
         std::size_t slots)
        : in_(in), out_(out), options_(options), result_(result), records_(records)
    {
        for (std::size_t i = 0; i < slots; ++i) {
            slots_.push_back(std::make_unique<Slot>());
            free_.push_back(slots_.back().get());
        }
        parked_.resize(slots);
    }

    // A thread's part, until the run is over; `reads`: it reads blocks itself.
    void work(BlockDesigner& designer, bool reads);
    // The calling thread's part where a read may keep it waiting (a pipe): it only reads, and the
    // designers take the blocks it reads.
    void read();
    // A thread that failed outside its blocks.
    void failed(std::exception_ptr failure)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!crewFailure_) crewFailure_ = failure;
        ending_ = true;
        changed_.notify_all();
    }
    // The threads that design, or may: one that cannot make its designer (no memory) leaves, and
    // the run goes on with the others; false when none is left, and then `failure`, if any, ends
    // the run.
    void join()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++designers_;
    }
    bool leave(std::exception_ptr failure)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (--designers_ > 0) return true;
        }
        if (failure) this->failed(failure);
        return false;
    }
    // Once every thread is done: the run's end, as the first block in order to end it tells it.
    void finish();

private:
    // Reads the next block into `slot`, outside the lock; false at the end of the input or when
    // reading failed.
    bool readBlock(Slot& slot);
    void wasRead(Slot* slot); // under the lock, as every other step below
    void designed(Slot* slot);
    void place(Slot* slot);
    Slot* toWrite();
    void write(Slot& slot, std::unique_lock<std::mutex>& lock);
    void release(Slot* slot);
    bool canRead() const
    {
        return !reading_ && !inputEnded_ && !ending_ && !free_.empty() && (inHand_ < bytesInHand || read_ == done_);
    }
    // Waits for a change, looking at the stop flag now and then: a signal wakes no waiting thread.
    void wait(std::unique_lock<std::mutex>& lock) { changed_.wait_for(lock, std::chrono::milliseconds(50)); }
    bool stopped()
    {
        if (!aborted_ && options_.stop && options_.stop->load(std::memory_order_relaxed)) {
            aborted_ = true;
            changed_.notify_all();
        }
        return aborted_;
    }

    CsvSource& in_;
    ByteSink& out_;
    const RunOptions& options_;
    RunResult& result_;
    const std::size_t records_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<Slot*> free_;
    std::deque<Slot*> queued_;   // read by the calling thread, to design
    std::vector<Slot*> parked_;  // designed, by sequence modulo the slots, until placed
    std::deque<Slot*> writable_; // placed, to write in order
    std::uint64_t read_ = 0;     // blocks read
    std::uint64_t placed_ = 0;   // blocks placed, which are the first read
    std::uint64_t done_ = 0;     // blocks written, or dropped
    std::size_t inHand_ = 0;     // the bytes of the blocks read and not yet done
    bool reading_ = false;
    bool writing_ = false;
    bool inputEnded_ = false;
    bool ending_ = false; // no more blocks are read or placed
    unsigned designers_ = 0;
    bool aborted_ = false; // the stop flag was seen: nothing more is done

    std::exception_ptr readFailure_, crewFailure_;
    // The first block in order that ends the run, and what ends it.
    bool ended_ = false;
    std::optional<CsvError> endError_;
    bool endStopped_ = false;
    std::exception_ptr endFailure_;
    // The block whose writing failed, which ends the run before any block after it is written.
    std::exception_ptr writeFailure_;
    RunCounts writeFailureCounts_;              // the rows written before it
    std::optional<CsvError> writeFailureError_; // its malformed line, whose rows before were not written
};

void Crew::work(BlockDesigner& designer, bool reads)
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopped()) {
        if (Slot* slot = toWrite()) {
            write(*slot, lock);
            continue;
        }
        Slot* slot = nullptr;
        if (!queued_.empty() && ending_) {
            while (!queued_.empty()) { // after the block that ends the run
                release(queued_.front());
                queued_.pop_front();
            }
            continue;
        }
        if (!queued_.empty()) {
            slot = queued_.front();
            queued_.pop_front();
        } else if (reads && canRead()) {
            slot = free_.back();
            free_.pop_back();
            reading_ = true;
            lock.unlock();
            const bool got = readBlock(*slot);
            lock.lock();
            reading_ = false;
            if (!got) {
                free_.push_back(slot);
                inputEnded_ = true;
                changed_.notify_all();
                continue;
            }
            wasRead(slot);
        } else if (ending_ || inputEnded_) {
            // Nothing more to read; what is left to write, a thread that is writing, or the one
            // designing the block before it, will write.
            return;
        } else {
            wait(lock);
            continue;
        }
        lock.unlock();
        designer.design(*slot);
        lock.lock();
        designed(slot);
    }
}

void Crew::read()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopped() && !ending_) {
        if (free_.empty() || !(inHand_ < bytesInHand || read_ == done_)) {
            wait(lock);
            continue;
        }
        Slot* slot = free_.back();
        free_.pop_back();
        lock.unlock();
        const bool got = readBlock(*slot);
        lock.lock();
        if (!got) {
            free_.push_back(slot);
            break;
        }
        wasRead(slot);
        queued_.push_back(slot);
        changed_.notify_all();
    }
    inputEnded_ = true;
    changed_.notify_all();
}

bool Crew::readBlock(Slot& slot)
{
    try {
        return in_.reader().nextBlock(slot.block, options_.blockBytes, records_);
    } catch (...) {
        // Told once every block before it is written, unless a block before it ends the run.
        std::lock_guard<std::mutex> lock(mutex_);
        readFailure_ = std::current_exception();
        return false;
    }
}

void Crew::wasRead(Slot* slot)
{
    slot->sequence = read_++;
    slot->bytes = slot->block.bytes.size;
    inHand_ += slot->bytes;
    changed_.notify_all(); // another thread may read now
}

void Crew::designed(Slot* slot)
{
    if (ending_) {
        release(slot); // after the block that ends the run
        return;
    }
    parked_[slot->sequence % parked_.size()] = slot;
    while (!ending_) {
        Slot*& next = parked_[placed_ % parked_.size()];
        if (!next || next->sequence != placed_) break;
        place(std::exchange(next, nullptr));
    }
    if (ending_)
        for (Slot*& left : parked_)
            if (left) release(std::exchange(left, nullptr));
}

void Crew::place(Slot* slot)
{
    ++placed_;
    if (slot->failure) {
        ended_ = ending_ = true;
        endFailure_ = slot->failure;
        release(slot);
        return;
    }
    slot->before = result_.counts;
    tally(result_.counts, slot->counts, options_, in_);
    if (slot->stopped || slot->error) {
        ended_ = ending_ = true;
        endStopped_ = slot->stopped;
        endError_ = slot->error;
    }
    writable_.push_back(slot);
    changed_.notify_all();
}

Slot* Crew::toWrite()
{
    if (writable_.empty() || writing_) return nullptr;
    writing_ = true;
    Slot* slot = writable_.front();
    writable_.pop_front();
    return slot;
}

void Crew::write(Slot& slot, std::unique_lock<std::mutex>& lock)
{
    std::exception_ptr failure;
    lock.unlock();
    try {
        if (slot.out.size() > 0) out_.write(slot.out.view());
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();
    writing_ = false;
    if (failure) {
        writeFailure_ = failure;
        writeFailureCounts_ = slot.before;
        writeFailureError_ = slot.error;
        // The output is lost: nothing after it is written.
        ending_ = true;
        while (!writable_.empty()) {
            release(writable_.front());
            writable_.pop_front();
        }
    }
    release(&slot);
}

void Crew::release(Slot* slot)
{
    trim(*slot);
    ++done_;
    inHand_ -= slot->bytes;
    free_.push_back(slot);
    changed_.notify_all();
}

void Crew::finish()
{
    if (crewFailure_) std::rethrow_exception(crewFailure_);
    if (aborted_) return; // the stop flag tells the run's end
    if (writeFailure_) {
        result_.counts = writeFailureCounts_;
        if (writeFailureError_) {
            try {
                std::rethrow_exception(writeFailure_);
            } catch (const std::runtime_error& writeError) {
                lostBefore(result_, in_, *writeFailureError_, writeError);
                return;
            }
        }
        std::rethrow_exception(writeFailure_);
    }
    if (ended_) {
        if (endFailure_) std::rethrow_exception(endFailure_);
        if (endStopped_) throw Stopped{};
        if (endError_) throw *endError_;
    }
    if (readFailure_) std::rethrow_exception(readFailure_);
}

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

using DesignerMaker = std::function<std::unique_ptr<BlockDesigner>()>;

void designOnThreads(CsvSource& in, ByteSink& out, const DesignerMaker& makeDesigner, RunResult& result,
                     const RunOptions& options, std::size_t records)
{
    const unsigned jobs = std::max(2u, options.jobs);
    // The blocks in hand are those of the threads that can run at once: threads beyond the
    // processors wait for a block as the others do, and add none.
    const unsigned running = std::max(2u, std::min(jobs, processorsToRunOn()));
    Crew crew(in, out, options, result, records, 2 * running + 2);
    // An input whose reads may wait (a pipe) is read on the calling thread, to which the stop
    // signals come and end such a wait; any other, by the designers in turn.
    const bool designersRead = !in.readsMayWait();
    const auto part = [&crew, &makeDesigner](bool reads) {
        // Each thread makes its own designer, so that what it writes row by row lies in memory
        // of its own.
        std::unique_ptr<BlockDesigner> designer;
        try {
            designer = makeDesigner();
        } catch (...) {
            crew.leave(std::current_exception());
            return;
        }
        try {
            crew.work(*designer, reads);
        } catch (...) {
            crew.failed(std::current_exception());
        }
    };
    // A thread that cannot be made (no memory for its stack, a limit of threads) is done without:
    // the run goes on with those it has, which give the same bytes.
    std::vector<std::thread> threads;
    crew.join(); // the calling thread
    {
        // The stop signals come to the calling thread.
        BlockedStopSignals blocked;
        try {
            threads.reserve(jobs);
        } catch (const std::bad_alloc&) {
        }
        for (unsigned i = designersRead ? 1 : 0; i < jobs && threads.size() == i - (designersRead ? 1 : 0); ++i) {
            crew.join();
            try {
                threads.emplace_back(part, designersRead);
            } catch (const std::exception&) {
                crew.leave(nullptr);
            }
        }
    }
    if (designersRead) {
        part(true);
    } else if (crew.leave(nullptr)) {
        crew.read();
    } else {
        crew.join(); // no designer beside it: the calling thread designs what it reads
        part(true);
    }
    for (std::thread& thread : threads) thread.join();
    crew.finish();
}

void designRows(CsvSource& in, ByteSink& out, const RunOptions& options, const NumberStyle& style, RunResult& result)
{
    Record header;
    if (!in.next(header, maxColumns)) throw CsvError(1, "the input has no header row");
    ScheduleColumns schedule = columnsOf(in, header, options);
    const CsvRowFormat format(in.conventions().separator, style, schedule.columns);
    const std::size_t width = header.cells.size();
    const HeaderMap& map = schedule.map;
    const RunOptions& o = options;

    // The header, and the first record (a units row, perhaps), as the run that reads records has them.
    OutBuffer start;
    // Results for the readers of a file that begins with a byte-order mark begin with one too: Excel
    // reads UTF-8 without it as the locale's code page, and shows the Arabic of a mark garbled.
    if (in.byteOrderMark()) start.append("\xEF\xBB\xBF");
    format.header(start, header.cells);
    result.headerWritten = true;
    Record first;
    bool any = false;
    try {
        any = in.next(first, width);
        for (; any && isBlankRecord(first.cells, in.recordCells()); any = in.next(first, width)) ++result.counts.blank;
        if (any && in.recordCells() != width)
            throw CsvError(in.recordLine(), cellCountWords(in.recordCells(), width, o.separatorHint));
        const bool units = takeFirstRecord(schedule, any ? &first.cells : nullptr, in.recordLine(), options);
        if (schedule.unitsRow) format.units(start, *schedule.unitsRow, *schedule.units.results);
        if (any && !units) {
            RowDesigner firstDesigner(schedule, options);
            const std::vector<std::string_view> views(first.cells.begin(), first.cells.end());
            const BatchRow& row =
                firstDesigner.design(RowCells{views.data(), views.size(), nullptr, 0, textBytes(views)});
            format.row(start, row);
            count(result.counts, row);
            if (o.progress && o.progressEvery == 1) o.progress(1, in.fractionRead());
        }
    } catch (const CsvError& error) {
        // The header stays written, for the caller to keep or not.
        try {
            out.write(start.view());
        } catch (const std::runtime_error& writeError) {
            lostBefore(result, in, error, writeError);
            return;
        }
        throw;
    }
    out.write(start.view());
    if (o.stop && o.stop->load(std::memory_order_relaxed)) throw Stopped{};
    if (!any) return;

    const CsvFormat csv = in.reader().format();
    const std::size_t records = recordsPerBlock(map, options);
    if (options.jobs <= 1) {
        Delivery delivery(in, out, options, result);
        BlockDesigner designer(schedule, options, format, width, csv);
        designAlone(in, designer, delivery, options, records);
    } else {
        const DesignerMaker makeDesigner = [&] {
            return std::make_unique<BlockDesigner>(schedule, options, format, width, csv);
        };
        designOnThreads(in, out, makeDesigner, result, options, records);
    }
}

} // namespace

unsigned processorsToRunOn()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
}

RunResult runCsvBatch(CsvSource& in, ByteSink& out, const RunOptions& options, NumberStyle style)
{
    RunResult result;
    try {
        designRows(in, out, options, style, result);
        if (options.stop && options.stop->load()) throw Stopped{};
    } catch (const Stopped&) {
        result.interrupt();
    } catch (const CsvError& error) {
        // Every row before the malformed line is written.
        result.status = BadInput;
        result.diagnostic = in.place(error.line()) + ": " + error.reason();
    } catch (const std::runtime_error& error) {
        result.status = OutputFailed;
        result.diagnostic = error.what();
    } catch (const std::bad_alloc&) {
        result.status = OutputFailed;
        result.diagnostic = "out of memory";
    }
    result.interruptIf(options.stop);
    return result;
}

} // namespace corbel::batch
