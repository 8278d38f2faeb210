/*
 * Collects layout faults in the scene for two groups to be linked. Both groups are joined first,
 * so that each item is tested for its dot, its size and its overlaps against all the others. Then
 * the line of each pair that `partners` accepts is tested, and last whether nearness alone gives
 * the answers away. An item's `pose.position` is its dot, where its lines start and end.
 */
#include "boards/line/link_audit.h"

namespace pond {
namespace {

constexpr int smallestItem = 110;
/// How far inside an item's box its dot may lie, and a line may run.
constexpr double rim = 24;

void auditItem(Scene& scene, const Element& item, const Group& all) {
    const Box box = item.bounds();
    const Element* hit = scene.root().elementAt(item.pose.position);
    // The shrunken box is barred to the dot: an item 110 wide keeps only the outer 24 on each
    // side, not the middle 62. What is found at the dot must also belong to the item, and null
    // fails.
    if (box.grown(-rim).contains(item.pose.position) || !hit || !hit->isWithin(item)) {
        scene.fault(item,
                    item.name + " needs an uncovered dot on its edge as its reference point: use <link>");
    }
    if (std::min(box.width(), box.height()) < smallestItem) {
        scene.fault(item, item.name + " must be at least " + std::to_string(smallestItem) + " each way");
    }
    for (const Element& other : all) {
        // Comparing with lower indexes only reports a pair once and never tests an item against
        // itself.
        if (other.index() < item.index() && other.bounds().overlaps(box))
            scene.fault(item, item.name + " overlaps " + other.name);
    }
}

bool crosses(Point from, Point to, const Box& box) {
    constexpr int steps = 200;
    for (int step = 0; step <= steps; ++step) {
        if (box.contains(from + (to - from) * (1.0 * step / steps))) return true;
    }
    return false;
}

void auditLine(Scene& scene, const Element& item, const Element& partner, const Group& all) {
    for (const Element& other : all) {
        // `all` holds the two ends as well, so a line that runs through the middle of its own item
        // is a fault too.
        if (!crosses(item.pose.position, partner.pose.position, other.bounds().grown(-rim))) continue;
        scene.fault(item, "the line from " + item.name + " to " + partner.name + " crosses " + other.name +
                              ": turn the dots to face each other across an empty gap");
    }
}

// Picks the choice whose dot is nearest, the first one on a tie. `choices` must not be empty.
bool facesPartner(const Element& item, const Group& choices, const Partners& partners) {
    return partners(item, std::ranges::min(choices, {}, [&](const Element& choice) {
                        return distance(item.pose.position, choice.pose.position);
                    }));
}

}  // namespace

void auditLinks(Scene& scene, const Group& items, const Group& choices, const Partners& partners) {
    const Group all = items + choices;
    for (const Element& item : all) auditItem(scene, item, all);
    for (const Element& item : items) {
        for (const Element& choice : choices) {
            if (partners(item, choice)) auditLine(scene, item, choice, all);
        }
    }
    // One item whose nearest choice is wrong is enough to pass. Groups count from 1, so `items[1]`
    // is the first item.
    if (std::ranges::all_of(items,
                            [&](const Element& item) { return facesPartner(item, choices, partners); }))
        scene.fault(items[1], items[1].name + " and its group all face their partners: shuffle with `order`");
}

}  // namespace pond
