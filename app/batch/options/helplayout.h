#pragma once
// The layout of corbel-batch --help, as a manual page has it (help2man makes corbel-batch(1) from
// it): the usage line first, then what the program does, the names of an option set apart
// ("-o, --output"), the argument's name alone after them, and the words wrapped to the width of
// a terminal.

#include <cstddef>
#include <string>

namespace CLI {
class App;
}

namespace corbel::batch {

inline constexpr std::size_t helpWidth = 80, nameWidth = 24;

// `text` broken into lines of at most `width` characters, at spaces.
std::string wrapped(const std::string& text, std::size_t width);

// Lays out the help of `app` so.
void layOutHelp(CLI::App& app);

} // namespace corbel::batch
