/*
 * Checks that a piece snapped to a target's position is found in that target's box when its own
 * point is judged.
 */
#include "boards/rules/rule_audit.h"

#include "boards/drag/drag_audit.h"

namespace pond {

void auditJudgedByPoint(Scene& scene, const Group& pieces, const Group& targets) {
    auditLayout(scene, pieces, targets, {HitTest::PointInTarget});
    for (const Element& target : targets) {
        if (target.bounds().contains(target.pose.position)) continue;
        scene.fault(target, target.name + " must be drawn round its own reference point");
    }
}

}  // namespace pond
