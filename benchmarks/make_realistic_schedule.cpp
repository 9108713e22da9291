// make-realistic-schedule ROWS [SEED]: writes a CSV schedule of ROWS corbels to standard output
// as an engineer's schedule gives them (realisticschedule.h): a mark and all seventeen inputs on
// every row, the usual grades and sizes, and about one row in fifty failing each way a design can.
//
// The same ROWS and SEED always give the same file.

#include "realisticschedule.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    using namespace corbel::bench;
    const long long rows = argc > 1 ? std::atoll(argv[1]) : 1000000;
    Random random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : defaultSeed);
    std::fputs(realisticHeader, stdout);
    for (long long i = 0; i < rows; ++i) {
        const std::string row = realisticRow(i + 1, random);
        std::fwrite(row.data(), 1, row.size(), stdout);
    }
    return 0;
}
