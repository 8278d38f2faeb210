/*
 * Builds outlines from points and measures them. Curves and arcs are cut into runs that all go
 * through lineTo, so the later queries deal with straight runs alone. The box is kept up to date
 * as points are added, and encloses relies on it to turn points away early. A contour is created
 * with its first point in moveTo or copied whole in append, which is why front() and back() are
 * called on its points without a test.
 */
#include "stage/path.h"

namespace pond {
namespace {

/// Enough runs for a bend of this size to look round when it is shown four times as large.
int runsFor(double size) {
    // Size 100 gives 15 runs; sizes up to about 7 give 4, and those from 4096 give 96.
    return static_cast<int>(std::clamp(1.5 * std::sqrt(size), 4.0, 96.0));
}

template <typename Visit>
void forEachRun(const Path& path, Visit visit) {
    for (const auto& [points, closed] : path.contours()) {
        for (size_t i = 1; i < points.size(); ++i) visit(points[i - 1], points[i]);
        // Closing only sets a flag, so the run back to the start is supplied here. It has no
        // length when the last point equals the first, and visitors must cope with that.
        if (closed) visit(points.back(), points.front());
    }
}

}  // namespace

Path Path::rectangle(const Box& box, double cornerRadius) {
    // The radius is held to half the shorter side: a box of 100 by 40 asked for 30 gets 20.
    const double r = std::max(0.0, std::min({cornerRadius, box.width() / 2, box.height() / 2}));
    const Box inner = box.grown(-r);
    Path path;
    double angle = -90;
    for (const Point corner : {Point{inner.right, inner.top}, Point{inner.right, inner.bottom},
                               Point{inner.left, inner.bottom}, Point{inner.left, inner.top}}) {
        if (r > 0) {
            // Each arc begins with a lineTo, which draws the straight side from the corner before.
            // The angle starts at the top and goes clockwise, a quarter turn for each corner.
            path.arc({r, 0, 0, r, corner.x, corner.y}, radians(angle), radians(90));
        } else {
            path.lineTo(corner);
        }
        angle += 90;
    }
    path.close();
    return path;
}

Path Path::ellipse(double radiusX, double radiusY) {
    Path path;
    path.arc({radiusX, 0, 0, radiusY}, radians(-90), radians(360));
    path.close();
    return path;
}

void Path::moveTo(Point point) {
    contours_.push_back({{point}});
    bounds_.add(point);
}

void Path::lineTo(Point point) {
    if (contours_.empty()) return moveTo(point);
    // After a close, drawing goes on in a new contour from the closed one's first point, which is
    // what pen() returns.
    if (contours_.back().closed) moveTo(pen());
    contours_.back().points.push_back(point);
    bounds_.add(point);
}

void Path::curveTo(Point control1, Point control2, Point end) {
    // Taken before the loop, since every lineTo moves the pen.
    const Point start = pen();
    const int runs =
        runsFor(distance(start, control1) + distance(control1, control2) + distance(control2, end));
    for (int run = 1; run <= runs; ++run) {
        const double t = static_cast<double>(run) / runs;
        const double u = 1 - t;
        lineTo(start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
               end * (t * t * t));
    }
}

void Path::arc(const Matrix& frame, double from, double sweep) {
    const double radius = std::max(std::hypot(frame.xx, frame.yx), std::hypot(frame.xy, frame.yy));
    // Counts runs by the quarter turn. Dividing by 91 degrees instead of 90 keeps rounding from
    // making a quarter count as two; a full turn gives 4, so radius 100 takes 60 runs.
    const int runs =
        runsFor(radius) * std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / radians(91))));
    for (int run = 0; run <= runs; ++run) {
        const double angle = from + sweep * run / runs;
        lineTo(frame * Point{std::cos(angle), std::sin(angle)});
    }
}

void Path::close() {
    if (!contours_.empty()) contours_.back().closed = true;
}

void Path::append(const Path& other, const Matrix& transform) {
    for (Contour contour : other.contours_) {
        for (Point& point : contour.points) {
            point = transform * point;
            bounds_.add(point);
        }
        contours_.push_back(std::move(contour));
    }
}

Box Path::bounds(const Matrix& transform) const {
    // Without turn or skew the stored box maps exactly. Otherwise its corners would give too much,
    // about 14.1 across for a circle of 10 turned by 45 degrees, so each point is mapped.
    if (transform.xy == 0 && transform.yx == 0) return transform * bounds_;
    Box box;
    for (const Contour& contour : contours_) {
        for (const Point point : contour.points) box.add(transform * point);
    }
    return box;
}

Point Path::pen() const {
    if (contours_.empty()) return {};
    const Contour& last = contours_.back();
    return last.closed ? last.points.front() : last.points.back();
}

double Path::length() const {
    double total = 0;
    forEachRun(*this, [&](Point a, Point b) { total += distance(a, b); });
    return total;
}

Point Path::pointAt(double share) const {
    double remaining = std::max(share, 0.0) * length();
    // Stays the answer when no run matches, as for a share of 1 or a path without length.
    Point reached = pen();
    forEachRun(*this, [&](Point a, Point b) {
        const double run = distance(a, b);
        // With runs of 10 and 30, share 0.5 leaves 10 for the second run and lands a third of the
        // way along it. After that the remainder is negative, so later runs cannot match.
        if (remaining >= 0 && remaining < run) reached = a + (b - a) * (remaining / run);
        remaining -= run;
    });
    return reached;
}

bool Path::encloses(Point point) const {
    if (!bounds_.contains(point)) return false;
    int winding = 0;
    for (const Contour& contour : contours_) {
        // Starting from the last point includes the closing run even for an open contour.
        Point a = contour.points.back();
        for (const Point b : contour.points) {
            const double side = (b.x - a.x) * (point.y - a.y) - (point.x - a.x) * (b.y - a.y);
            // One end of the run counts as level with the point and the other does not, so a
            // corner at that height is not counted twice. Contours wound in opposite directions
            // cancel out and leave a hole.
            if (a.y <= point.y && b.y > point.y && side >= 0) ++winding;
            if (a.y > point.y && b.y <= point.y && side < 0) --winding;
            a = b;
        }
    }
    return winding != 0;
}

double Path::distanceTo(Point point) const {
    double nearest = std::numeric_limits<double>::infinity();
    forEachRun(*this, [&](Point a, Point b) {
        const Point run = b - a;
        const double square = run.x * run.x + run.y * run.y;
        // The point's projection on the run, held to its ends below: for a run from (0, 0) to (10,
        // 0), the point (13, 4) gives 1.3, is held to 1 and lies 5 away. A path without runs
        // yields infinity.
        const double along = square > 0 ? ((point.x - a.x) * run.x + (point.y - a.y) * run.y) / square : 0;
        nearest = std::min(nearest, distance(point, a + run * std::clamp(along, 0.0, 1.0)));
    });
    return nearest;
}

}  // namespace pond
