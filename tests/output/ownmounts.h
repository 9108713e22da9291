#pragma once
// Small file systems that a test mounts for itself: a tmpfs with room for only so many bytes, or
// one turned read-only, in a mount namespace of the test process's own. No other process sees
// them, and none outlives the process, however it ends. Plain C++ and Linux calls, no Qt.

#include <cstddef>
#include <string>

namespace corbel::test {

// Moves this process into a mount namespace of its own: as root directly, otherwise inside a
// user namespace of its own that keeps its user and group ids. Must be called while the process
// has a single thread. Empty when done, else why not.
std::string enterOwnMountNamespace();

// Mounts an empty tmpfs of `bytes` (whole pages) on the existing folder `at`. Empty when done,
// else why not.
std::string mountTmpfs(const std::string& at, std::size_t bytes);

// Turns the file system mounted on `at` read-only, for root too. Empty when done, else why not.
std::string remountReadOnly(const std::string& at);

// Unmounts what is mounted on `at`, even while it is in use.
void unmount(const std::string& at);

} // namespace corbel::test
