#pragma once
// The choices of bars and depth that the search designs under ECP 203-2007 (design/search.h):
// the candidates of each kind of bar, how each kind is ranked, and how a choice is told.

#include "design/search.h"

namespace corbel::ecp203 {

extern const SearchSpace searchSpace;

} // namespace corbel::ecp203
