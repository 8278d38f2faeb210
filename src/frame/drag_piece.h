// Pieces that the child drags, each with a home that a reset sends it back to, and their kinds.
#pragma once

#include "frame/scene.h"

namespace pond {

/// A piece's kind: the number after the letters of its symbol, 3 for `mc3`, `bm3` or `m3`; 0 where there is
/// none. Not the number in its name, which `itemNumber` reads.
int pieceKind(const Element& element);

/// The number that a slot shows to a judge: of the tiles found on it, the kind of the one with the highest
/// item number; 0 for an empty slot.
inline int slotNumber(const Group& tilesOnSlot) {
    return tilesOnSlot.size() > 0 ? pieceKind(tilesOnSlot[tilesOnSlot.size()]) : 0;
}

/// Turns a piece clockwise. Its rotation is kept above -180 and up to 180.
void turn(Element& piece, double step);

class DragPieces {
public:
    using Step = std::function<void(Element& piece)>;

    /// Records where the pieces lie and lets them be dragged. `up` runs when one is let go, moved or not;
    /// `down` when one is pressed, before it starts to follow.
    DragPieces(Scene& scene, Group pieces, const Step& up = nullptr, const Step& down = nullptr);

    const Group& pieces() const { return pieces_; }

    void sendHome() const;
    void restoreScales() const;

private:
    Group pieces_;
    std::vector<Pose> homes_;
};

}  // namespace pond
