/*
 * Writes one DXF drawing for each designed row into a folder, named after the row's mark. header()
 * finds the mark's column; row() skips rows without a design, asks nameFor() for a file name,
 * builds the whole drawing in memory and then writes and commits it. nameFor() cleans the mark
 * through safeFileName() and remembers the names given out, so its answer depends on the rows
 * before and it must be called once for each drawing. Changed names are told through say_.
 */
#include "drawingfiles.h"

#include "design/designcode.h"
#include "output/drawing/corbeldrawing.h"
#include "output/drawing/dxfdrawing.h"
#include "schedule/outputfile.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace corbel::batch {

using schedule::Conventions;
using schedule::OutputFile;

namespace {

constexpr std::size_t mostNameBytes = 100;

// The length of the UTF-8 character at `at`, or 0 when the bytes there are not one.
std::size_t utf8Length(std::string_view text, std::size_t at)
{
    const auto byte = static_cast<unsigned char>(text[at]);
    // The lead byte's top bits tell the length: 0xC3 >> 5 is 6, so two bytes. A continuation byte
    // such as 0xA9 standing alone fits no case and gives 0.
    const std::size_t length = byte < 0x80         ? 1
                               : (byte >> 5) == 6  ? 2
                               : (byte >> 4) == 14 ? 3
                               : (byte >> 3) == 30 ? 4
                                                   : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(text[at + k]) >> 6) != 2) return 0;
    return length;
}

bool isDeviceName(const std::string& name)
{
    // Only the part before the first dot counts, so "con.old" is a device name too; COM10 is not,
    // its stem having five characters.
    std::string stem = name.substr(0, name.find('.'));
    for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    static const std::array<const char*, 4> devices{"CON", "PRN", "AUX", "NUL"};
    for (const char* device : devices)
        if (stem == device) return true;
    return stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) && stem[3] >= '1' &&
           stem[3] <= '9';
}

std::string lowered(std::string name)
{
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

std::string safeFileName(std::string_view mark)
{
    while (!mark.empty() && (mark.front() == ' ' || mark.front() == '\t')) mark.remove_prefix(1);
    while (!mark.empty() && (mark.back() == ' ' || mark.back() == '\t')) mark.remove_suffix(1);
    std::string name;
    for (std::size_t i = 0; i < mark.size();) {
        const std::size_t length = utf8Length(mark, i);
        const auto byte = static_cast<unsigned char>(mark[i]);
        const bool refused = length == 0 || byte < 0x20 || byte == 0x7F || std::strchr("/\\:*?\"<>|", byte) != nullptr;
        const std::size_t taken = refused ? 1 : length;
        // Stops before a character that would pass the limit instead of cutting it: at 99 bytes, a
        // two-byte character ends the name.
        if (name.size() + (refused ? 1 : length) > mostNameBytes) break;
        if (refused)
            name += '_';
        else
            name.append(mark.substr(i, length));
        i += taken;
    }
    // Done on the built name, since the cut at 100 bytes can leave a blank at its end; ".."
    // becomes "__". The device check comes last, when "CON." is already "CON_" and needs no
    // prefix.
    if (!name.empty() && (name.front() == '.' || name.front() == '-')) name.front() = '_';
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.back() = '_';
    if (isDeviceName(name)) name.insert(0, "_");
    return name;
}

std::optional<std::size_t> markColumn(const std::vector<std::string>& header)
{
    for (std::size_t i = 0; i < header.size(); ++i) {
        std::string_view name = header[i];
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (name == "mark") return i;
    }
    return std::nullopt;
}

DrawingFiles::DrawingFiles(std::string folder, Conventions conventions, std::function<void(std::string_view)> say)
    : folder_(std::move(folder)), conventions_(conventions), say_(std::move(say))
{
    if (::mkdir(folder_.c_str(), 0777) != 0 && errno != EEXIST)
        throw std::runtime_error("cannot make the folder " + folder_ + ": " + std::strerror(errno));
    // mkdir also gives EEXIST when the path is a plain file, so what stands there is looked at.
    struct stat seen {};
    if (::stat(folder_.c_str(), &seen) != 0 || !S_ISDIR(seen.st_mode))
        throw std::runtime_error("cannot write drawings into " + folder_ + ": it is not a folder");
}

void DrawingFiles::header(const std::vector<std::string>& inputHeader, const OutputColumns&)
{
    mark_ = markColumn(inputHeader);
}

std::string DrawingFiles::nameFor(const BatchRow& row)
{
    const std::string line = "line-" + std::to_string(row.line);
    // A row with fewer cells than the header may have no mark cell; it is then named by its line.
    const std::string_view mark = mark_ && *mark_ < row.input.size ? row.input[*mark_] : std::string_view();
    std::string name = safeFileName(mark);
    if (name.empty()) {
        if (!mark.empty())
            say_("line " + std::to_string(row.line) + ": the mark \"" + std::string(mark) +
                 "\" makes no file name: its drawing is " + line + ".dxf");
        name = line;
    } else if (name != mark) {
        say_("line " + std::to_string(row.line) + ": the mark \"" + std::string(mark) +
             "\" is not a safe file name: its drawing is " + name + ".dxf");
    }
    // Names that differ only in case are one file on some disks, and on the drafters'.
    if (taken_.count(lowered(name + ".dxf"))) {
        say_("line " + std::to_string(row.line) + ": " + name + ".dxf is another row's: its drawing is " + name + "-" +
             line + ".dxf");
        name += "-" + line;
    }
    taken_.insert(lowered(name + ".dxf"));
    return name + ".dxf";
}

void DrawingFiles::row(const BatchRow& row)
{
    if (row.status != RunStatus::Designed || !row.design) return;
    const std::string path = folder_ + "/" + nameFor(row);
    // The design as the run made it, laid out by its code; the words in the results' system.
    output::DrawingStyle style;
    style.units = row.results;
    style.decimalSeparator = std::string(conventions_.decimalSeparator());
    const std::string dxf =
        output::dxfDrawing(output::corbelDrawing(output::corbelGeometry(row.design->code->layout(*row.design)), style));
    OutputFile file(path);
    // write() may take only part of the bytes, so the loop goes on from `done`; a return of 0
    // counts as a failure, which keeps it from spinning.
    for (std::size_t done = 0; done < dxf.size();) {
        const ssize_t n = ::write(file.fd(), dxf.data() + done, dxf.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
        done += static_cast<std::size_t>(n);
    }
    // Reached only when every byte is written, so a drawing that failed is neither committed nor
    // counted.
    file.commit();
    ++written_;
}

} // namespace corbel::batch
