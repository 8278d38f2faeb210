// The judges of pieces dragged onto targets, by kind, and into boxes, by what each box holds. The box rules
// serve every board that sorts pieces into boxes, here and in the families above, each taking its rule from
// its row.
#pragma once

#include <optional>
#include <variant>

#include "boards/drag/drop_snap.h"

namespace pond {

/// The pieces that overlap `box`, in number order. A piece lying across two boxes is in both.
Group piecesIn(const Element& box, const Group& pieces);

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

// A box rule says how many boxes it judges, and whether box `box` (from 1) is right with the pieces that
// overlap it, `inBox`, in number order. Pieces in no box are not looked at.

/// Every box holds its count. It counts only, so it cannot tell one kind of piece from another.
struct BoxCountRule {
    std::vector<int> counts;  ///< One for each box, in number order.

    int boxes() const { return static_cast<int>(counts.size()); }
    bool holds(int box, const Group& inBox) const;
};

/// Each box holds its count, the first box only pieces with even numbers in their names and the second only
/// odd ones. It reads names, not symbols, so it cannot tell what a piece shows.
struct BoxParityRule {
    std::vector<int> counts;  ///< For the even box and the odd one.

    int boxes() const { return 2; }
    bool holds(int box, const Group& inBox) const;
};

/// Each box holds exactly the pieces of its list, whatever the order they came in.
struct GroupListRule {
    std::vector<std::vector<int>> lists;  ///< For each box, the numbers in the names of its pieces, rising.

    int boxes() const { return static_cast<int>(lists.size()); }
    bool holds(int box, const Group& inBox) const;
};

using BoxRule = std::variant<BoxCountRule, BoxParityRule, GroupListRule>;

int boxesOf(const BoxRule& rule);
/// Judges the boxes in number order, up to the first wrong one. `right` is told the number of each right one.
bool boxesHold(const BoxRule& rule, const Group& pieces, const Group& boxes,
               const std::function<void(int box)>& right = nullptr);

}  // namespace pond
