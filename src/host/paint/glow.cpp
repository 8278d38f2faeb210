/*
 * Makes a glow by blurring a silhouette's alpha values, strengthening the result and removing what
 * lies under the silhouette itself. The blur runs along rows only; exchanging rows and columns
 * lets the same pass serve both directions.
 */
#include "host/paint/glow.h"

#include <span>

namespace pond {
namespace {

constexpr double glowWidth = 20;
constexpr int glowStrength = 2;

using Plane = std::vector<std::uint8_t>;

/// Averages each value with those within `radius` in its row. The result has rows and columns exchanged.
Plane blurredAndTransposed(const Plane& plane, int width, int height, int radius) {
    Plane result(plane.size());
    const float share = 1.0F / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = &plane[static_cast<size_t>(y) * width];
        int sum = 0;
        // Keeps a running sum, so the radius hardly affects the cost. It starts early to fill the
        // window, and values beyond the ends count as zero: with radius 1, the row 0, 90, 0
        // becomes 30, 30, 30.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            if (x > radius) sum -= row[x - radius - 1];
            if (x >= 0)
                result[static_cast<size_t>(x) * height + y] =
                    static_cast<std::uint8_t>(static_cast<float>(sum) * share);
        }
    }
    return result;
}

Plane blurred(const Plane& plane, int width, int height, int radius) {
    // The first pass exchanges the sides, so the second takes them swapped and restores the
    // layout.
    return blurredAndTransposed(blurredAndTransposed(plane, width, height, radius), height, width, radius);
}

}  // namespace

int glowReach(const Viewport& viewport) {
    return nearestPixel(glowWidth * viewport.toPixels.xx);
}

void turnIntoGlow(const Raster& silhouette, int reach) {
    cairo_surface_t* surface = silhouette.surface.get();
    cairo_surface_flush(surface);
    // The stride serves as width, so padding bytes are simply blurred along.
    const int width = cairo_image_surface_get_stride(surface);
    const int height = cairo_image_surface_get_height(surface);
    const std::span pixels(cairo_image_surface_get_data(surface), static_cast<size_t>(width) * height);

    Plane spread(pixels.begin(), pixels.end());
    // The two radii add up to the reach: 15 gives 7 and 8.
    for (const int radius : {reach / 2, reach - reach / 2}) spread = blurred(spread, width, height, radius);
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Outside, a blurred 100 becomes 200; under an opaque pixel it becomes 0.
        pixels[i] =
            static_cast<std::uint8_t>(std::min(255, spread[i] * glowStrength) * (255 - pixels[i]) / 255);
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace pond
