#pragma once
// The results file of a run, written whole or not at all. The bytes go to a temporary file in the
// target's own folder, which takes the target's place (one rename) only when the run has ended
// well; until then, and for good after a failure, an earlier file of that name stays as it was.
//
// Where the file system has it the temporary file has no name at all (O_TMPFILE) until it is
// linked in, so not even SIGKILL leaves one behind; elsewhere it is a hidden file beside the
// target, which discard() and the stop signals' handler remove. A target that exists and is not
// a regular file (/dev/null, a pipe, a terminal) is written directly, unless the caller asks for a
// regular file only (the window, which must never wait on a pipe). A spreadsheet, which the
// office writes by name, is stored inside the office's own profile (which goes with the office,
// however the program ends) and copied in here.

#include <string>

namespace corbel::schedule {

class OutputFile {
public:
    // Throws std::runtime_error, naming the target, when no file can be made beside it.
    // `unnamedIfPossible` false makes the temporary file a named one even where an unnamed one
    // could be had (for the tests of that path).
    explicit OutputFile(const std::string& target, bool unnamedIfPossible = true);
    // The same, but a target that exists and is not a regular file (a pipe, a device, a socket)
    // is refused at once, by name: opened, a pipe would hold the caller until a reader came.
    struct RegularOnly {};
    OutputFile(const std::string& target, RegularOnly);
    // Discards the file unless it was committed.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Where the results are written.
    int fd() const { return fd_; }
    const std::string& target() const { return target_; }
    // The temporary file's name; empty while it has none.
    const std::string& temporaryPath() const { return temporary_; }
    bool targetExisted() const { return existed_; }
    // Whether the results go to a temporary file that commit() syncs (not to a device or a pipe).
    bool synced() const { return !direct_; }

    // Puts the file in the target's place, synced to the disk first. Throws std::runtime_error
    // naming the target when it cannot; the target is then as it was.
    void commit();
    // Removes the temporary file. Never throws.
    void discard();

private:
    void make(bool unnamedIfPossible, bool regularOnly);
    void linkUnnamed();

    std::string target_; // as given, for messages
    std::string real_;   // the file it names, a symbolic link followed
    std::string folder_;
    std::string temporary_;
    int fd_ = -1;
    bool direct_ = false; // a device or a pipe, written as it is
    bool existed_ = false;
    unsigned mode_ = 0; // the earlier file's permissions, which the new one takes
    bool done_ = false;
};

} // namespace corbel::schedule
