// make-schedule ROWS: writes a CSV schedule of ROWS corbels to standard output, varied so that
// every outcome of a design run appears, for timing corbel-batch.

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const long long rows = argc > 1 ? std::atoll(argv[1]) : 1000000;
    std::printf("mark,Qu,Nu,Fcu,Fy,a,t,b,phiMain\n");
    for (long long i = 0; i < rows; ++i) {
        const long long k = i % 997;
        std::printf("C%lld,%lld.5,%lld,%lld,3600,%lld,%lld,%lld,%lld\n", i, 10 + k % 90, k % 20, 250 + (k % 3) * 50,
                    20 + k % 40, 40 + k % 60, 25 + k % 30, 12 + (k % 4) * 2);
    }
    return 0;
}
