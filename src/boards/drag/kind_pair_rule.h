// The judge of boards whose pieces go on targets of their own kind.
#pragma once

#include <optional>

#include "boards/drag/drop_snap.h"

namespace pond {

struct KindPairRule {
    HitTest test = HitTest::BoxOverlap;
    /// How many piece-target pairs must touch. Without a count, one pair is enough.
    std::optional<int> count;

    /// True when no piece touches a target of another kind and, given a count, every target holds a piece.
    /// Pairs are counted, so a piece lying across two targets, or a spare one on top, spoils a full board.
    bool holds(const Group& pieces, const Group& targets) const;
};

}  // namespace pond
