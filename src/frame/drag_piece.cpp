/*
 * Homes are the poses at construction; the two resets put back position or scale from them, but
 * not rotation.
 */
#include "frame/drag_piece.h"

#include <charconv>

namespace pond {

int pieceKind(const Element& element) {
    const std::string& symbol = element.symbol;
    const char* end = symbol.data() + symbol.size();
    // Without a digit the search gives `npos`, cut here to the length, so nothing is parsed and
    // the kind is 0. `mc3b` gives 0 too, as the parse must reach the end.
    const size_t letters = std::min(symbol.find_first_of("0123456789"), symbol.size());
    int kind = 0;
    return std::from_chars(symbol.data() + letters, end, kind).ptr == end ? kind : 0;
}

void turn(Element& piece, double step) {
    double& rotation = piece.pose.rotation;
    // From 170, a step of 20 makes 190, a full turn is taken off, and -170 remains; exactly 180
    // stays.
    rotation += step - 360 * std::ceil((rotation + step - 180) / 360);
}

DragPieces::DragPieces(Scene& scene, Group pieces, const Step& up, const Step& down)
    : pieces_(std::move(pieces)) {
    for (const Element& piece : pieces_) homes_.push_back(piece.pose);
    pieces_.on(Gesture::Press, [&pointer = scene.stage().pointer(), down](Element& piece) {
        if (down) down(piece);
        pointer.startDrag(piece);
    });
    if (up) pieces_.on(Gesture::Release, up);
}

void DragPieces::sendHome() const {
    for (int n = 1; n <= pieces_.size(); ++n) pieces_[n].pose.position = homes_[n - 1].position;
}

void DragPieces::restoreScales() const {
    for (int n = 1; n <= pieces_.size(); ++n) {
        pieces_[n].pose.scaleX = homes_[n - 1].scaleX;
        pieces_[n].pose.scaleY = homes_[n - 1].scaleY;
    }
}

}  // namespace pond
