/*
 * Judges boards by the pieces that touch each target or box. KindPairRule walks the piece-target
 * pairs itself, while boxesHold() collects the pieces of one box at a time and asks whichever rule
 * the variant holds, stopping at the first wrong box. Boxes are numbered from 1 and the rules' own
 * lists from 0, hence the `box - 1`.
 */
#include "boards/drag/drag_rules.h"

#include <set>

#include "frame/drag_piece.h"

namespace pond {

Group piecesIn(const Element& box, const Group& pieces) {
    return piecesOn(box, pieces, HitTest::BoxOverlap);
}

bool KindPairRule::holds(const Group& pieces, const Group& targets, const Witness& witness) const {
    int pairs = 0;
    std::set<const Element*> covered;
    for (const Element& piece : pieces) {
        for (const Element& target : targets) {
            if (!touches(test, piece, target)) continue;
            if (witness) witness(piece, target);
            if (pieceKind(piece) != pieceKind(target)) return false;
            ++pairs;
            covered.insert(&target);
        }
    }
    // With a count of 3 and three targets, three touching pairs on two targets still fail, as one
    // target is empty.
    return count ? pairs == *count && std::ssize(covered) == targets.size() : pairs > 0;
}

bool BoxCountRule::holds(int box, const Group& inBox) const {
    return inBox.size() == counts.at(box - 1);
}

bool BoxParityRule::holds(int box, const Group& inBox) const {
    const int parity = box == 1 ? 0 : 1;
    return inBox.size() == counts.at(box - 1) && std::ranges::all_of(inBox, [parity](const Element& piece) {
               return itemNumber(piece) % 2 == parity;
           });
}

bool GroupListRule::holds(int box, const Group& inBox) const {
    return std::ranges::equal(inBox, lists.at(box - 1), {}, itemNumber);
}

int boxesOf(const BoxRule& rule) {
    return std::visit([](const auto& judge) { return judge.boxes(); }, rule);
}

bool boxesHold(const BoxRule& rule, const Group& pieces, const Group& boxes,
               const std::function<void(int box)>& right) {
    // Needs an entry in the rule for each box judged: at() throws past the last.
    for (int box = 1; box <= boxes.size(); ++box) {
        const Group inBox = piecesIn(boxes[box], pieces);
        if (!std::visit([&](const auto& judge) { return judge.holds(box, inBox); }, rule)) return false;
        if (right) right(box);
    }
    return true;
}

}  // namespace pond
