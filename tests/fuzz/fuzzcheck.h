#pragma once
// The property checks of the fuzz targets. A violated property names itself and aborts, so that
// libFuzzer keeps the input that broke it as a crash artifact.

#include <cstdio>
#include <cstdlib>

namespace corbel::fuzz {

[[noreturn]] inline void violated(const char* property, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property violated: %s\n", file, line, property);
    std::abort();
}

} // namespace corbel::fuzz

#define FUZZ_CHECK(property)                                                                                           \
    ((property) ? static_cast<void>(0) : ::corbel::fuzz::violated(#property, __FILE__, __LINE__))
