/*
 * Tries points on a grid over the part of an element that lies on the stage, coarse first and then
 * fine, until a hit test lands on the element or within it. If none does, the scene gets a fault.
 */
#include "frame/reach_audit.h"

namespace pond {
namespace {

/// Points all over the box, `step` apart, those nearest its middle first.
std::vector<Point> pointsIn(const Box& box, double step) {
    const Point centre{std::round(box.centre().x), std::round(box.centre().y)};
    // Rounded down to keep the grid to the box: a width of 100 at step 24 gives 2 columns on
    // either side of the middle, 5 in all.
    const int across = static_cast<int>(box.width() / 2 / step);
    const int down = static_cast<int>(box.height() / 2 / step);
    std::vector<Point> points;
    for (int row = -down; row <= down; ++row) {
        for (int column = -across; column <= across; ++column)
            points.push_back(centre + Point{column * step, row * step});
    }
    std::ranges::stable_sort(points, {}, [centre](Point point) { return distance(point, centre); });
    return points;
}

}  // namespace

bool pressReaches(Stage& stage, const Element& element, Point point) {
    const Element* hit = stage.root().elementAt(point);
    return hit && hit->isWithin(element);
}

std::optional<Point> pointReaching(Stage& stage, const Element& element) {
    const Box box = element.bounds().within(stageBox.grown(-1));
    if (box.empty() || !element.showing()) return std::nullopt;
    // Grows with the box to bound the work: 400 by 400 gives a step of 4, about 100 points each
    // way. Small boxes stop at 2. The fine pass finds gaps that the coarse one steps over.
    const double fineStep = std::max(2.0, std::round(std::sqrt(box.width() * box.height()) / 100));
    for (const double step : {24.0, fineStep}) {
        for (const Point point : pointsIn(box, step)) {
            if (pressReaches(stage, element, point)) return point;
        }
    }
    return std::nullopt;
}

void auditReach(Scene& scene, const Element& element) {
    if (pointReaching(scene.stage(), element)) return;
    scene.fault(element,
                "no press reaches " + element.name + ": move what covers it, or give that pointer=\"off\"");
}

void auditReach(Scene& scene, const Group& group) {
    for (const Element& member : group) auditReach(scene, member);
}

}  // namespace pond
