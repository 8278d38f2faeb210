// Freehand drawing: while the pointer is down, anywhere on the display, each move adds a segment to a layer.
#pragma once

#include "boards/line/draw_layer.h"

namespace pond {

constexpr Colour redInk{0xFF0000};
constexpr Colour lightBlueInk{0x00CCFF};

class PenStroke {
public:
    /// What a stroke would look like now; nothing while the board does not let the child draw.
    using Gate = std::function<std::optional<LineStyle>()>;

    /// The layer lies above all that `scene` shows at this moment.
    PenStroke(Scene& scene, Gate gate);
    PenStroke(const PenStroke&) = delete;
    PenStroke& operator=(const PenStroke&) = delete;

    DrawLayer& layer() { return sp_; }

private:
    void moveF();

    const Pointer& pointer_;
    Gate gate_;
    DrawLayer sp_;
    Point old_;
};

}  // namespace pond
