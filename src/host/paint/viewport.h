// Rectangles of whole pixels, and where the stage lies on a display.
#pragma once

#include "stage/geometry.h"

namespace pond {

/// The right and bottom edges lie just outside it.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;

    /// The pixels that `box` touches.
    static PixelRect round(const Box& box);

    bool empty() const { return left >= right || top >= bottom; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    size_t size() const { return empty() ? 0 : static_cast<size_t>(width()) * height(); }
    /// So large that Cairo would labour over it for minutes, or overflow. Such things are left unpainted.
    bool boundless() const { return std::max(width(), height()) > 100'000; }
    bool overlaps(const PixelRect& other) const { return !within(other).empty(); }
    bool holds(const PixelRect& other) const { return other.within(*this) == other; }

    PixelRect moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
    PixelRect grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    PixelRect within(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    PixelRect joined(const PixelRect& other) const;
};

/// The stage at 16:9, as large as fits, in the middle of the display.
struct Viewport {
    Viewport(int displayWidth, int displayHeight);

    Point toStage(Point pixel) const { return toPixels.inverse() * pixel; }

    PixelRect display;
    PixelRect stage;
    Matrix toPixels;
};

/// The whole pixel nearest to a coordinate, kept far from where sums of them would overflow.
int nearestPixel(double coordinate);

}  // namespace pond
