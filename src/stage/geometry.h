// Points, boxes and transforms, in stage units: x to the right, y down, angles in degrees clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace pond {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point p, double factor) { return {p.x * factor, p.y * factor}; }
};

inline double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// An upright rectangle. It starts empty and grows round what is added to it.
struct Box {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    friend bool operator==(const Box&, const Box&) = default;

    bool empty() const { return left > right || top > bottom; }
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }

    /// Boxes that only share an edge do not overlap.
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }

    void add(Point p) { add(Box{p.x, p.y, p.x, p.y}); }
    void add(const Box& other) {
        if (other.empty()) return;
        *this = {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                 std::max(bottom, other.bottom)};
    }

    Box grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    Box within(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

constexpr Box stageBox{0, 0, 1920, 1080};

/// An affine transform. `outer * inner` applies `inner` first.
struct Matrix {
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

    friend bool operator==(const Matrix&, const Matrix&) = default;

    Point operator*(Point p) const { return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0}; }
    Matrix operator*(const Matrix& m) const {
        const Point origin = *this * Point{m.x0, m.y0};
        return {xx * m.xx + xy * m.yx,
                yx * m.xx + yy * m.yx,
                xx * m.xy + xy * m.yy,
                yx * m.xy + yy * m.yy,
                origin.x,
                origin.y};
    }
    Box operator*(const Box& box) const {
        Box result;
        if (box.empty()) return result;
        for (const double x : {box.left, box.right}) {
            for (const double y : {box.top, box.bottom}) result.add(*this * Point{x, y});
        }
        return result;
    }

    double determinant() const { return xx * yy - xy * yx; }

    /// True when the transform squashes everything into a line or a point, and so has no inverse.
    bool flat() const { return std::abs(determinant()) < 1e-9; }

    Matrix inverse() const {
        const double d = determinant();
        return {yy / d, -yx / d, -xy / d, xx / d, (xy * y0 - yy * x0) / d, (yx * x0 - xx * y0) / d};
    }
};

/// Where and how an element stands in its parent. It is scaled and turned about its reference point.
struct Pose {
    Point position;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    double drawn = 1;  ///< The share of a shape's stroke that shows, from the start of its path.

    void setScale(double scale) { scaleX = scaleY = scale; }

    Matrix matrix() const {
        if (rotation == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
        const double cosine = std::cos(radians(rotation));
        const double sine = std::sin(radians(rotation));
        return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, position.x, position.y};
    }
};

}  // namespace pond
