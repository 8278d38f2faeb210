/*
 * Lets pieces lie where they are dropped and judges the boxes only when jiance() is called.
 */
#include "boards/drag/sorting_part.h"

#include "boards/drag/drag_audit.h"

namespace pond {

SortingPart::SortingPart(Scene& scene, const SortingSettings& settings)
    : scene_(scene),
      settings_(settings),
      pieces_(scene, scene.group(settings.pieceGroup, settings.first, settings.last)),
      boxes_(scene.group(settings.boxGroup, settings.rule ? boxesOf(*settings.rule) : 0)) {}

bool SortingPart::jiance(const std::function<void(int box)>& right) const {
    // Without a rule the check passes at once and `right` is never called.
    return !settings_.rule || boxesHold(*settings_.rule, pieces_.pieces(), boxes_, right);
}

void SortingPart::audit() const {
    auditBoxes(scene_, pieces_.pieces(), boxes_);
}

}  // namespace pond
