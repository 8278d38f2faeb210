// Pieces that are dragged onto targets of their own kind: a whole task, which any board can hold.
#pragma once

#include "boards/drag/drag_rules.h"
#include "frame/drag_piece.h"

namespace pond {

struct KindMatchSettings {
    enum class Targets {
        Hidden,        ///< They are transparent, and a dropped piece snaps onto them.
        ShownAndPlay,  ///< A dropped piece stays where it is, and the targets it touches play from frame 2.
    };
    enum class Goal { EveryTarget, AnyTarget };

    std::vector<int> pieces;   ///< Their kinds, in number order. Those that no target needs are spare.
    std::vector<int> targets;  ///< Likewise.
    std::string_view pieceGroup = "a";
    std::string_view targetGroup = "b";
    std::string_view piecePrefix = "mc";  ///< The letters of the symbols.
    std::string_view targetPrefix = "mc";
    DropSnap drop;
    std::optional<HitTest> judgeTest;  ///< Where it is not the drop's.
    Targets look = Targets::Hidden;
    Goal goal = Goal::EveryTarget;
};

class KindMatchPart {
public:
    /// `settings` must outlive the part.
    KindMatchPart(Scene& scene, const KindMatchSettings& settings);
    KindMatchPart(const KindMatchPart&) = delete;
    KindMatchPart& operator=(const KindMatchPart&) = delete;

    const Group& pieces() const { return pieces_.pieces(); }
    const Group& targets() const { return targets_; }

    bool solved(const KindPairRule::Witness& witness = nullptr) const;
    /// Sends the pieces home, at the size they started with.
    void reset() const;
    void audit() const;

private:
    void up(Element& piece) const;
    HitTest judgeTest() const { return settings_.judgeTest.value_or(settings_.drop.test); }

    Scene& scene_;
    const KindMatchSettings& settings_;
    DragPieces pieces_;
    Group targets_;
};

}  // namespace pond
