#include "boards/rules/number_bonds_board.h"

#include "boards/drag/drag_audit.h"
#include "frame/drag_piece.h"

namespace pond {
namespace {

constexpr DropSnap tileDrop{HitTest::PointInPiece};

}  // namespace

NumberBondsBoard::NumberBondsBoard(Scene& scene, const NumberBondsSettings& settings)
    : RuleBoard(scene, settings.chrome, CheckPolicy::ClipEnd, ResetSound::Silent),
      settings_(settings),
      m_(scene.group("m", 2)),
      tiles_(scene, scene.group("a", std::ssize(settings.tileKinds)),
             [this](Element& tile) { tileDrop.drop(tile, slots_); }) {
    for (const auto& bond : settings.bonds) {
        bonds_.push_back({bond, scene.group(bond.group, 3), scene.group(bond.turnedGroup, 3)});
        slots_ = slots_ + bonds_.back().group + bonds_.back().turnedGroup;
    }
    slots_ = slots_ + m_;
}

int NumberBondsBoard::numberOn(const Element& slot) const {
    return lastKind(piecesOn(slot, tiles_.pieces(), tileDrop.test));
}

/// Any two parts that make the total will do. The total's slot may stay empty, but must not be wrong.
bool NumberBondsBoard::jiance(const Group& group, int total) const {
    const int shown = numberOn(group[3]);
    return numberOn(group[1]) + numberOn(group[2]) == total && (shown == 0 || shown == total);
}

/// The double.
bool NumberBondsBoard::jiance2() const {
    return numberOn(m_[1]) == settings_.doubled && numberOn(m_[2]) == settings_.doubled;
}

/// A sum counts as turned round when it starts with another part.
bool NumberBondsBoard::jiance3(const Group& group, const Group& turnedGroup) const {
    return numberOn(group[1]) != numberOn(turnedGroup[1]);
}

bool NumberBondsBoard::panduan() const {
    const auto bothWaysRound = [this](const BondSlots& slots) {
        const auto& [bond, group, turnedGroup] = slots;
        return jiance(group, bond.total()) && jiance(turnedGroup, bond.total()) &&
               jiance3(group, turnedGroup);
    };
    return std::ranges::all_of(bonds_, bothWaysRound) && jiance2();
}

void NumberBondsBoard::audit() {
    auditSymbols(scene_, tiles_.pieces(), "mc", settings_.tileKinds);
    for (const auto& [bond, group, turnedGroup] : bonds_) {
        auditSymbols(scene_, group, "mc", std::array{bond.first, bond.second, bond.total()});
        auditSymbols(scene_, turnedGroup, "mc", std::array{bond.second, bond.first, bond.total()});
    }
    auditSymbols(scene_, m_, "mc", std::array{settings_.doubled, settings_.doubled});
    auditLayout(scene_, tiles_.pieces(), slots_, tileDrop);
}

}  // namespace pond
