/*
 * Puts the slots of both columns into one list and snaps the tiles to it. Nothing about the sums
 * is stored: the settings' rule works the findings out from where the tiles lie when asked.
 */
#include "boards/rules/sum_pairs_part.h"

#include "boards/drag/drag_audit.h"

namespace pond {
namespace {

constexpr DropSnap tileDrop{HitTest::PointInPiece};

Group inOrder(SlotOrder order, const Group& d, const Group& c) {
    if (order == SlotOrder::ByColumns) return d + c;
    Group slots;
    // With two rows and one extra slot this gives d1, c1, d2, c2, d3; column c is the shorter one
    // then, so it is asked only for rows it has.
    for (int row = 1; row <= d.size(); ++row) {
        slots.add(d[row]);
        if (row <= c.size()) slots.add(c[row]);
    }
    return slots;
}

}  // namespace

SumPairsPart::SumPairsPart(Scene& scene, const SumPairsSettings& settings)
    : scene_(scene),
      settings_(settings),
      d_(scene.group("d", settings.rule.rows + settings.extraSlots)),
      c_(scene.group("c", settings.rule.rows)),
      slots_(inOrder(settings.order, d_, c_)),
      tiles_(scene, scene.group(settings.tiles, std::ssize(settings.kinds)),
             [this](Element&) { dropResnap(); }) {}

/// Every tile is snapped again, not only the one let go.
void SumPairsPart::dropResnap() const {
    for (Element& tile : tiles()) tileDrop.drop(tile, slots_);
}

void SumPairsPart::audit() const {
    auditSymbols(scene_, tiles(), "mc", settings_.kinds);
    // Both hit tests are audited, because tiles are dropped by one and judged by the other.
    auditLayout(scene_, tiles(), slots_, tileDrop);
    auditLayout(scene_, tiles(), slots_, {HitTest::PointInTarget});
}

}  // namespace pond
