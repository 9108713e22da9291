#pragma once
// An option of corbel-batch declared by the unit that carries it out, so that all of it lies in
// one place: its name and help on the command line, the check of what is given, and the steps of
// the run that it sets up (--drawings: writing/drawings/drawingsoption.h; --report and the
// package's project lines: writing/package/reportoption.h). The command line (commandline.h)
// declares such options after its own, before the program's, and takes them in the order given.

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace corbel::batch {

class CommandLineOption {
public:
    virtual ~CommandLineOption() = default;
    // Adds the option to the command line, with its help and its group.
    virtual void declare(CLI::App& app) = 0;
    // Once the line is parsed: the words of the usage error when what was given is refused.
    virtual std::optional<std::string> take() = 0;
};

} // namespace corbel::batch
