// A layer of straight strokes that a board lays over its elements. It takes no presses.
#pragma once

#include "frame/scene.h"

namespace pond {

struct LineStyle {
    double width = 0;
    Colour colour;
    double halo = 0;  ///< A light rim on either side, below the line.
};

class DrawLayer {
public:
    /// Lies above all that `scene` shows at this moment.
    explicit DrawLayer(Scene& scene);

    /// For restacking.
    Element& element() const { return element_; }
    /// From now on strokes show only inside `shape`'s outline, as it lies at this moment.
    void maskWith(const Element& shape) const;

    void draw(Point from, Point to, LineStyle style) const;
    void clear();

private:
    Element& element_;
    std::shared_ptr<Drawing> lines_;
};

}  // namespace pond
