// The part of a board on which number tiles snap into the columns d and c and are judged by SumPairsRule.
#pragma once

#include "boards/rules/board_rules.h"
#include "frame/drag_piece.h"

namespace pond {

/// The order in which a dropped tile tries the slots; the last to pass wins.
enum class SlotOrder { ByRows, ByColumns };

struct SumPairsSettings {
    std::string_view tiles = "b";
    std::vector<int> kinds;  ///< The number that each tile shows.
    SumPairsRule rule;
    SlotOrder order = SlotOrder::ByRows;
    int extraSlots = 0;  ///< Slots of column d after the last row. They take tiles, but are not judged.
};

class SumPairsPart {
public:
    /// `settings` must outlive the part.
    SumPairsPart(Scene& scene, const SumPairsSettings& settings);
    SumPairsPart(const SumPairsPart&) = delete;
    SumPairsPart& operator=(const SumPairsPart&) = delete;

    const Group& tiles() const { return tiles_.pieces(); }

    SumPairsRule::Findings findings() const { return settings_.rule.examine(tiles(), d_, c_); }
    bool holds() const { return findings().all(); }
    void reset() const { tiles_.sendHome(); }
    void audit() const;

private:
    void dropResnap() const;

    Scene& scene_;
    const SumPairsSettings& settings_;
    Group d_;
    Group c_;
    Group slots_;
    DragPieces tiles_;
};

}  // namespace pond
