// Pieces that the child drags, each with a home that a reset sends it back to, and their kinds.
#pragma once

#include "frame/scene.h"

namespace pond {

/// The number after the letters of an element's symbol: 3 for `mc3`, `bm3` or `m3`. 0 where there is none.
int pieceKind(const Element* element);
inline int pieceKind(const Element& element) {
    return pieceKind(&element);
}

/// The number that a slot shows to a judge: of the tiles on it the highest-numbered counts, and an empty
/// slot reads 0.
inline int lastKind(const Group& tiles) {
    return tiles.size() > 0 ? pieceKind(tiles[tiles.size()]) : 0;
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
