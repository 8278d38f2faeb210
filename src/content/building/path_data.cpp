/*
 * Reads SVG path data and lists of polygon corners into a Path. A Scanner hands out letters and
 * numbers from the text, and PathReader carries out one command at a time, keeping the origin that
 * relative coordinates start from and the control point that a smooth curve mirrors. Quadratic
 * curves are turned into cubic ones, and elliptical arcs into sweeps of a transformed unit circle.
 * Text that breaks off or breaks the rules throws Malformed.
 */
#include "content/building/path_data.h"

#include <cctype>
#include <charconv>

#include "content/fault.h"
#include "content/markup/values.h"

namespace pond {
namespace {

class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool atEnd() {
        // When only separators are left the search gives npos, and the smaller of the two removes
        // them all.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\t\r\n"), rest_.size()));
        return rest_.empty();
    }

    std::optional<char> letter() {
        if (atEnd() || !std::isalpha(static_cast<unsigned char>(rest_.front()))) return std::nullopt;
        const char letter = rest_.front();
        rest_.remove_prefix(1);
        return letter;
    }

    double number() {
        if (atEnd()) throw Malformed{"the outline breaks off"};
        double ignored = 0;
        // from_chars serves to find where the number ends, since SVG lets numbers touch: "10-5" is
        // 10 and then -5.
        const size_t size =
            std::from_chars(rest_.data(), rest_.data() + rest_.size(), ignored).ptr - rest_.data();
        const double number = numberOf(size > 0 ? rest_.substr(0, size) : rest_);
        rest_.remove_prefix(std::max<size_t>(size, 1));
        return number;
    }

    // Braces make the two calls run from left to right, so x is read before y; function arguments
    // would promise no such order.
    Point point() { return {number(), number()}; }

private:
    std::string_view rest_;
};

void quadraticTo(Path& path, Point control, Point end) {
    // The cubic with the same shape has its control points two thirds of the way from each end to
    // the quadratic's. On a line from 0 to 6 with control 3, they are 2 and 4.
    const Point start = path.pen();
    path.curveTo(start + (control - start) * (2.0 / 3), end + (control - end) * (2.0 / 3), end);
}

struct Arc {
    Point radii;
    double tilt = 0;
    bool large = false;
    bool clockwise = false;
};

/// Finds the centre in the space where the ellipse is a unit circle.
void arcTo(Path& path, const Arc& arc, Point end) {
    Matrix frame =
        Pose{.scaleX = std::abs(arc.radii.x), .scaleY = std::abs(arc.radii.y), .rotation = arc.tilt}.matrix();
    // The steps below invert the frame and divide by the distance between the ends, so a flat
    // ellipse or ends that meet become a line.
    if (frame.flat() || distance(path.pen(), end) < 1e-6) return path.lineTo(end);
    // Ends more than a diameter apart cannot both lie on the ellipse, so it grows until they do.
    // Radii of 10 with ends 40 apart are 4 apart in unit space, giving a stretch of 2 and radii of
    // 20.
    const double stretch = std::max(1.0, distance(frame.inverse() * path.pen(), frame.inverse() * end) / 2);
    frame = frame * Matrix{stretch, 0, 0, stretch};
    const Point a = frame.inverse() * path.pen();
    const Point b = frame.inverse() * end;
    const double chord = distance(a, b);
    // Half the chord, the rise and the radius of 1 form a right triangle: a chord of 1.2 gives a
    // rise of 0.8. The sign picks one of the two possible centres. The maximum guards the root
    // against rounding when the chord is a full diameter.
    const double rise =
        std::sqrt(std::max(0.0, 1 - chord * chord / 4)) * (arc.large == arc.clockwise ? -1 : 1);
    const Point centre = (a + b) * 0.5 + Point{a.y - b.y, b.x - a.x} * (rise / chord);
    // For a chord of 1.2 this is about 74 degrees, so the large arc covers the other 286.
    const double shortSweep = 2 * std::asin(std::min(1.0, chord / 2));
    const double sweep = arc.large ? radians(360) - shortSweep : shortSweep;
    path.arc(frame * Matrix{1, 0, 0, 1, centre.x, centre.y}, std::atan2(a.y - centre.y, a.x - centre.x),
             arc.clockwise ? sweep : -sweep);
}

class PathReader {
public:
    explicit PathReader(std::string_view data) : scanner_(data) {}

    Path read() {
        char command = ' ';
        while (!scanner_.atEnd()) {
            // Numbers without a letter carry on the last command, so "M0 0 10 0" draws a line to
            // 10,0. After Z, or at the very start, they stand for a blank, which is turned away
            // below.
            command = scanner_.letter().value_or(repeated(command));
            // Set afresh for each command, also a repeated one: a lowercase command counts from
            // where the pen is now, an uppercase one from 0,0.
            origin_ = std::islower(command) ? path_.pen() : Point{};
            if (path_.contours().empty() && std::toupper(command) != 'M')
                throw Malformed{"an outline starts with M"};
            control_ = follow(static_cast<char>(std::toupper(command)));
        }
        return std::move(path_);
    }

private:
    /// The command meant by more numbers after this one.
    static char repeated(char command) {
        if (std::toupper(command) == 'Z') return ' ';
        return command == 'M' ? 'L' : command == 'm' ? 'l' : command;
    }

    /// Returns the last control point, which the next smooth curve mirrors.
    Point follow(char command) {
        const Point pen = path_.pen();
        // With the pen at 10 and the last control point at 8, this is 12. After a plain command
        // the control point is the pen itself, so a smooth curve starts with no bend of its own.
        const Point mirrored = pen * 2 - control_;
        if (command == 'C' || command == 'S') {
            const Point first = command == 'C' ? point() : mirrored;
            // Read in a statement of its own, so that the points are taken in the order they are
            // written.
            const Point second = point();
            path_.curveTo(first, second, point());
            return second;
        }
        if (command == 'Q' || command == 'T') {
            const Point control = command == 'Q' ? point() : mirrored;
            quadraticTo(path_, control, point());
            return control;
        }
        followPlain(command, pen);
        return path_.pen();
    }

    void followPlain(char command, Point pen) {
        if (command == 'M') return path_.moveTo(point());
        if (command == 'L') return path_.lineTo(point());
        if (command == 'H') return path_.lineTo({origin_.x + scanner_.number(), pen.y});
        if (command == 'V') return path_.lineTo({pen.x, origin_.y + scanner_.number()});
        if (command == 'Z') return path_.close();
        if (command != 'A') throw Malformed{"an outline has no command " + inQuotes({&command, 1})};
        // Radii, tilt and flags come straight from the scanner, as they are not positions and must
        // not be moved by the origin. The braces keep the five in order.
        const Arc arc{scanner_.point(), scanner_.number(), scanner_.number() != 0, scanner_.number() != 0};
        arcTo(path_, arc, point());
    }

    Point point() { return origin_ + scanner_.point(); }

    Scanner scanner_;
    Path path_;
    Point origin_;
    Point control_;
};

Point stepTowards(Point from, Point to, double step) {
    const double whole = distance(from, to);
    // Never past the middle, so the roundings at both ends of an edge cannot overlap: on an edge
    // of 10, a rounding of 8 stops at 5. Corners in the same place have no direction to go in.
    return whole > 0 ? from + (to - from) * std::min(step / whole, 0.5) : from;
}

}  // namespace

Path pathOf(std::string_view data) {
    return PathReader{data}.read();
}

Path polygonOf(std::string_view points, double rounding) {
    std::vector<Point> corners;
    for (Scanner scanner{points}; !scanner.atEnd();) corners.push_back(scanner.point());
    Path path;
    for (size_t i = 0, count = corners.size(); i < count; ++i) {
        // Adding count before taking 1 away lets corner 0 wrap round to the last without going
        // below zero. With rounding 2, a corner at 10,0 reached from 0,0 gets a line to 8,0 and
        // then a curve that has the corner as its control point.
        path.lineTo(stepTowards(corners[i], corners[(i + count - 1) % count], std::max(rounding, 0.0)));
        if (rounding > 0)
            quadraticTo(path, corners[i], stepTowards(corners[i], corners[(i + 1) % count], rounding));
    }
    path.close();
    return path;
}

}  // namespace pond
