// Reads outlines written as SVG writes them.
#pragma once

#include <string_view>

#include "stage/path.h"

namespace pond {

/// Path data with the commands M L H V C S Q T A Z, in either case.
Path pathOf(std::string_view data);

/// A closed outline through "x,y x,y ...", each corner rounded from `rounding` units before it.
Path polygonOf(std::string_view points, double rounding);

}  // namespace pond
