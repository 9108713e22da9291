/*
 * Runs the procedure on a design record and moves values between the record's indexed arrays and
 * the structs with named members that the stages use. design copies the inputs out, runs section
 * design and then detailing on one shared state, adds the checks and stores the results back. The
 * copying follows the member tables in quantities.h, whose order must match the input and kept
 * tables.
 */
#include "procedure.h"

#include "checks.h"
#include "detailing.h"
#include "quantities.h"
#include "sectiondesign.h"

#include "design/tablereading.h"

#include <utility>

namespace corbel::ecp203 {

namespace {

template <std::size_t... I>
DesignInputs inputsAt(const InputValues& values, std::index_sequence<I...>)
{
    DesignInputs in;
    ((in.*inputMembers[I] = values[I]), ...);
    return in;
}

// What the run wrote, each in its slot; the others keep what an earlier run left there. A design
// that stands wrote every slot, and its values are copied without a test each.
template <bool Every, std::size_t I>
void keepOne(const DesignState& state, const KeptSet& written, KeptValues& values)
{
    // As a constant, the slot lets the compiler choose between double and count, so the null
    // pointer of the pair is never followed.
    constexpr KeptMember slot = keptMembers[I];
    if (!Every && !written.test(I)) return;
    if constexpr (slot.value != nullptr)
        values[I] = state.*slot.value;
    else
        values[I] = static_cast<double>(state.*slot.count);
}

template <bool Every, std::size_t... I>
void keepEvery(const DesignState& state, const KeptSet& written, KeptValues& values, std::index_sequence<I...>)
{
    (keepOne<Every, I>(state, written, values), ...);
}

} // namespace

DesignInputs inputsOf(const InputValues& values) { return inputsAt(values, std::make_index_sequence<inputs.size()>()); }

void keep(const DesignState& state, const KeptSet& written, KeptValues& values)
{
    constexpr auto slots = std::make_index_sequence<kept.size()>();
    if (written.count() == kept.size())
        keepEvery<true>(state, written, values, slots);
    else
        keepEvery<false>(state, written, values, slots);
}

DesignState stateOf(const DesignRecord& record)
{
    DesignState s;
    // These five are inputs without a kept slot, so they come from the record's inputs, matching
    // the copies design makes.
    s.Qu = inputOf(record, Input::Qu);
    s.Nu = inputOf(record, Input::Nu);
    s.Fy = inputOf(record, Input::Fy);
    s.brV = inputOf(record, Input::brV);
    s.brH = inputOf(record, Input::brH);
    // Every slot is copied, written or not, so after a stopped run some may hold older values.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (keptMembers[i].value)
            s.*keptMembers[i].value = record.kept[i];
        else
            s.*keptMembers[i].count = static_cast<std::int64_t>(record.kept[i]);
    }
    return s;
}

StageResult readAndValidate(const FieldTexts& fields, DecimalMark mark, const InputUnits* units, DesignRecord& record)
{
    return readAndValidateTable<inputs>(fields, mark, units, UnitSystem::tCm(), record);
}

StageResult validate(const InputValues& values) { return validateTable<inputs>(values); }

void design(DesignRecord& record)
{
    const DesignInputs in = inputsOf(record.inputs);
    DesignState state;
    state.Qu = in.Qu;
    state.Nu = in.Nu;
    state.Fy = in.Fy;
    state.brV = in.brV;
    state.brH = in.brH;
    record.stop = sectionDesign(in, state, record.written);
    // Detailing reads the As and Ah that section design left in the state, so it runs only when
    // that stage did not stop.
    if (!record.stop) record.stop = detailing(in, state, record.written);
    // A stopped run has no complete state to check, so only the inputs are.
    if (record.stop)
        inputChecks(in, record.checks);
    else
        codeChecks(in, state, record.checks);
    record.hasChecks = true;
    // The one place that says a design stands: every stage has completed.
    record.designed = !record.stop;
    // Done after a stop as well, so the results reached before it are still stored.
    keep(state, record.written, record.kept);
}

} // namespace corbel::ecp203
