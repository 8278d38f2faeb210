// An outline made of straight runs; curves are cut into runs too short to see as they are added.
#pragma once

#include <vector>

#include "stage/geometry.h"

namespace pond {

class Path {
public:
    struct Contour {
        std::vector<Point> points;
        bool closed = false;
    };

    static Path rectangle(const Box& box, double cornerRadius = 0);
    static Path ellipse(double radiusX, double radiusY);

    void moveTo(Point point);
    void lineTo(Point point);
    void curveTo(Point control1, Point control2, Point end);
    /// Follows the unit circle, as `frame` maps it, from one angle through `sweep` (radians).
    void arc(const Matrix& frame, double from, double sweep);
    void close();
    void append(const Path& other, const Matrix& transform);

    const std::vector<Contour>& contours() const { return contours_; }
    const Box& bounds() const { return bounds_; }
    Box bounds(const Matrix& transform) const;
    /// Where the next run starts.
    Point pen() const;
    double length() const;
    /// The point reached after `share` (0 to 1) of the length.
    Point pointAt(double share) const;
    /// True inside the outline by the non-zero rule, every contour taken as closed.
    bool encloses(Point point) const;
    double distanceTo(Point point) const;

private:
    std::vector<Contour> contours_;
    Box bounds_;
};

}  // namespace pond
