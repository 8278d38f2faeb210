/*
 * Measures drawings and tests presses against them, choosing by the variant's type. For a shape,
 * both jobs widen the outline by half the stroke width, or by nothing when it has no stroke
 * colour. Presses are tested in the drawing's own coordinates, whereas the box is taken after a
 * transform.
 */
#include "stage/drawing.h"

namespace pond {
namespace {

double reachOf(const Shape& shape) {
    return shape.stroke ? shape.strokeWidth / 2 : 0;
}

bool takesPressAt(const Shape& shape, Point point) {
    if (shape.hitBox) return shape.hitBox->contains(point);
    // An empty path stops here, because its empty box contains no point, so front() below has a
    // contour to read.
    if (!shape.path.bounds().grown(reachOf(shape)).contains(point)) return false;
    const bool solid = shape.fill || shape.path.contours().front().closed;
    return (solid && shape.path.encloses(point)) || shape.path.distanceTo(point) <= reachOf(shape);
}

}  // namespace

Box boundsOf(const Drawing& drawing, const Matrix& transform) {
    if (const auto* picture = std::get_if<Picture>(&drawing)) return transform * picture->box;
    if (const auto* shape = std::get_if<Shape>(&drawing)) {
        // The longer image of the two unit axes scales the reach: 5 under scales 2 and 3 becomes
        // 15.
        const double stretch =
            std::max(std::hypot(transform.xx, transform.yx), std::hypot(transform.xy, transform.yy));
        return shape->path.bounds(transform).grown(reachOf(*shape) * stretch);
    }
    Box box;
    for (const Segment& segment : std::get<Lines>(drawing).segments) {
        for (const Point end : {segment.from, segment.to}) {
            box.add(transform * Box{end.x, end.y, end.x, end.y}.grown(segment.width / 2 + segment.halo));
        }
    }
    return box;
}

bool takesPressAt(const Drawing& drawing, Point point) {
    if (const auto* picture = std::get_if<Picture>(&drawing)) return picture->box.contains(point);
    const auto* shape = std::get_if<Shape>(&drawing);
    return shape && takesPressAt(*shape, point);
}

}  // namespace pond
