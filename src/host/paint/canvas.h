// Cairo's surfaces and contexts, owned, and in the stage's own types.
#pragma once

#include <cairo.h>

#include <memory>

#include "host/paint/viewport.h"
#include "stage/drawing.h"

namespace pond {

constexpr Colour sky{0xBFE9FF};

/// Pixels that start clear, and the place where they lie. Copies share the pixels.
struct Raster {
    Raster() = default;
    explicit Raster(const PixelRect& place, cairo_format_t format = CAIRO_FORMAT_ARGB32);

    PixelRect area;
    std::shared_ptr<cairo_surface_t> surface;
};

/// Draws on a raster. An error spoils a Cairo context for good, so each drawing gets a canvas of its own.
class Canvas {
public:
    Canvas(const Raster& target, const PixelRect& clip);
    explicit Canvas(const Raster& target) : Canvas(target, target.area) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() { cairo_destroy(context_); }

    cairo_t* context() const { return context_; }

    void transform(const Matrix& matrix);
    void clip(const Path& outline, const Matrix& matrix);
    void flood(Colour colour);
    /// Paints `colour` in place of whatever has been painted so far.
    void tint(Colour colour);
    void draw(const Raster& raster, double alpha = 1);
    /// Paints `colour` through a raster that has only an alpha channel.
    void stencil(const Raster& raster, Colour colour, double alpha);
    /// `drawn` is the share of the stroke's length that shows.
    void draw(const Shape& shape, double alpha, double drawn);
    /// Only the line; its halo, if any, is `drawHalo`.
    void draw(const Segment& segment);
    void drawHalo(const Segment& segment);

private:
    void use(Colour colour, double alpha = 1);
    void trace(const Path& path);
    void traceStart(const Path& path, double length);
    void stroke(const Shape& shape, double drawn);

    cairo_t* context_;
};

}  // namespace pond
