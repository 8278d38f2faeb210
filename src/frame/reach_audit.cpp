#include "frame/reach_audit.h"

namespace pond {
namespace {

/// A patch narrower than this is no use to a finger.
constexpr double probeStep = 8;

}  // namespace

bool pressReaches(const Scene& scene, const Element& element, Point point) {
    const Element* hit = scene.root().elementAt(point);
    return hit && hit->isWithin(element);
}

void auditReach(Scene& scene, const Element& element) {
    const Box box = element.bounds().within(stageBox);
    for (double y = box.top + probeStep / 2; y < box.bottom; y += probeStep) {
        for (double x = box.left + probeStep / 2; x < box.right; x += probeStep) {
            if (pressReaches(scene, element, {x, y})) return;
        }
    }
    scene.fault(element,
                "no press reaches " + element.name + ": move what covers it, or give that pointer=\"off\"");
}

void auditReach(Scene& scene, const Group& group) {
    for (const Element& member : group) auditReach(scene, member);
}

}  // namespace pond
