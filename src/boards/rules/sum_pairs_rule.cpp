#include "boards/rules/sum_pairs_rule.h"

#include "frame/drag_piece.h"
#include "boards/drag/drop_snap.h"

namespace pond {
namespace {

/// The numbers in a column, from row 1 down.
using Column = std::vector<int>;

/// Nothing, if the column is not filled as the rule's way of collecting asks.
std::optional<Column> collect(const SumPairsRule& rule, const Group& tiles, const Group& slots) {
    Column column;
    for (int row = 1; row <= rule.rows; ++row) {
        const Group found = piecesOn(slots[row], tiles, HitTest::PointInTarget);
        if (rule.collection == Collection::CollectByPush && found.size() != 1) return std::nullopt;
        if (row == rule.rows && found.size() == 0) return std::nullopt;
        column.push_back(lastKind(found));
    }
    return column;
}

/// Every row makes the total.
bool jisuan(const Column& dArr, const Column& cArr, int total) {
    return std::ranges::equal(dArr, cArr, [total](int d, int c) { return d + c == total; });
}

/// No number stands twice in the column.
bool jiansuo(const Column& column, std::optional<int> exemptKind) {
    return std::ranges::all_of(
        column, [&](int kind) { return kind == exemptKind || std::ranges::count(column, kind) == 1; });
}

/// The fixed rows hold numbers that are allowed there.
bool jiance2(const Column& dArr, const std::map<int, std::set<int>>& fixedKinds) {
    return std::ranges::all_of(fixedKinds, [&](const auto& fixed) {
        const auto& [row, kinds] = fixed;
        return kinds.contains(dArr.at(row - 1));
    });
}

}  // namespace

SumPairsRule::Findings SumPairsRule::examine(const Group& tiles, const Group& d, const Group& c) const {
    const auto dArr = collect(*this, tiles, d);
    const auto cArr = collect(*this, tiles, c);
    return {.rows = dArr && cArr && jisuan(*dArr, *cArr, total),
            .columnD = dArr && jiansuo(*dArr, exemptKind) && jiance2(*dArr, fixedKinds),
            .columnC = cArr && jiansuo(*cArr, exemptKind)};
}

}  // namespace pond
