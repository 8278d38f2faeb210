// What `scenetool check` proves of things that the child must be able to tap.
#pragma once

#include "frame/scene.h"

namespace pond {

/// True when a press at `point` would go to the element.
bool pressReaches(const Scene& scene, const Element& element, Point point);

/// Some press must reach the element as the scene lies now.
void auditReach(Scene& scene, const Element& element);
void auditReach(Scene& scene, const Group& group);

}  // namespace pond
