#include "boards/rules/equation_board.h"

#include "boards/drag/drag_audit.h"
#include "frame/drag_piece.h"

namespace pond {
namespace {

constexpr DropSnap cardDrop{HitTest::BoxOverlap};

/// An empty slot reads 0, so two cards that make the total pass as well as three.
bool jisuan(const std::vector<int>& bNum, int total) {
    return bNum[0] + bNum[1] + bNum[2] == total && bNum[3] == total;
}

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
    std::vector<int> bNum;
    for (const Element& slot : slots_)
        bNum.push_back(lastKind(piecesOn(slot, cards_.pieces(), cardDrop.test)));
    return jisuan(bNum, settings_.total);
}

void EquationBoard::audit() {
    auditSymbols(scene_, cards_.pieces(), "mc", settings_.cardKinds);
    auditLayout(scene_, cards_.pieces(), slots_, cardDrop);
}

}  // namespace pond
