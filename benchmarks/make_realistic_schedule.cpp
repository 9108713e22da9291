// make-realistic-schedule ROWS [SEED]: writes a CSV schedule of ROWS corbels to standard output
// as an engineer's schedule gives them: a mark and all seventeen inputs on every row, loads with
// one decimal, strengths of the usual grades, bar diameters of the usual sizes. About one row in
// fifty fails each way a design can: an input error, unsafe shear friction, an unsafe depth.
//
// The same ROWS and SEED always give the same file.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

class Random {
public:
    explicit Random(std::uint64_t seed) : x_(seed ? seed : 1) {}
    std::uint64_t next()
    {
        x_ ^= x_ << 13;
        x_ ^= x_ >> 7;
        x_ ^= x_ << 17;
        return x_;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    template <class T, int N>
    T pick(const T (&choices)[N])
    {
        return choices[below(N)];
    }

private:
    std::uint64_t x_;
};

constexpr int concreteGrades[] = {250, 300, 350, 400, 450, 500};
constexpr int steelGrades[] = {2400, 2800, 3600, 4000};
constexpr int stirrupGrades[] = {2400, 3600};
constexpr int mainBars[] = {12, 14, 16, 18, 20, 22, 25};
constexpr int stirrupBars[] = {8, 10, 12};
constexpr int branches[] = {2, 2, 2, 3, 4};

} // namespace

int main(int argc, char** argv)
{
    const long long rows = argc > 1 ? std::atoll(argv[1]) : 1000000;
    Random random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261231);
    std::printf("mark,Qu,Nu,Fcu,Fy,Fyv,Fyh,a,y,t,te,cover,b,brV,brH,phiMain,phiV,phiH\n");
    for (long long i = 0; i < rows; ++i) {
        // Sizes first, then a load that the section carries: qu about 5 to 30 kg/cm2.
        int t = 40 + 5 * random.below(11);      // 40 to 90 cm
        const int cover = 3 + random.below(3); // 3 to 5 cm
        const int b = 25 + 5 * random.below(8);  // 25 to 60 cm
        int a = 10 + 5 * random.below(7);        // 10 to 40 cm
        const int y = 5 + 5 * random.below(3);
        int Fcu = random.pick(concreteGrades);
        double stress = 5 + random.below(250) / 10.0; // qu, kg/cm2
        switch (random.below(50)) {
        case 0: Fcu = 0; break;       // an input error
        case 1: stress = 60; break;   // qu above 50: shear friction
        case 2:                       // a shallow, long corbel: the depth check
            t = 30;
            a = 40;
            Fcu = 250;
            stress = 30;
            break;
        default: break;
        }
        const double Qu = stress * (t - cover) * b / 1000.0;
        const long long QuTenths = static_cast<long long>(Qu * 10);
        const long long NuTenths = QuTenths * (2 + random.below(5)) / 10; // 0.2 to 0.6 Qu
        const int te = t / 2 + 5 * random.below(4);
        std::printf("C%lld,%lld.%lld,%lld.%lld,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", i + 1, QuTenths / 10,
                    QuTenths % 10, NuTenths / 10, NuTenths % 10, Fcu, random.pick(steelGrades),
                    random.pick(stirrupGrades), random.pick(stirrupGrades), a, y, t, te, cover, b,
                    random.pick(branches), random.pick(branches), random.pick(mainBars), random.pick(stirrupBars),
                    random.pick(stirrupBars));
    }
    return 0;
}
