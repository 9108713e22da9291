#include "ecp203.h"

#include "checks.h"
#include "detailing.h"
#include "sectiondesign.h"

namespace corbel::ecp203 {

namespace {

StageResult designCorbel(const DesignInputs& in, DesignState& state, KeptSet& written)
{
    if (StageResult stop = sectionDesign(in, state, written)) return stop;
    return detailing(in, state, written);
}

std::vector<Step> steps(const DesignInputs& in, const DesignState& state, const CodeChecks& checks)
{
    std::vector<Step> all;
    sectionSteps(in, state, checks, all);
    detailingSteps(in, state, checks, all);
    return all;
}

constexpr DesignCode ecp203{"ECP 203-2007", &designCorbel, &codeChecks, &inputChecks, &steps};

} // namespace

const DesignCode& code() { return ecp203; }

} // namespace corbel::ecp203
