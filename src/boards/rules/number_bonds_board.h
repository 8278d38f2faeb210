// A board of turn-around sums: tiles go on groups of three slots, part + part = total, and on one double.
#pragma once

#include "boards/rules/rule_board.h"
#include "frame/drag_piece.h"

namespace pond {

struct NumberBondsSettings {
    /// Two groups of slots that show one sum both ways round.
    struct Bond {
        std::string_view group;
        std::string_view turnedGroup;
        int first = 0;
        int second = 0;

        int total() const { return first + second; }
    };

    LessonNumber lesson;
    std::string_view scene;
    std::vector<int> tileKinds;
    std::vector<Bond> bonds;
    int doubled = 0;  ///< The number that belongs on both m1 and m2.
    ChromeOptions chrome;
};

class NumberBondsBoard : public RuleBoard {
public:
    NumberBondsBoard(Scene& scene, const NumberBondsSettings& settings);

    void audit() override;

private:
    struct BondSlots {
        NumberBondsSettings::Bond bond;
        Group group;
        Group turnedGroup;
    };

    /// The numbers that the slots of `group` read, in number order.
    template <size_t count>
    std::array<int, count> numbersOn(const Group& group) const;
    bool panduan() const override;
    void restore() override { tiles_.sendHome(); }

    const NumberBondsSettings& settings_;
    std::vector<BondSlots> bonds_;
    Group m_;
    Group slots_;  ///< All of them, in the order in which a dropped tile tries them.
    DragPieces tiles_;
};

}  // namespace pond
