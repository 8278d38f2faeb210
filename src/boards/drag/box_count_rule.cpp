#include "boards/drag/box_count_rule.h"

#include "boards/drag/drop_snap.h"

namespace pond {

Group piecesIn(const Element& box, const Group& pieces) {
    Group inside;
    for (Element& piece : pieces) {
        if (touches(HitTest::BoxOverlap, piece, box)) inside.add(piece);
    }
    return inside;
}

bool BoxCountRule::holds(const Group& pieces, const Group& boxes) const {
    return std::ranges::equal(boxes, counts, {},
                              [&](const Element& box) { return piecesIn(box, pieces).size(); });
}

}  // namespace pond
