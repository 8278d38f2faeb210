/*
 * Counts touching piece-target pairs and fails at the first pair of unlike kinds.
 */
#include "boards/drag/kind_pair_rule.h"

#include "boards/drag/drag_piece.h"

namespace pond {

bool KindPairRule::holds(const Group& pieces, const Group& targets) const {
    int pairs = 0;
    for (const Element& target : targets) {
        const int before = pairs;
        for (const Element& piece : pieces) {
            if (!touches(test, piece, target)) continue;
            if (pieceKind(piece) != pieceKind(target)) return false;
            ++pairs;
        }
        // Without this, two pieces on one target could make up in the total for an empty one.
        if (count && pairs == before) return false;
    }
    return count ? pairs == *count : pairs > 0;
}

}  // namespace pond
