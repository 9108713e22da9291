#include "batchrow.h"

namespace corbel::batch {

BatchRow rowOf(const std::vector<std::string>& inputCells, const DesignOutcome& outcome, const DesignState& state)
{
    BatchRow row{inputCells, outcome.status, outcome.stop ? stopMessage(*outcome.stop) : std::string(), {},
                 outcome.lines};
    for (std::size_t i = 0; i < resultQuantities.size(); ++i) {
        const KeptQuantity& q = keptQuantity(resultQuantities[i]);
        ResultValue& value = row.quantities[i];
        if (!wrote(outcome.written, q.kept)) continue;
        if (isCount(q)) {
            value.kind = ResultValue::Kind::Count;
            value.count = state.*q.count;
        } else {
            value.kind = ResultValue::Kind::Number;
            value.number = state.*q.value;
        }
    }
    return row;
}

} // namespace corbel::batch
