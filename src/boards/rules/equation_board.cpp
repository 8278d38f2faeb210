#include "boards/rules/equation_board.h"

#include "boards/drag/drag_audit.h"
#include "boards/rules/slot_reading.h"

namespace pond {
namespace {

constexpr DropSnap cardDrop{HitTest::BoxOverlap};

}  // namespace

EquationBoard::EquationBoard(Scene& scene, const EquationSettings& settings)
    : RuleBoard(scene, CheckPolicy::ResetOnly),
      settings_(settings),
      slots_(scene.group("b", 4)),
      cards_(scene, scene.group("a", std::ssize(settings.cardKinds)),
             [this](Element& card) { cardDrop.drop(card, slots_); }) {
    hideTargets(slots_);
}

/// An empty slot reads 0, so two cards that make the total pass as well as three.
bool EquationBoard::panduan() const {
    const auto numberOn = [this](int slot) {
        return lastKind(piecesOn(slots_[slot], cards_.pieces(), cardDrop.test));
    };
    return numberOn(1) + numberOn(2) + numberOn(3) == settings_.total && numberOn(4) == settings_.total;
}

void EquationBoard::audit() {
    auditSymbols(scene_, cards_.pieces(), "mc", settings_.cardKinds);
    auditLayout(scene_, cards_.pieces(), slots_, cardDrop);
}

}  // namespace pond
