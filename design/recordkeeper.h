#pragma once
// How a code's procedure writes a worked-out quantity into the record: at the step that computes
// it, unless some step of its formula left the range of doubles, which stops the run with the
// quantity's name. `Kept` is the code's enumeration of its kept table `table`.

#include "realnumber.h"
#include "record.h"
#include "stopreason.h"

#include <cstddef>

namespace corbel {

template <class Kept, const auto& table>
class RecordKeeper {
public:
    explicit RecordKeeper(DesignRecord& record) : record_(record) {}
    StageResult operator()(Kept which, Real value)
    {
        const std::size_t i = static_cast<std::size_t>(which);
        if (value.outOfRange()) return outOfRange(table[i].name);
        record_.kept[i] = value.value();
        record_.written.set(i);
        return std::nullopt;
    }

private:
    DesignRecord& record_;
};

} // namespace corbel
