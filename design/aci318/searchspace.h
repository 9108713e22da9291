#pragma once
// The choices of bars and depth that the search designs under ACI 318-19 (design/search.h): the
// primary bars and the closed ties, the depth in steps of 50 mm.

#include "design/search.h"

namespace corbel::aci318 {

extern const SearchSpace searchSpace;

} // namespace corbel::aci318
