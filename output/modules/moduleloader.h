#pragma once
// A module of the program: a shared library opened only when its output is first asked for, so
// that a program's start-up loads none of the libraries the module links. corbel-design loads
// libcorbel-outputs.so at the first press of print or calc. sheet (outputsmodule.h), corbel-batch
// libcorbel-package.so for --report (output/report/package.h).
//
//   the program's folder (/proc/self/exe) -> ../lib/corbel-design/FILE, installed or in a build
//   (build/lib/corbel-design beside build/bin) -> dlopen, kept to the end -> the ABI entry point
//   must give the sizes this build expects, and every entry point must be there -> their addresses
//
// Plain C++ over dlopen, no Qt: corbel-batch finds its module without loading a toolkit.

#include <cstddef>
#include <string>
#include <vector>

namespace corbel::output {

// A module and what it must give.
struct ModuleWanted {
    std::string file;                 // its file's name: "libcorbel-outputs.so"
    std::string abiEntry;             // std::size_t (): the sizes of the types the module was built with
    std::size_t abi = 0;              // the sizes this build has
    std::vector<std::string> entries; // the other entry points, every one needed
    std::string program;              // a module of another build "belongs to another build of" it
    // How a module that cannot be used is named. The window gives its path made clean and says when
    // it is missing; corbel-batch gives the path as tried and dlopen's own words for a missing one.
    enum class Telling { cleanPath, pathTried } telling = Telling::cleanPath;
};

// The entry points' addresses in the order wanted, with no why; or none, and why the module cannot
// be used: "PATH is missing", "PATH cannot be loaded: <dlopen's words>", "PATH belongs to another
// build of PROGRAM".
struct LoadedModule {
    std::vector<void*> entries;
    std::string whyNot;
};

// The module in the folder where the install rules put the modules, relative to the running
// program's folder (cmake/install.cmake), or else in ../lib/corbel-design as in a build.
LoadedModule loadModule(const ModuleWanted& wanted);

// The module in the first of `folders` that holds its file; named in the last when none does.
LoadedModule loadModule(const ModuleWanted& wanted, const std::vector<std::string>& folders);

} // namespace corbel::output
