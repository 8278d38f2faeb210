// What `scenetool check` proves of any two groups of items that are to be linked.
#pragma once

#include "frame/scene.h"

namespace pond {

using Partners = std::function<bool(const Element& item, const Element& choice)>;

/// Each of `items` is linked to one of `choices`. The layout is fair when all are big, apart and free to tap,
/// the line of a right link crosses none of them, and linking each to the nearest does not solve the board.
void auditLinks(Scene& scene, const Group& items, const Group& choices, const Partners& partners);

}  // namespace pond
