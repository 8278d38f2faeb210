/*
 * Collects strokes in a drawing shared with its element, so a new stroke needs no further
 * hand-over.
 */
#include "boards/line/draw_layer.h"

namespace pond {

DrawLayer::DrawLayer(Scene& scene) : element_(scene.root().add(std::make_unique<Element>())) {
    clear();
}

void DrawLayer::maskWith(const Element& shape) const {
    element_.mask = std::make_shared<const Path>(shape.outline());
}

void DrawLayer::draw(Point from, Point to, LineStyle style) const {
    std::get<Lines>(*lines_).segments.push_back({from, to, style.width, style.colour, style.halo});
}

void DrawLayer::clear() {
    // Both pointers must change together, or later strokes would go into a drawing that the
    // element no longer holds.
    lines_ = std::make_shared<Drawing>(Lines{});
    element_.drawing = lines_;
}

}  // namespace pond
