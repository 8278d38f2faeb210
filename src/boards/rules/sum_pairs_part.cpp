#include "boards/rules/sum_pairs_part.h"

#include "boards/drag/drag_audit.h"
#include "boards/rules/rule_audit.h"

namespace pond {
namespace {

constexpr DropSnap tileDrop{HitTest::PointInPiece};

Group inOrder(SlotOrder order, const Group& d, const Group& c) {
    Group slots;
    for (int row = 1; row <= d.size(); ++row) {
        slots.add(d[row]);
        if (order == SlotOrder::ByRows && row <= c.size()) slots.add(c[row]);
    }
    if (order == SlotOrder::ByColumns) {
        for (Element& slot : c) slots.add(slot);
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
    auditLayout(scene_, tiles(), slots_, tileDrop);
    auditJudgedByPoint(scene_, tiles(), slots_);
}

}  // namespace pond
