/*
 * Compares the bounds and reference points of two elements, and on a hit can move the piece onto
 * the target's position. touches() chooses the comparison for both piecesOn(), which only
 * collects, and DropSnap::drop(), which moves the piece while it is still being tested.
 */
#include "boards/drag/drop_snap.h"

namespace pond {
namespace {

bool boxOverlap(const Element& one, const Element& other) {
    return one.bounds().overlaps(other.bounds());
}

bool pointInBox(const Element& boxOwner, const Element& pointOwner) {
    return boxOwner.bounds().contains(pointOwner.pose.position);
}

}  // namespace

bool touches(HitTest test, const Element& piece, const Element& target) {
    // The first argument owns the box, so the two point tests differ only in their order.
    if (test == HitTest::PointInPiece) return pointInBox(piece, target);
    if (test == HitTest::PointInTarget) return pointInBox(target, piece);
    return boxOverlap(piece, target);
}

Group piecesOn(const Element& target, const Group& pieces, HitTest test) {
    Group found;
    for (Element& piece : pieces) {
        if (touches(test, piece, target)) found.add(piece);
    }
    return found;
}

void hideTargets(const Group& targets) {
    for (Element& target : targets) target.pose.alpha = 0;
}

void DropSnap::drop(Element& piece, const Group& targets) const {
    for (const Element& target : targets) {
        if (touches(test, piece, target)) snap(piece, target);
    }
}

void DropSnap::snap(Element& piece, const Element& target) const {
    piece.pose.position = target.pose.position;
    if (scale == Scale::Fixed) piece.pose.setScale(fixedScale);
    if (scale == Scale::OfTarget) {
        // Both factors are copied, so an unevenly stretched target stretches the piece alike.
        piece.pose.scaleX = target.pose.scaleX;
        piece.pose.scaleY = target.pose.scaleY;
    }
}

}  // namespace pond
