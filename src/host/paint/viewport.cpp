/*
 * Turns fractional boxes into whole pixel rectangles and centres the stage on the display. The
 * constructor rounds the stage's size first and derives the matrix from the rounded size, so that
 * the stage's box fills `stage` exactly.
 */
#include "host/paint/viewport.h"

namespace pond {

int nearestPixel(double coordinate) {
    constexpr double far = 1e8;
    // Halves round up: 2.5 gives 3, and -2.5 gives -2. The clamp must precede the cast, which is
    // undefined for values that an int cannot hold.
    return static_cast<int>(std::floor(std::fmax(-far, std::fmin(coordinate, far)) + 0.5));
}

PixelRect PixelRect::round(const Box& box) {
    if (box.empty()) return {};
    // Just under half a pixel, so that an edge which lies on the grid gains nothing by a rounding error.
    const Box outer = box.grown(0.499);
    // A right edge at 10 grows to 10.499 and stays 10, while one at 10.2 grows to 10.699 and
    // becomes 11, which takes in pixel 10.
    return {nearestPixel(outer.left), nearestPixel(outer.top), nearestPixel(outer.right),
            nearestPixel(outer.bottom)};
}

PixelRect PixelRect::joined(const PixelRect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Viewport::Viewport(int displayWidth, int displayHeight)
    : display{0, 0, std::max(1, displayWidth), std::max(1, displayHeight)} {
    const double scale = std::min(display.width() / stageBox.width(), display.height() / stageBox.height());
    const int width = std::max(1, nearestPixel(stageBox.width() * scale));
    const int height = std::max(1, nearestPixel(stageBox.height() * scale));
    stage =
        PixelRect{0, 0, width, height}.moved((display.width() - width) / 2, (display.height() - height) / 2);
    // Each axis has its own scale, because rounding width and height separately can make the two
    // differ slightly.
    toPixels = {.xx = width / stageBox.width(),
                .yy = height / stageBox.height(),
                .x0 = static_cast<double>(stage.left),
                .y0 = static_cast<double>(stage.top)};
}

}  // namespace pond
