#pragma once
// The choices of bars and depth that the search designs under EN 1992-1-1:2004 (design/search.h):
// the bars of the main tie, the horizontal links and the vertical links, the depth hc in steps of
// 50 mm.

#include "design/search.h"

namespace corbel::en1992 {

extern const SearchSpace searchSpace;

} // namespace corbel::en1992
