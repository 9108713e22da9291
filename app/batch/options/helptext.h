#pragma once
// What corbel-batch --help and --version print: the words around the options, which CLI11 lists
// by group (commandline.cpp, and the units that declare an option of their own) in the layout of
// helplayout.h. The manual page corbel-batch(1) is made from the same text.

#include <string>

namespace corbel::batch {

std::string helpDescription();
// Inputs, outputs, files, limits and exit statuses, after the options.
std::string helpFooter();
// "corbel-batch 1.0"
std::string helpVersion();

} // namespace corbel::batch
