#pragma once
// The rows of a realistic schedule, as engineers write them: a mark and all seventeen inputs on
// every row, loads with one decimal, strengths of the usual grades, bar diameters of the usual
// sizes; about one row in fifty fails each way a design can (an input error, unsafe shear
// friction, an unsafe depth). The same seed always gives the same rows. make-realistic-schedule
// writes them to a file; the batch benchmark makes them in memory.

#include <cstdint>
#include <cstdio>
#include <string>

namespace corbel::bench {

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

inline constexpr std::uint64_t defaultSeed = 20261231;
inline constexpr const char* realisticHeader = "mark,Qu,Nu,Fcu,Fy,Fyv,Fyh,a,y,t,te,cover,b,brV,brH,phiMain,phiV,phiH\n";

// The row of mark C<number>, with its line end.
inline std::string realisticRow(long long number, Random& random)
{
    static constexpr int concreteGrades[] = {250, 300, 350, 400, 450, 500};
    static constexpr int steelGrades[] = {2400, 2800, 3600, 4000};
    static constexpr int stirrupGrades[] = {2400, 3600};
    static constexpr int mainBars[] = {12, 14, 16, 18, 20, 22, 25};
    static constexpr int stirrupBars[] = {8, 10, 12};
    static constexpr int branches[] = {2, 2, 2, 3, 4};

    // Sizes first, then a load that the section carries: qu about 5 to 30 kg/cm2.
    int t = 40 + 5 * random.below(11);      // 40 to 90 cm
    const int cover = 3 + random.below(3);  // 3 to 5 cm
    const int b = 25 + 5 * random.below(8); // 25 to 60 cm
    int a = 10 + 5 * random.below(7);       // 10 to 40 cm
    const int y = 5 + 5 * random.below(3);
    int Fcu = random.pick(concreteGrades);
    double stress = 5 + random.below(250) / 10.0; // qu, kg/cm2
    switch (random.below(50)) {
    case 0: Fcu = 0; break;     // an input error
    case 1: stress = 60; break; // qu above 50: shear friction
    case 2:                     // a shallow, long corbel: the depth check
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
    // The arguments in the order the row lists them (as the generator always drew them).
    const int Fy = random.pick(steelGrades), Fyv = random.pick(stirrupGrades), Fyh = random.pick(stirrupGrades);
    const int brV = random.pick(branches), brH = random.pick(branches);
    const int phiMain = random.pick(mainBars), phiV = random.pick(stirrupBars), phiH = random.pick(stirrupBars);
    char line[256];
    const int n =
        std::snprintf(line, sizeof line, "C%lld,%lld.%lld,%lld.%lld,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n",
                      number, QuTenths / 10, QuTenths % 10, NuTenths / 10, NuTenths % 10, Fcu, Fy, Fyv, Fyh, a, y, t,
                      te, cover, b, brV, brH, phiMain, phiV, phiH);
    return std::string(line, static_cast<std::size_t>(n));
}

} // namespace corbel::bench
