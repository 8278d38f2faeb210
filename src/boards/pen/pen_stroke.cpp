/*
 * Turns presses and moves of the pointer into line segments, asking the gate at each move whether
 * to draw and in what style.
 */
#include "boards/pen/pen_stroke.h"

namespace pond {

PenStroke::PenStroke(Scene& scene, Gate gate)
    : pointer_(scene.stage().pointer()), gate_(std::move(gate)), sp_(scene) {
    // A press sets a new start point, so no line joins two strokes.
    scene.scope().on(Trigger::Press, [this] { old_ = pointer_.position(); });
    scene.scope().on(Trigger::Move, [this] { moveF(); });
}

void PenStroke::moveF() {
    const std::optional<LineStyle> style = gate_();
    if (!style || !pointer_.isDown()) return;
    sp_.draw(old_, pointer_.position(), *style);
    old_ = pointer_.position();
}

}  // namespace pond
