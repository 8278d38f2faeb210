/*
 * Every tick moves the clips 2 units to the right, and one that would reach 2100 starts again at
 * 0.
 */
#include "frame/drift.h"

namespace pond {
namespace {

constexpr int clipCount = 4;
constexpr double step = 2;
constexpr double bound = 2100;

}  // namespace

Drift::Drift(Scene& scene) : scene_(scene), clips_(scene.group("c", clipCount)) {
    scene.scope().on(Trigger::Tick, [this] { yidong(); });
}

void Drift::yidong() const {
    for (Element& clip : clips_) {
        double& x = clip.pose.position.x;
        x = x + step < bound ? x + step : 0;
    }
}

void Drift::audit() const {
    for (const Element& clip : clips_) {
        // Shrunk by 1, so a drawing may stick out by that much on either side.
        const Box box = clip.bounds().grown(-1);
        const double x = clip.pose.position.x;
        // With its point at 2100, a clip reaching 180 units to the left begins at the stage's
        // right edge.
        if (box.right > x || x - box.left > bound - stageBox.right) {
            scene_.fault(clip, clip.name + " must be drawn within the 180 units left of its reference point");
        }
    }
}

}  // namespace pond
