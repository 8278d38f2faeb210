/*
 * Judges the recorded links. Each rule pairs a test on how many links the lists hold with
 * `noneWrong`, which puts every link to the rule's own `partners`. Both tests are needed, because
 * an empty list contains no wrong link and would pass the second alone.
 */
#include "boards/line/link_rules.h"

#include "frame/drag_piece.h"

namespace pond {
namespace {

bool filled(const std::vector<Link>& list) {
    return !list.empty();
}

bool noneWrong(const auto& rule, const LinkRecords& bArr) {
    const auto right = [&](const Link& link) { return rule.partners(link.a, link.b); };
    return std::ranges::all_of(bArr, [&](const auto& list) { return std::ranges::all_of(list, right); });
}

// An exact count, so a list with too many links fails as well as one with too few.
bool eachHas(size_t links, const LinkRecords& bArr) {
    return std::ranges::all_of(bArr, [links](const auto& list) { return list.size() == links; });
}

}  // namespace

bool AllPairsRule::partners(const Element& a, const Element& b) const {
    return compare == Compare::PieceKind ? pieceKind(a) == pieceKind(b) : itemNumber(a) == itemNumber(b);
}

bool AllPairsRule::holds(const LinkRecords& bArr) const {
    return std::ranges::all_of(bArr, filled) && noneWrong(*this, bArr);
}

bool MadeLinksRule::partners(const Element& a, const Element& b) {
    return itemNumber(a) == itemNumber(b);
}

bool MadeLinksRule::holds(const LinkRecords& bArr) {
    // One filled list is enough here, but a single wrong link still fails the board.
    return std::ranges::any_of(bArr, filled) && noneWrong(MadeLinksRule{}, bArr);
}

bool ParitySortRule::partners(const Element& head, const Element& item) {
    // Head 2 and item 4 both leave 0 and belong together; head 1 and item 4 leave 1 and 0 and do
    // not.
    return itemNumber(head) % 2 == itemNumber(item) % 2;
}

bool ParitySortRule::holds(const LinkRecords& bArr) const {
    return (size ? eachHas(*size, bArr) : std::ranges::all_of(bArr, filled)) && noneWrong(*this, bArr);
}

bool HubSetRule::partners(const Element& item, const Element& /*hub*/) const {
    return std::ranges::count(members, itemNumber(item)) > 0;
}

bool HubSetRule::holds(const LinkRecords& bArr) const {
    // The count and the membership test add up to the full set only if no item is linked twice, so
    // the items must lock once linked.
    return eachHas(members.size(), bArr) && noneWrong(*this, bArr);
}

}  // namespace pond
