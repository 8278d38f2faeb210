// The number that a slot shows to a judge.
#pragma once

#include "boards/drag/drag_piece.h"

namespace pond {

/// Of the tiles on one slot the highest-numbered counts, and an empty slot reads 0.
inline int lastKind(const Group& tiles) {
    return tiles.size() > 0 ? pieceKind(tiles[tiles.size()]) : 0;
}

}  // namespace pond
