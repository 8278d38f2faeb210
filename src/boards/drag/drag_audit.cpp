#include "boards/drag/drag_audit.h"

namespace pond {
namespace {

const Element* firstTouched(HitTest test, const Element& piece, const Group& targets, const Element* except) {
    for (const Element& target : targets) {
        if (&target != except && touches(test, piece, target)) return &target;
    }
    return nullptr;
}

}  // namespace

void auditSymbols(Scene& scene, const Group& group, std::string_view prefix, std::span<const int> kinds) {
    for (int n = 1; n <= std::min<int>(group.size(), static_cast<int>(kinds.size())); ++n) {
        const std::string symbol = std::string{prefix} + std::to_string(kinds[n - 1]);
        if (group[n].symbol == symbol) continue;
        scene.fault(group[n],
                    group[n].name + " must have the symbol " + symbol + ", not " + inQuotes(group[n].symbol));
    }
}

void auditLayout(Scene& scene, const Group& pieces, const Group& targets, const DropSnap& drop) {
    for (Element& piece : pieces) {
        const Pose home = piece.pose;
        if (const Element* target = firstTouched(drop.test, piece, targets, nullptr)) {
            scene.fault(piece, piece.name + " touches " + target->name + " from its home");
        }
        for (const Element& target : targets) {
            if (target.index() > piece.index()) scene.fault(target, target.name + " lies above the pieces");
            drop.snap(piece, target);
            if (const Element* other = firstTouched(drop.test, piece, targets, &target)) {
                scene.fault(target, "a piece snapped onto " + target.name + " also touches " + other->name);
            }
            piece.pose = home;
        }
    }
}

}  // namespace pond
