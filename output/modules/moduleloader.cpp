/*
 * Tries the folders in order for a module's file, opens it with dlopen and looks up its entry
 * points by name. The one-argument loadModule only derives the folders from the running program's
 * path and passes them on. A failure comes back as text in whyNot with entries left empty, so
 * callers test one of the two before using an address.
 */
#include "moduleloader.h"

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// Where the install rules put the modules, relative to where they put the programs (cmake/install.cmake).
#ifndef CORBEL_MODULES_FROM_PROGRAM
#define CORBEL_MODULES_FROM_PROGRAM "../lib/corbel-design"
#endif

namespace corbel::output {

namespace {

std::string programFolder()
{
    char path[4096];
    // readlink adds no terminating zero, so the string is built from the length it returns.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    const std::string program(path, static_cast<std::size_t>(n));
    return program.substr(0, program.rfind('/'));
}

bool exists(const std::string& path)
{
    struct stat seen {};
    return ::stat(path.c_str(), &seen) == 0;
}

} // namespace

LoadedModule loadModule(const ModuleWanted& wanted)
{
    const std::string program = programFolder();
    return loadModule(wanted, {program + "/" + CORBEL_MODULES_FROM_PROGRAM, program + "/../lib/corbel-design"});
}

LoadedModule loadModule(const ModuleWanted& wanted, const std::vector<std::string>& folders)
{
    const bool clean = wanted.telling == ModuleWanted::Telling::cleanPath;
    std::string path;
    for (const std::string& folder : folders) {
        // When no folder holds the file, path keeps the last one tried, and the messages below
        // name it.
        path = folder + "/" + wanted.file;
        // Works on the text alone: /opt/bin/../lib/x becomes /opt/lib/x.
        if (clean) path = std::filesystem::path(path).lexically_normal().string();
        if (exists(path)) break;
    }
    LoadedModule loaded;
    if (clean && !exists(path)) {
        loaded.whyNot = path + " is missing";
        return loaded;
    }
    // Kept loaded to the end: a module's code may run after its call returns (the office that the
    // calc. sheet shows is watched from it).
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!module) {
        const char* said = ::dlerror();
        loaded.whyNot = path + " cannot be loaded: " + (said ? said : "");
        return loaded;
    }
    const auto abi = reinterpret_cast<std::size_t (*)()>(::dlsym(module, wanted.abiEntry.c_str()));
    std::vector<void*> entries;
    for (const std::string& name : wanted.entries) entries.push_back(::dlsym(module, name.c_str()));
    // The null test comes first, so a missing size entry is refused rather than called.
    if (!abi || abi() != wanted.abi || std::find(entries.begin(), entries.end(), nullptr) != entries.end()) {
        loaded.whyNot = path + " belongs to another build of " + wanted.program;
        return loaded;
    }
    // Callers pick addresses by position, so the order of wanted.entries must hold.
    loaded.entries = std::move(entries);
    return loaded;
}

} // namespace corbel::output
