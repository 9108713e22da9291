#pragma once
// What corbel-batch --help prints.

#include <string>

namespace corbel::batch {

std::string usage();

} // namespace corbel::batch
