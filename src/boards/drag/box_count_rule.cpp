/*
 * Counts the pieces whose bounds overlap each box and compares the counts in order; a differing
 * number of boxes fails too.
 */
#include "boards/drag/box_count_rule.h"

#include "boards/drag/drop_snap.h"

namespace pond {

Group piecesIn(const Element& box, const Group& pieces) {
    return piecesOn(box, pieces, HitTest::BoxOverlap);
}

bool BoxCountRule::holds(const Group& pieces, const Group& boxes) const {
    return std::ranges::equal(boxes, counts, {},
                              [&](const Element& box) { return piecesIn(box, pieces).size(); });
}

}  // namespace pond
