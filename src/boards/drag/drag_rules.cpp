#include "boards/drag/drag_rules.h"

#include <set>

#include "frame/drag_piece.h"

namespace pond {

Group piecesIn(const Element& box, const Group& pieces) {
    return piecesOn(box, pieces, HitTest::BoxOverlap);
}

bool BoxCountRule::holds(const Group& pieces, const Group& boxes) const {
    return std::ranges::equal(boxes, counts, {},
                              [&](const Element& box) { return piecesIn(box, pieces).size(); });
}

bool KindPairRule::holds(const Group& pieces, const Group& targets, const Witness& witness) const {
    int pairs = 0;
    std::set<const Element*> covered;
    for (const Element& piece : pieces) {
        for (const Element& target : targets) {
            if (!touches(test, piece, target)) continue;
            if (witness) witness(piece, target);
            if (symbolNumber(piece) != symbolNumber(target)) return false;
            ++pairs;
            covered.insert(&target);
        }
    }
    return count ? pairs == *count && std::ssize(covered) == targets.size() : pairs > 0;
}

}  // namespace pond
