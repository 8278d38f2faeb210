/*
 * Gathers the slots into one list for dropping and keeps them by group for judging. A check turns
 * each group into numbers, tests a bond's two groups against its total and against each other, and
 * then tests the double. No result is stored between checks, so a tile moved away stops counting.
 */
#include "boards/rules/number_bonds_board.h"

#include "boards/drag/drag_audit.h"
#include "boards/rules/board_rules.h"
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
    // `tiles_` is already built here, but its handler reads `slots_` only when a tile is dropped,
    // so the list can be filled afterwards.
    for (const auto& bond : settings.bonds) {
        bonds_.push_back({bond, scene.group(bond.group, 3), scene.group(bond.turnedGroup, 3)});
        slots_ = slots_ + bonds_.back().group + bonds_.back().turnedGroup;
    }
    slots_ = slots_ + m_;
}

template <size_t count>
std::array<int, count> NumberBondsBoard::numbersOn(const Group& group) const {
    std::array<int, count> numbers{};
    // Group numbers start at 1 and array places at 0. `count` must not exceed the size of the
    // group.
    for (size_t n = 0; n < count; ++n)
        numbers[n] = slotNumber(piecesOn(group[static_cast<int>(n) + 1], tiles_.pieces(), tileDrop.test));
    return numbers;
}

bool NumberBondsBoard::panduan() const {
    const NumberBondsRule rule{settings_.doubled};
    const auto bothWaysRound = [&](const BondSlots& slots) {
        const auto& [bond, group, turnedGroup] = slots;
        const auto sum = numbersOn<3>(group);
        const auto turned = numbersOn<3>(turnedGroup);
        // For the bond of 2 and 3, the sums 2 + 3 = 5 and 3 + 2 = 5 pass. Writing 2 + 3 = 5 twice
        // meets both totals but fails `jiance3`.
        return rule.jiance(sum, bond.total()) && rule.jiance(turned, bond.total()) &&
               rule.jiance3(sum, turned);
    };
    return std::ranges::all_of(bonds_, bothWaysRound) && rule.jiance2(numbersOn<2>(m_));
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
