#include "core.h"

#include "ecp203/ecp203.h"

namespace corbel {

const DesignCode& defaultCode() { return ecp203::code(); }

void keepInputs(const DesignInputs& in, DesignState& state)
{
    for (const InputField& field : inputFields)
        if (field.kept) state.*field.kept = in.*field.value;
}

DesignResult design(const DesignInputs& in, const DesignCode& code)
{
    DesignResult r;
    keepInputs(in, r.state);
    r.stop = validate(in);
    if (!r.stop) r.stop = designValidated(in, r.state, r.written, code, r.checks);
    if (r.stop) r.status = r.stop->status();
    return r;
}

} // namespace corbel
