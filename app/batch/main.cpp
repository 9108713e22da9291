// corbel-batch [-o OUTPUT] [INPUT]: see usage() for what it reads and writes.

#include "batchhelp.h"
#include "batchrun.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

int usageError(const std::string& message)
{
    std::cerr << "corbel-batch: " << message << "\nTry 'corbel-batch --help'.\n";
    return corbel::batch::BadInput;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace corbel::batch;
    std::string inputPath, outputPath;
    bool inputGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << usage();
            return Success;
        }
        if (arg == "-o" || arg == "--output") {
            if (++i == argc) return usageError("-o needs a file name");
            outputPath = argv[i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usageError("unknown option " + arg);
        } else if (inputGiven) {
            return usageError("only one input file can be given");
        } else {
            inputPath = arg;
            inputGiven = true;
        }
    }

    int in = STDIN_FILENO;
    if (inputGiven && inputPath != "-") {
        in = ::open(inputPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0) {
            std::cerr << "corbel-batch: cannot open " << inputPath << ": " << std::strerror(errno) << '\n';
            return OutputFailed;
        }
    }
    int out = STDOUT_FILENO;
    if (!outputPath.empty()) {
        // Truncating the output must never wipe the schedule being read.
        struct stat inStat {}, outStat {};
        if (::fstat(in, &inStat) == 0 && ::stat(outputPath.c_str(), &outStat) == 0 &&
            inStat.st_dev == outStat.st_dev && inStat.st_ino == outStat.st_ino)
            return usageError("the output " + outputPath + " is the input itself");
        out = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (out < 0) {
            std::cerr << "corbel-batch: cannot write " << outputPath << ": " << std::strerror(errno) << '\n';
            return OutputFailed;
        }
    }

    FdSource source(in);
    FdSink sink(out);
    std::string diagnostic;
    ExitStatus status = runBatch(source, sink, diagnostic);
    if (out != STDOUT_FILENO && ::close(out) != 0 && status == Success) {
        diagnostic = std::string("cannot write ") + outputPath + ": " + std::strerror(errno);
        status = OutputFailed;
    }
    if (!diagnostic.empty()) std::cerr << "corbel-batch: " << diagnostic << '\n';
    return status;
}
