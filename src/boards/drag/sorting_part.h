// Loose pieces, which stay where they are let go, and the boxes they are sorted into, if any.
#pragma once

#include "boards/drag/drag_rules.h"
#include "frame/drag_piece.h"

namespace pond {

struct SortingSettings {
    std::string_view pieceGroup = "c";
    int first = 1;
    int last = 0;
    std::string_view boxGroup = "d";
    /// What the boxes must hold; it says how many there are. Without a rule the pieces are only there to
    /// count with.
    std::optional<BoxRule> rule;
};

class SortingPart {
public:
    /// `settings` must outlive the part.
    SortingPart(Scene& scene, const SortingSettings& settings);

    /// The box check. It passes where there are no boxes. `right` is told each box found right, in order.
    bool jiance(const std::function<void(int box)>& right = nullptr) const;
    void reset() const { pieces_.sendHome(); }
    void audit() const;

    const Group& pieces() const { return pieces_.pieces(); }

private:
    Scene& scene_;
    const SortingSettings& settings_;
    DragPieces pieces_;
    Group boxes_;
};

}  // namespace pond
