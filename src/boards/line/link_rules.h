// The judges of link boards. Each says which items are `partners`, and whether the links made `hold`. They
// read the links alone, so they cannot tell where the items lie or in which order the child linked them.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "stage/element.h"

namespace pond {

/// A finished link, the same whichever end was tapped first.
struct Link {
    const Element& a;
    const Element& b;
};

/// A board's links: one list for each item of the group that it records by, in number order.
using LinkRecords = std::vector<std::vector<Link>>;

struct AllPairsRule {
    enum class Compare { ItemNumber, PieceKind };

    Compare compare = Compare::ItemNumber;

    bool partners(const Element& a, const Element& b) const;
    /// True when every list holds a link and none is wrong.
    bool holds(const LinkRecords& bArr) const;
};

struct MadeLinksRule {
    static bool partners(const Element& a, const Element& b);
    /// True when there is a link and none is wrong. Items left unlinked do not count.
    static bool holds(const LinkRecords& bArr);
};

/// Odd-numbered items belong to the head `a1`, even-numbered ones to `a2`.
struct ParitySortRule {
    /// How many items each head must have. Without a size, one each is enough.
    std::optional<size_t> size;

    static bool partners(const Element& head, const Element& item);
    bool holds(const LinkRecords& bArr) const;
};

struct HubSetRule {
    /// The numbers of the items that belong to the hub.
    std::vector<int> members;

    bool partners(const Element& item, const Element& hub) const;
    /// True when the hub has all its members and nothing else.
    bool holds(const LinkRecords& bArr) const;
};

using LinkRule = std::variant<AllPairsRule, MadeLinksRule, ParitySortRule, HubSetRule>;

}  // namespace pond
