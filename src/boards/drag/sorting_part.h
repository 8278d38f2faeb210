// Loose pieces without a kind, which stay where they are let go, and the boxes they are sorted into, if any.
#pragma once

#include "frame/drag_piece.h"

namespace pond {

struct SortingSettings {
    std::string_view pieceGroup = "c";
    int first = 1;
    int last = 0;
    std::string_view boxGroup = "d";
    /// For each box, how many pieces it must hold...
    std::vector<int> counts;
    /// ...or the numbers of the very pieces, in order. With neither, the pieces are only there to count with.
    std::vector<std::vector<int>> lists;
};

class SortingPart {
public:
    /// `settings` must outlive the part.
    SortingPart(Scene& scene, const SortingSettings& settings);

    /// The box check. It passes where there are no boxes.
    bool jiance() const;
    void reset() const { pieces_.sendHome(); }
    void audit() const;

private:
    bool groupListRuleHolds() const;

    Scene& scene_;
    const SortingSettings& settings_;
    DragPieces pieces_;
    Group boxes_;
};

}  // namespace pond
