// Reads what lies on a slot or in a box.
#pragma once

#include "boards/drag/drag_piece.h"
#include "boards/drag/drop_snap.h"

namespace pond {

/// In number order. A piece lying across two targets is on both.
inline Group piecesOn(const Element& target, const Group& pieces, HitTest test) {
    Group found;
    for (Element& piece : pieces) {
        if (touches(test, piece, target)) found.add(piece);
    }
    return found;
}

/// What a slot with these tiles on it reads: the highest-numbered tile counts, and an empty slot is 0.
inline int lastKind(const Group& tiles) {
    return tiles.size() > 0 ? pieceKind(tiles[tiles.size()]) : 0;
}

}  // namespace pond
