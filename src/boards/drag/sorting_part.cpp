#include "boards/drag/sorting_part.h"

#include "boards/drag/drag_audit.h"
#include "boards/drag/drag_rules.h"

namespace pond {

SortingPart::SortingPart(Scene& scene, const SortingSettings& settings)
    : scene_(scene),
      settings_(settings),
      pieces_(scene, scene.group(settings.pieceGroup, settings.first, settings.last)),
      boxes_(scene.group(settings.boxGroup,
                         std::max(std::ssize(settings.counts), std::ssize(settings.lists)))) {}

bool SortingPart::jiance() const {
    if (!settings_.lists.empty()) return groupListRuleHolds();
    return BoxCountRule{settings_.counts}.holds(pieces_.pieces(), boxes_);
}

bool SortingPart::groupListRuleHolds() const {
    for (int k = 1; k <= boxes_.size(); ++k) {
        const Group found = piecesIn(boxes_[k], pieces_.pieces());
        if (!std::ranges::equal(found, settings_.lists[k - 1], {}, nameNumber)) return false;
        scene_.trace(std::to_string(k));
    }
    return true;
}

void SortingPart::audit() const {
    auditBoxes(scene_, pieces_.pieces(), boxes_);
    for (const Element& piece : pieces_.pieces()) {
        if (symbolNumber(piece) != 0) scene_.fault(piece, piece.name + " has no kind: write symbol=\"\"");
    }
}

}  // namespace pond
