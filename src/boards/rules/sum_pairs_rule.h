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
    int rows = 0;
    int total = 0;
    Collection collection = Collection::CollectBySlot;
    /// The number that may stand more than once in a column.
    std::optional<int> exemptKind;
    /// By row, the numbers allowed in column d. Other rows take any.
    std::map<int, std::set<int>> fixedKinds;

    /// A tile lies on a slot when the slot's box holds its point. Slots beyond the last row are not read.
    bool holds(const Group& tiles, const Group& d, const Group& c) const;
};

}  // namespace pond
