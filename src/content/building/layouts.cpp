/*
 * Works out where a layout puts each of its children. The tag picks an arrangement, a function
 * from a slot's index to an offset, and placesOf adds the layout's own position to it. All
 * attributes are read while the arrangement is being made, and the functions hold copies of the
 * values, so they can be called after the reading is finished.
 */
#include "content/building/layouts.h"

#include <algorithm>
#include <functional>

namespace pond {
namespace {

/// The place of the child with this index, counted from 0, about the layout's own x and y.
using Arrangement = std::function<Point(int)>;

// With `step`, the children spread evenly about the middle: three with step 10 stand at -10, 0 and
// 10. Without it, they divide the way between `from` and `to`, both ends included.
Arrangement line(Attributes& attributes, int count, Point direction) {
    const double middle = (count - 1) / 2.0;
    if (const auto step = attributes.number("step"))
        return [=](int i) { return direction * ((i - middle) * *step); };
    const double from = attributes.requiredNumber("from");
    const double to = attributes.requiredNumber("to");
    // 2 * middle is count - 1, which is 0 for a single child; that one goes halfway instead.
    return [=](int i) { return direction * std::lerp(from, to, count > 1 ? i / (2 * middle) : 0.5); };
}

Arrangement grid(Attributes& attributes, int count) {
    // At least one column, since the row count and each index are divided by it.
    const int columns = std::max(1, static_cast<int>(attributes.requiredNumber("cols")));
    const int rows = (count + columns - 1) / columns;
    const double dx = attributes.requiredNumber("dx");
    const double dy = attributes.number("dy").value_or(dx);
    const bool centresLastRow = attributes.choice<bool>("last", {{"centre", true}, {"left", false}});
    return [=](int i) {
        const int row = i / columns;
        // Seven children in three columns make three rows, and the last holds 7 - 6 = 1. Centred,
        // that child stands at x = 0; with "left" the row is measured as if full, so it stands at
        // -dx, under the first column.
        const int inRow = centresLastRow ? std::min(columns, count - row * columns) : columns;
        return Point{(i % columns - (inRow - 1) / 2.0) * dx, (row - (rows - 1) / 2.0) * dy};
    };
}

Arrangement ring(Attributes& attributes, int count) {
    const double radius = attributes.requiredNumber("r");
    const double start = attributes.number("start").value_or(0);
    return [=](int i) {
        // Angles run clockwise from the top, as y grows downwards: of four children, the second is
        // at 90 degrees, at (r, 0). Dividing by count keeps the last child off the first.
        const double angle = radians(start + 360.0 * i / count);
        return Point{std::sin(angle), -std::cos(angle)} * radius;
    };
}

Arrangement arrangementOf(Attributes& attributes, int count) {
    const std::string& tag = attributes.node().tag;
    if (tag == "row") return line(attributes, count, {1, 0});
    if (tag == "column") return line(attributes, count, {0, 1});
    if (tag == "grid") return grid(attributes, count);
    if (tag == "ring") return ring(attributes, count);
    // A pile is not centred: its first child lies on the origin, and each later one a step
    // further.
    return [step = attributes.point("dx", "dy")](int i) { return step * i; };
}

}  // namespace

bool isLayout(const Node& node) {
    return node.tag == "row" || node.tag == "column" || node.tag == "grid" || node.tag == "pile" ||
           node.tag == "ring";
}

std::vector<Point> placesOf(const Node& layout, int count) {
    Attributes attributes{layout};
    const Point origin = attributes.point("x", "y");
    const Arrangement arrangement = arrangementOf(attributes, count);
    const auto order = listOf(attributes.text("order"));
    attributes.finish();

    std::vector<Point> places;
    for (int child = 0; child < count; ++child) {
        const auto listed = std::ranges::find(order, std::to_string(child + 1));
        // Finding every number in a list of exactly `count` entries rules out duplicates and
        // strangers as well as gaps.
        if (!order.empty() && (listed == order.end() || std::ssize(order) != count)) {
            throw Malformed{"the order must name each of 1 to " + std::to_string(count) + " once"};
        }
        // The order lists children by slot. With 3, 1, 2, child 1 is found at index 1 and so takes
        // the second slot, yet the places are still returned in the children's own order.
        places.push_back(origin +
                         arrangement(order.empty() ? child : static_cast<int>(listed - order.begin())));
    }
    return places;
}

}  // namespace pond
