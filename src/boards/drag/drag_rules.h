// The judges of boards whose pieces are dragged onto targets: by kind, and by how many lie in each box.
#pragma once

#include <optional>

#include "boards/drag/drop_snap.h"

namespace pond {

/// The pieces that overlap `box`, in number order. A piece lying across two boxes is in both.
Group piecesIn(const Element& box, const Group& pieces);

/// Every box holds its count. It counts only, so it cannot tell one kind of piece from another.
struct BoxCountRule {
    std::vector<int> counts;  ///< One for each box, in number order.

    bool holds(const Group& pieces, const Group& boxes) const;
};

struct KindPairRule {
    using Witness = std::function<void(const Element& piece, const Element& target)>;

    HitTest test = HitTest::BoxOverlap;
    /// How many piece-target pairs must touch. Without a count, one pair is enough.
    std::optional<int> count;

    /// True when no piece touches a target of another kind and, given a count, every target holds a piece.
    /// Pairs are counted, so a piece lying across two targets, or a spare one on top, spoils a full board.
    /// `witness` is shown each touching pair, up to and including the first wrong one.
    bool holds(const Group& pieces, const Group& targets, const Witness& witness = nullptr) const;
};

}  // namespace pond
