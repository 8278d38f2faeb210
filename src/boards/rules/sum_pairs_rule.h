// The judge of number tiles in two columns of slots, d and c: each row makes the total, no column repeats.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "frame/group.h"

namespace pond {

enum class Collection {
    CollectBySlot,  ///< A slot reads its highest-numbered tile, or 0 if empty. The last row must be full.
    CollectByPush,  ///< Every tile on a slot counts, so each slot must hold exactly one.
};

struct SumPairsRule {
    /// A column that is not filled as the way of collecting asks fails, and the rows with it.
    struct Findings {
        bool rows = false;
        bool columnD = false;
        bool columnC = false;

        bool all() const { return rows && columnD && columnC; }
    };

    int rows = 0;
    int total = 0;
    Collection collection = Collection::CollectBySlot;
    /// The number that may stand more than once in a column.
    std::optional<int> exemptKind;
    /// By row, the numbers allowed in column d. Other rows take any.
    std::map<int, std::set<int>> fixedKinds;

    /// A tile lies on a slot when the slot's box holds its point. Slots beyond the last row are not read.
    Findings examine(const Group& tiles, const Group& d, const Group& c) const;
};

}  // namespace pond
