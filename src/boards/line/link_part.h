// Two groups of items that the child links in pairs: a tap on one of each joins them with a red line.
#pragma once

#include "boards/line/draw_layer.h"
#include "boards/line/link_rules.h"

namespace pond {

/// Whose list a link goes into: its B item's, its A item's, its head's (an A item) or the one hub's (`b1`).
enum class RecordMode { RecordByB, RecordByA, HeadRecord, HubRecord };

/// A tap on a locked item passes through it under PointerLock, and is swallowed under UnwireLock.
enum class LockMode { PointerLock, UnwireLock };

/// Which ends of a link lock. The items of a group that stays open take any number of links.
enum class Locked { Both, OnlyA, OnlyB };

struct LinkSettings {
    int a = 0;  ///< The size of group A.
    int b = 0;
    LinkRule rule = AllPairsRule{};
    RecordMode record = RecordMode::RecordByB;
    LockMode lock = LockMode::PointerLock;
    Locked locked = Locked::Both;
    std::string_view aLetter = "a";
    std::string_view bLetter = "b";
};

class LinkPart {
public:
    /// Binds and wires the items. The lines go on `sp`, which must outlast the part.
    LinkPart(Scene& scene, DrawLayer& sp, LinkSettings settings);
    LinkPart(const LinkPart&) = delete;
    LinkPart& operator=(const LinkPart&) = delete;

    const Group& groupA() const { return a_; }
    const Group& groupB() const { return b_; }

    /// From now on a tap on an A item of either part, or a finished link, takes the glow off the other too.
    void shareScreenWith(LinkPart& other);

    /// What the rule says of the links made so far.
    bool holds() const;

    /// Wipes the layer and forgets the pending item, whose glow stays until the next tap. The links stand.
    void clearLines();
    /// As `clearLines`, and undoes every link.
    void reset();

    void audit() const;

private:
    void aFun1(Element& item);
    void bFun1(Element& item);
    void finish(Element& a, Element& b);
    void lock(Element& item) const;
    void unglow() const;
    bool recordsByA() const;

    Scene& scene_;
    DrawLayer& sp_;
    LinkSettings settings_;
    Group a_;
    Group b_;
    LinkRecords bArr_;
    /// The numbers of the pending A item and the pending B item. At most one is set.
    std::optional<int> an_;
    std::optional<int> bn_;
    const LinkPart* neighbour_ = nullptr;
};

}  // namespace pond
