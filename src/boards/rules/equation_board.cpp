/*
 * Reads the four slots as numbers when the check button asks and passes them to `EquationRule`; a
 * drop only tries to snap the card and records nothing.
 */
#include "boards/rules/equation_board.h"

#include "boards/drag/drag_audit.h"
#include "boards/rules/board_rules.h"
#include "frame/drag_piece.h"

namespace pond {
namespace {

// Drop, check and audit share this test, so a card is read the way it was snapped.
constexpr DropSnap cardDrop{HitTest::BoxOverlap};

}  // namespace

EquationBoard::EquationBoard(Scene& scene, const EquationSettings& settings)
    : RuleBoard(scene, settings.chrome, CheckPolicy::ResetOnly),
      settings_(settings),
      slots_(scene.group("b", 4)),
      cards_(scene, scene.group("a", std::ssize(settings.cardKinds)),
             [this](Element& card) { cardDrop.drop(card, slots_); }) {
    hideTargets(slots_);
}

bool EquationBoard::panduan() const {
    std::array<int, 4> bNum{};
    // Slots count from 1 and the array from 0. In lesson 20, cards 1, 2, 5 and 4 in slot order
    // read 1 + 2 + 2 = 5 and pass.
    for (int n = 1; n <= 4; ++n)
        bNum[n - 1] = slotNumber(piecesOn(slots_[n], cards_.pieces(), cardDrop.test));
    return EquationRule{settings_.total}.jisuan(bNum);
}

void EquationBoard::audit() {
    auditSymbols(scene_, cards_.pieces(), "mc", settings_.cardKinds);
    auditLayout(scene_, cards_.pieces(), slots_, cardDrop);
}

}  // namespace pond
