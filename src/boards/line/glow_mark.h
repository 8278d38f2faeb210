// The red glow on the item that starts a link, or the dot tapped last.
#pragma once

#include "frame/group.h"

namespace pond {

inline void creatFilter(Element& element) {
    element.glow = true;
}

inline void removFilter(const Group& group) {
    for (Element& member : group) member.glow = false;
}

}  // namespace pond
