// The tests that say whether a piece lies on a target, and the drop rule that moves it there.
#pragma once

#include "frame/group.h"

namespace pond {

/// None of the tests cares whether either element can be seen.
enum class HitTest {
    BoxOverlap,
    PointInPiece,   ///< The piece's box holds the target's reference point.
    PointInTarget,  ///< The target's box holds the piece's reference point.
};

bool touches(HitTest test, const Element& piece, const Element& target);

/// The pieces that touch `target`, in number order.
Group piecesOn(const Element& target, const Group& pieces, HitTest test);

/// Makes the targets fully transparent.
void hideTargets(const Group& targets);

struct DropSnap {
    enum class Scale { Keep, Fixed, OfTarget };

    HitTest test = HitTest::BoxOverlap;
    Scale scale = Scale::Keep;
    double fixedScale = 1;

    /// Tries the targets in number order against the piece as it lies by then, so the last to pass wins.
    void drop(Element& piece, const Group& targets) const;
    void snap(Element& piece, const Element& target) const;
};

}  // namespace pond
