// The judges of the rule boards. Each is a function of what lies on the board: the pieces in a box or on a
// target, their numbers, kinds, tags and turns, and the numbers that slots read. None of them knows a scene.
// What a box board's boxes must hold is a `BoxRule` of boards/drag/drag_rules.h, shared with the drag boards.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>

#include "boards/drag/drop_snap.h"
#include "frame/group.h"

namespace pond {

enum class Collection {
    CollectBySlot,  ///< A slot reads its highest-numbered tile, or 0 if empty. The last row must be full.
    CollectByPush,  ///< Every tile on a slot counts, so each slot must hold exactly one.
};

/// Each row of tiles on the slots of columns d and c makes the total, and no number stands twice in a column.
/// It reads one number a slot, so when slots collect, it cannot see a spare tile under the one that counts.
struct SumPairsRule {
    /// A column that is not filled as the way of collecting asks fails, and the rows with it.
    struct Findings {
        bool rows = false;
        bool columnD = false;
        bool columnC = false;

        bool all() const { return rows && columnD && columnC; }
    };

    int rows = 0;
    int total = 0;
    Collection collection = Collection::CollectBySlot;
    /// The number that may stand more than once in a column.
    std::optional<int> exemptKind;
    /// By row, the numbers allowed in column d. Other rows take any.
    std::map<int, std::set<int>> fixedKinds;

    /// A tile lies on a slot when the slot's box holds its point. Slots beyond the last row are not read.
    Findings examine(const Group& tiles, const Group& d, const Group& c) const;
};

/// The first box holds all the pieces with one letter at `place` of their tag and no others, and the second
/// as many pieces as are left. Either letter may go first, so it cannot say which sort the child meant.
struct BoxTagRule {
    size_t place = 0;

    bool holds(const Group& pieces, const Group& first, const Group& second) const;
};

/// The cards on the four slots read b1 + b2 + b3 = b4, and b4 is the total. An empty slot reads 0, so two
/// cards that make the total pass as well as three.
struct EquationRule {
    int total = 0;

    bool jisuan(const std::array<int, 4>& bNum) const;
};

/// Lesson 8's `game1`, on the numbers that its slots read (0 for an empty one): each sum is two parts and
/// its total, written once and once turned round, and a pair of slots `m` takes the double. It cannot tell
/// which tile the child meant for which sum.
struct NumberBondsRule {
    int doubled = 0;

    /// Any two parts that make the total will do. The total's slot may stay empty, but must not be wrong.
    bool jiance(const std::array<int, 3>& sum, int total) const;
    /// The double.
    bool jiance2(const std::array<int, 2>& m) const;
    /// A sum counts as turned round when it starts with another part.
    bool jiance3(const std::array<int, 3>& sum, const std::array<int, 3>& turned) const;
};

/// Lesson 17's `baobao`, on whether each option shows its mark: the right one is marked and no other. Marks
/// pile up, so it cannot tell how often the child marked one.
struct MarkRule {
    int rightAnswer = 0;

    bool holds(const std::vector<bool>& marked) const;
};

/// Lesson 3's `baobao`: the tick `gou` touches the right answer. It may touch a neighbour too, so it cannot
/// tell a careful drop from a careless one.
struct TickRule {
    HitTest test = HitTest::BoxOverlap;
    int rightAnswer = 0;

    bool holds(const Element& gou, const Group& answers) const;
};

/// Every piece has gone into a target of its kind, and so no longer shows. It cannot tell which target of
/// that kind took it.
struct AllPutAwayRule {
    static bool holds(const Group& pieces);
};

/// A piece on a target, as the board's drop test found it.
struct Pairing {
    const Element& piece;
    const Element& target;
};

/// Every piece on a target matches it in kind and turn, and at least one does. Pieces on no target are not
/// judged, so it cannot tell a finished board from one right pair.
struct RotationPairRule {
    bool holds(const std::vector<Pairing>& pairs) const;
};

/// Every piece on a target shares its parity, and there are as many such pairs as targets. Pairs are
/// counted, so two pieces on one target make up for an empty one.
struct ParityPairRule {
    int targets = 0;

    bool holds(const std::vector<Pairing>& pairs) const;
};

}  // namespace pond
