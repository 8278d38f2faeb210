/*
 * Checks a free board's scene against its settings and reports what breaks the rules through
 * scene.fault(). Each range is checked piece by piece, then for a spare number, then for its
 * snapping. The pieces met on the way are collected, because the scene's children can be checked
 * for covering them only once the whole set is known.
 */
#include "boards/free/free_audit.h"

#include <set>
#include <sstream>

#include "boards/drag/drag_audit.h"
#include "frame/reach_audit.h"

namespace pond {
namespace {

constexpr double smallestPiece = 56;

// Streaming drops trailing zeros, so messages say 56 where std::to_string would give 56.000000.
std::string written(double number) {
    return (std::ostringstream{} << number).str();
}

void auditSize(Scene& scene, const Element& piece) {
    const Box box = piece.bounds();
    // Only the longer side counts, so 60 by 10 passes, and rounding lets 55.5 through.
    if (std::round(std::max(box.width(), box.height())) >= smallestPiece) return;
    scene.fault(piece,
                piece.name + " is too small to take: make it " + written(smallestPiece) + " or more across");
}

void auditScale(Scene& scene, const PieceRange& range, const Element& piece) {
    const Pose& pose = piece.pose;
    if (range.resetScale && (pose.scaleX != *range.resetScale || pose.scaleY != *range.resetScale)) {
        scene.fault(piece, piece.name + " must start as a reset leaves it, with scale=" +
                               inQuotes(written(*range.resetScale)));
    }
    if (!range.releaseScale) return;
    // A release sets both axes to one number. With a releaseScale of 1.5, a piece starting at 2
    // would shrink, and one at 1 by -1 would lose its mirroring; starting at exactly 1.5 is
    // allowed.
    if (pose.scaleX != pose.scaleY || pose.scaleX <= 0 || pose.scaleX > *range.releaseScale) {
        scene.fault(piece, piece.name + " takes the scale " + written(*range.releaseScale) +
                               " when let go: enlarge, stretch or mirror what it holds, not the piece");
    }
}

void auditPiece(Scene& scene, const FreeSettings& settings, const PieceRange& range, const Element& piece) {
    auditSize(scene, piece);
    auditScale(scene, range, piece);
    if (settings.resetsRotationOf(range) && piece.pose.rotation != 0) {
        scene.fault(piece, piece.name + " is set upright by a reset: turn what it holds, not the piece");
    }
}

void auditNoneSpare(Scene& scene, const FreeSettings& settings, std::string_view letters, int last) {
    const auto goesOn = [&](const PieceRange& range) {
        return range.letters == letters && range.last > last;
    };
    // For a range ending at a36 this looks for a37, which is no spare if another range of the same
    // letters runs further, as one from 37 to 50 does.
    const Element* spare = scene.root().find(std::string{letters} + std::to_string(last + 1));
    if (!spare || std::ranges::any_of(settings.pieces, goesOn)) return;
    scene.fault(*spare, spare->name + " is one too many: the group ends at " + std::to_string(last));
}

/// Pieces keep their stacking order, so one that is dropped under the scenery cannot be taken again.
void auditUncovered(Scene& scene, const std::set<const Element*>& pieces) {
    // Children are walked in stacking order, so whatever comes after the first piece lies above at
    // least that one.
    bool abovePieces = false;
    for (const auto& child : scene.root().children()) {
        if (pieces.contains(child.get())) {
            abovePieces = true;
        } else if (abovePieces && child->pointerEnabled && child->bounds().overlaps(playArea)) {
            scene.fault(*child, "this would cover a piece: write it before all the pieces");
        }
    }
}

/// A piece that turns must also lie fairly on its side.
void auditSnapping(Scene& scene, const SnapSpots& settings, const PieceRange& range, const Group& pieces) {
    const Group spots = scene.group(settings.letters, settings.count);
    auditSymbols(scene, pieces, "mc", range.kinds);
    auditSymbols(scene, spots, "mc", settings.kinds);
    auditLayout(scene, pieces, spots, {settings.test});
    if (!range.turns()) return;
    // The quarter turn is not taken back, so auditPiece(), which checks the starting rotation,
    // must have seen these pieces before.
    for (Element& piece : pieces) piece.pose.rotation += 90;
    auditLayout(scene, pieces, spots, {settings.test});
}

}  // namespace

void auditFreeBoard(Scene& scene, const FreeSettings& settings) {
    std::set<const Element*> all;
    for (const PieceRange& range : settings.pieces) {
        const Group pieces = scene.group(range.letters, range.first, range.last);
        for (const Element& piece : pieces) {
            auditPiece(scene, settings, range, piece);
            all.insert(&piece);
        }
        auditNoneSpare(scene, settings, range.letters, range.last);
        if (range.snaps) auditSnapping(scene, settings.spots, range, pieces);
    }
    if (settings.spots.count > 0)
        auditNoneSpare(scene, settings, settings.spots.letters, settings.spots.count);
    auditUncovered(scene, all);
}

}  // namespace pond
