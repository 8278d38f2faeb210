// Where <row>, <column>, <grid>, <pile> and <ring> put what they hold.
#pragma once

#include "content/building/attributes.h"

namespace pond {

bool isLayout(const Node& node);

/// One place for each child, in the children's order.
std::vector<Point> placesOf(const Node& layout, int count);

}  // namespace pond
