// The raster of a layer of drawn lines, kept so that a new segment costs the same however many came before.
#pragma once

#include "host/paint/canvas.h"

namespace pond {

class LineLayer {
public:
    LineLayer(std::shared_ptr<const Drawing> lines, const Matrix& matrix)
        : lines_(std::move(lines)), matrix_(matrix) {}

    /// Draws the segments that were added since the last time, as far as they lie on `stage`.
    void catchUp(const PixelRect& stage);

    const Raster& raster() const { return raster_; }
    /// The part of the raster that has lines on it.
    const PixelRect& inked() const { return inked_; }
    /// What the last `catchUp` drew on.
    const PixelRect& fresh() const { return fresh_; }

private:
    void makeRoom(const PixelRect& stage);

    std::shared_ptr<const Drawing> lines_;
    Matrix matrix_;
    size_t segmentsDrawn_ = 0;
    Raster raster_;
    PixelRect inked_;
    PixelRect fresh_;
};

}  // namespace pond
