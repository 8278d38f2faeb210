// What lies in a box, and the judge of boards whose boxes must each hold so many pieces.
#pragma once

#include "frame/group.h"

namespace pond {

/// The pieces that overlap `box`, in number order. A piece lying across two boxes is in both.
Group piecesIn(const Element& box, const Group& pieces);

struct BoxCountRule {
    std::vector<int> counts;  ///< One for each box, in number order.

    bool holds(const Group& pieces, const Group& boxes) const;
};

}  // namespace pond
