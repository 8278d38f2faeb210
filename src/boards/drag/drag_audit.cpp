/*
 * Checks a board's symbols and layout and hands each finding to scene.fault() with the element
 * concerned. The layout check tries every piece on every target with the board's own snap and hit
 * test, whereas the box check works from the bounds alone and moves nothing.
 */
#include "boards/drag/drag_audit.h"

namespace pond {
namespace {

// `except` is told apart by address; null excludes no target.
const Element* firstTouched(HitTest test, const Element& piece, const Group& targets, const Element* except) {
    for (const Element& target : targets) {
        if (&target != except && touches(test, piece, target)) return &target;
    }
    return nullptr;
}

bool canBridge(const Box& piece, const Box& one, const Box& other) {
    // Grown by the piece's size on all sides: for a piece 50 wide, a box from 100 to 200 reaches
    // from 50 to 250, so a box level with it that starts at 240 can share the piece, and one at
    // 260 cannot.
    const Box reach{one.left - piece.width(), one.top - piece.height(), one.right + piece.width(),
                    one.bottom + piece.height()};
    return reach.overlaps(other);
}

void auditSymbol(Scene& scene, const Element& element, const std::string& symbol) {
    if (element.symbol == symbol) return;
    scene.fault(element,
                element.name + " must have the symbol " + symbol + ", not " + inQuotes(element.symbol));
}

}  // namespace

void auditSymbols(Scene& scene, const Group& group, std::string_view prefix, std::span<const int> kinds) {
    // Groups count from 1 and the lists from 0. Only the shorter length is compared.
    for (int n = 1; n <= std::min<int>(group.size(), std::ssize(kinds)); ++n)
        auditSymbol(scene, group[n], std::string{prefix} + std::to_string(kinds[n - 1]));
}

void auditSymbols(Scene& scene, const Group& group, std::span<const std::string_view> symbols) {
    for (int n = 1; n <= std::min<int>(group.size(), std::ssize(symbols)); ++n)
        auditSymbol(scene, group[n], std::string{symbols[n - 1]});
}

void auditLayout(Scene& scene, const Group& pieces, const Group& targets, const DropSnap& drop) {
    for (Element& piece : pieces) {
        const Pose home = piece.pose;
        if (const Element* target = firstTouched(drop.test, piece, targets, nullptr)) {
            scene.fault(piece, piece.name + " touches " + target->name + " from its home");
        }
        for (const Element& target : targets) {
            if (target.index() > piece.index()) scene.fault(target, target.name + " lies above the pieces");
            // Really moves the piece, and may rescale it, so the tests below see it as a drop
            // would leave it.
            drop.snap(piece, target);
            if (!touches(drop.test, piece, target)) {
                scene.fault(piece,
                            piece.name + " misses a target it has snapped onto: draw both round their x, y");
            }
            if (const Element* other = firstTouched(drop.test, piece, targets, &target)) {
                scene.fault(target, "a piece snapped onto " + target.name + " also touches " + other->name +
                                        ": part them, or make the targets smaller");
            }
            // Back home before the next target, or its test would start from this one.
            piece.pose = home;
        }
    }
}

void auditBoxes(Scene& scene, const Group& pieces, const Group& boxes) {
    for (const Element& piece : pieces) {
        if (const Element* box = firstTouched(HitTest::BoxOverlap, piece, boxes, nullptr)) {
            scene.fault(piece, piece.name + " touches " + box->name + " from its home");
        }
        for (const Element& box : boxes) {
            if (box.index() > piece.index()) scene.fault(box, box.name + " lies above the pieces");
            for (const Element& other : boxes) {
                // Takes each pair of boxes once and skips a box against itself.
                if (other.index() <= box.index() || !canBridge(piece.bounds(), box.bounds(), other.bounds()))
                    continue;
                scene.fault(box, "a piece can lie in both " + box.name + " and " + other.name +
                                     ": part them by more than its size");
            }
        }
    }
}

}  // namespace pond
