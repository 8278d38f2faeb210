/*
 * Draws shapes, line segments and other rasters into a raster through one cairo context. The
 * constructor sets up the coordinates, the clip and round line ends; later transforms and clips
 * add to these and last for the calls that follow. To draw a shape or a segment, a method sets the
 * colour with `use`, lays down a path and fills or strokes it, which also clears the path for the
 * next.
 */
#include "host/paint/canvas.h"

#include <numeric>

namespace pond {
namespace {

/// Light enough to part a line from a dark ground, yet let a pale one show a little through.
constexpr double haloAlpha = 0.85;

/// Dashes too many to see would take for ever to draw.
bool showsDashes(const Shape& shape) {
    constexpr double mostDashes = 2000;
    const double period = std::accumulate(shape.dashes.begin(), shape.dashes.end(), 0.0);
    // No dashes give a period of 0, which must not be divided by. With a period of 2, a path 4000
    // long reaches the limit and is drawn solid.
    return period > 0 && shape.path.length() / period < mostDashes;
}

}  // namespace

Raster::Raster(const PixelRect& place, cairo_format_t format)
    : area(place),
      surface(cairo_image_surface_create(format, place.width(), place.height()), cairo_surface_destroy) {}

Canvas::Canvas(const Raster& target, const PixelRect& clip) : context_(cairo_create(target.surface.get())) {
    // Callers use the coordinates of the raster's area: with a left edge of 100, x = 100 lands in
    // the first column.
    cairo_translate(context_, -target.area.left, -target.area.top);
    cairo_rectangle(context_, clip.left, clip.top, clip.width(), clip.height());
    cairo_clip(context_);
    cairo_set_line_cap(context_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context_, CAIRO_LINE_JOIN_ROUND);
}

void Canvas::transform(const Matrix& matrix) {
    const cairo_matrix_t same{matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.x0, matrix.y0};
    cairo_transform(context_, &same);
}

void Canvas::clip(const Path& outline, const Matrix& matrix) {
    cairo_save(context_);
    transform(matrix);
    trace(outline);
    // Cairo keeps the path across a restore, but not a clip. So the matrix is undone first, with
    // the outline already placed, and the clip set after it lasts.
    cairo_restore(context_);
    cairo_clip(context_);
}

void Canvas::flood(Colour colour) {
    use(colour);
    cairo_paint(context_);
}

void Canvas::tint(Colour colour) {
    // ATOP colours only what has been painted and leaves its transparency as it is.
    cairo_set_operator(context_, CAIRO_OPERATOR_ATOP);
    flood(colour);
    cairo_set_operator(context_, CAIRO_OPERATOR_OVER);
}

void Canvas::draw(const Raster& raster, double alpha) {
    cairo_set_source_surface(context_, raster.surface.get(), raster.area.left, raster.area.top);
    cairo_paint_with_alpha(context_, alpha);
}

void Canvas::stencil(const Raster& raster, Colour colour, double alpha) {
    use(colour, alpha);
    cairo_mask_surface(context_, raster.surface.get(), raster.area.left, raster.area.top);
}

void Canvas::draw(const Shape& shape, double alpha, double drawn) {
    if (alpha < 1 && shape.fill && shape.stroke) {
        // They fade as one, or the fill would show through the stroke.
        cairo_push_group(context_);
        draw(shape, 1, drawn);
        cairo_pop_group_to_source(context_);
        return cairo_paint_with_alpha(context_, alpha);
    }
    if (shape.fill) {
        use(*shape.fill, alpha);
        trace(shape.path);
        cairo_fill(context_);
    }
    // The fill is drawn whole whatever `drawn` says; only the stroke grows. At 0 its round caps
    // would still leave a dot.
    if (shape.stroke && drawn > 0) {
        use(*shape.stroke, alpha);
        stroke(shape, drawn);
    }
}

void Canvas::draw(const Segment& segment) {
    use(segment.colour);
    cairo_set_line_width(context_, segment.width);
    cairo_move_to(context_, segment.from.x, segment.from.y);
    cairo_line_to(context_, segment.to.x, segment.to.y);
    cairo_stroke(context_);
}

void Canvas::drawHalo(const Segment& segment) {
    if (segment.halo <= 0) return;
    use(Colour{0xFFFFFF}, haloAlpha);
    cairo_set_line_width(context_, segment.width + 2 * segment.halo);
    cairo_move_to(context_, segment.from.x, segment.from.y);
    cairo_line_to(context_, segment.to.x, segment.to.y);
    cairo_stroke(context_);
}

void Canvas::use(Colour colour, double alpha) {
    const auto channel = [&](int shift) { return (colour.rgb >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgba(context_, channel(16), channel(8), channel(0), alpha);
}

void Canvas::trace(const Path& path) {
    for (const auto& [points, closed] : path.contours()) {
        // Without this, a line would join one contour to the next.
        cairo_new_sub_path(context_);
        for (const Point point : points) cairo_line_to(context_, point.x, point.y);
        if (closed) cairo_close_path(context_);
    }
}

// `length` is what is left to draw, counted across contours. On a closed square of side 10, 25
// gives two whole sides and half of the third. A closed contour takes one step more, back to its
// first point.
void Canvas::traceStart(const Path& path, double length) {
    for (const auto& [points, closed] : path.contours()) {
        cairo_move_to(context_, points.front().x, points.front().y);
        for (size_t i = 1; i < points.size() + (closed ? 1 : 0); ++i) {
            const Point from = points[i - 1];
            const Point to = points[i % points.size()];
            const double run = distance(from, to);
            const Point end = run > length ? from + (to - from) * (length / run) : to;
            cairo_line_to(context_, end.x, end.y);
            length -= run;
            if (length <= 0) return;
        }
    }
}

void Canvas::stroke(const Shape& shape, double drawn) {
    if (drawn < 1) {
        traceStart(shape.path, drawn * shape.path.length());
    } else {
        // This closes a closed contour with a join, where `traceStart` would leave two line ends.
        trace(shape.path);
    }
    if (showsDashes(shape))
        cairo_set_dash(context_, shape.dashes.data(), static_cast<int>(shape.dashes.size()), 0);
    cairo_set_line_width(context_, shape.strokeWidth);
    cairo_stroke(context_);
}

}  // namespace pond
