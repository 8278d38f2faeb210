/*
 * Holds the rules by which boards judge their answers. Most look only at the values, groups or
 * pairs they are handed and keep nothing between calls. The sum rule first collects each column
 * into numbers and then tests rows and columns on those, so a badly filled column fails its own
 * tests and the row test, while the other column is still judged.
 */
#include "boards/rules/board_rules.h"

#include "frame/drag_piece.h"

namespace pond {
namespace {

/// The numbers in a column, from row 1 down.
using Column = std::vector<int>;

/// Nothing, if the column is not filled as the rule's way of collecting asks.
std::optional<Column> collect(const SumPairsRule& rule, const Group& tiles, const Group& slots) {
    Column column;
    for (int row = 1; row <= rule.rows; ++row) {
        const Group found = piecesOn(slots[row], tiles, HitTest::PointInTarget);
        // CollectByPush wants exactly one tile in every row. Other ways of collecting let a row be
        // empty or hold several, except that the last row must hold something.
        if (rule.collection == Collection::CollectByPush && found.size() != 1) return std::nullopt;
        if (row == rule.rows && found.size() == 0) return std::nullopt;
        column.push_back(slotNumber(found));
    }
    return column;
}

/// Every row makes the total.
bool jisuan(const Column& dArr, const Column& cArr, int total) {
    return std::ranges::equal(dArr, cArr, [total](int d, int c) { return d + c == total; });
}

/// No number stands twice in the column.
bool jiansuo(const Column& column, std::optional<int> exemptKind) {
    // An empty optional equals no number, so without an exempt kind every number must be unique.
    // Column 2, 3, 3 fails, but passes if 3 is exempt.
    return std::ranges::all_of(
        column, [&](int kind) { return kind == exemptKind || std::ranges::count(column, kind) == 1; });
}

/// The fixed rows hold numbers that are allowed there.
bool jiance2(const Column& dArr, const std::map<int, std::set<int>>& fixedKinds) {
    // Rows count from 1 and the vector from 0. A row beyond the column makes at() throw.
    return std::ranges::all_of(fixedKinds, [&](const auto& fixed) {
        const auto& [row, kinds] = fixed;
        return kinds.contains(dArr.at(row - 1));
    });
}

}  // namespace

SumPairsRule::Findings SumPairsRule::examine(const Group& tiles, const Group& d, const Group& c) const {
    const auto dArr = collect(*this, tiles, d);
    const auto cArr = collect(*this, tiles, c);
    // Each test reads its column only after checking that it was collected, so no empty optional
    // is read.
    return {.rows = dArr && cArr && jisuan(*dArr, *cArr, total),
            .columnD = dArr && jiansuo(*dArr, exemptKind) && jiance2(*dArr, fixedKinds),
            .columnC = cArr && jiansuo(*cArr, exemptKind)};
}

bool BoxTagRule::holds(const Group& pieces, const Group& first, const Group& second) const {
    // The tag of first[1] sets the letter for the whole group, so there must be a first piece.
    if (first.size() == 0) return false;
    const auto letter = [this](const Element& piece) {
        // A tag too short to have a letter at this place gives an empty string instead of an
        // exception, since substr() throws when it starts past the end.
        return std::string_view{piece.biaoji}.substr(std::min(place, piece.biaoji.size()), 1);
    };
    const auto alike = [&](const Element& piece) { return letter(piece) == letter(first[1]); };
    // The first box must hold every piece with its letter, and the second as many as are left
    // over. With 7 pieces, 3 of them alike, that means 3 and 4.
    return std::ranges::all_of(first, alike) && first.size() == std::ranges::count_if(pieces, alike) &&
           second.size() == pieces.size() - first.size();
}

bool EquationRule::jisuan(const std::array<int, 4>& bNum) const {
    return bNum[0] + bNum[1] + bNum[2] == total && bNum[3] == total;
}

bool NumberBondsRule::jiance(const std::array<int, 3>& sum, int total) const {
    // The third sum may be 0; if it is not, it must make the total too.
    return sum[0] + sum[1] == total && (sum[2] == 0 || sum[2] == total);
}

bool NumberBondsRule::jiance2(const std::array<int, 2>& m) const {
    return m[0] == doubled && m[1] == doubled;
}

bool NumberBondsRule::jiance3(const std::array<int, 3>& sum, const std::array<int, 3>& turned) const {
    return sum[0] != turned[0];
}

bool MarkRule::holds(const std::vector<bool>& marked) const {
    for (size_t n = 0; n < marked.size(); ++n) {
        // The numbers count from 1, so with rightAnswer 2 only the second flag may be set. One
        // mark too many fails just like a missing one.
        if (marked[n] != (static_cast<int>(n) + 1 == rightAnswer)) return false;
    }
    return true;
}

bool RotationPairRule::holds(const std::vector<Pairing>& pairs) const {
    const auto right = [](const Pairing& pair) {
        return pieceKind(pair.piece) == pieceKind(pair.target) &&
               std::remainder(pair.piece.pose.rotation - pair.target.pose.rotation, 360) == 0;
    };
    return !pairs.empty() && std::ranges::all_of(pairs, right);
}

bool ParityPairRule::holds(const std::vector<Pairing>& pairs) const {
    const auto right = [](const Pairing& pair) {
        return itemNumber(pair.piece) % 2 == itemNumber(pair.target) % 2;
    };
    // The count is needed because all_of also holds for an empty list, and would pass a board with
    // only some targets filled.
    return std::ssize(pairs) == targets && std::ranges::all_of(pairs, right);
}

bool TickRule::holds(const Element& gou, const Group& answers) const {
    return touches(test, gou, answers[rightAnswer]);
}

bool AllPutAwayRule::holds(const Group& pieces) {
    // An empty group also counts as put away.
    return std::ranges::none_of(pieces, [](const Element& piece) { return piece.visible; });
}

}  // namespace pond
