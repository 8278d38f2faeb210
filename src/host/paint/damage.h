// Finds the pixels that differ between two display lists.
#pragma once

#include "host/paint/display_list.h"

namespace pond {

/// A few rectangles, none overlapping another, that hold every pixel which may have changed.
std::vector<PixelRect> damageBetween(const DisplayList& before, const DisplayList& after);

}  // namespace pond
