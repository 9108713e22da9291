#pragma once
// The stops of EN 1992-1-1:2004's procedure: node 1 that cannot carry the compression within d
// (6.5.4(4)(a), no lever arm z0 fits), and counts that cannot be counted.

#include "design/stopreason.h"

namespace corbel::en1992::stops {

// The reason's value is M / (2 b sigma1), its limit d² / 4 (both mm2), its remedy the least d.
extern const StopCause depthUnsafe;
extern const StopCause tooManyBars;
extern const StopCause tooManyLinks;

} // namespace corbel::en1992::stops
