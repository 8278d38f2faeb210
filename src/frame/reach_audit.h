// What `scenetool check` proves of things that the child must be able to tap.
#pragma once

#include "frame/scene.h"

namespace pond {

/// Clear of the controls and the caption.
constexpr Box playArea{190, 150, 1730, 1050};

/// True when a press at `point` would go to the element.
bool pressReaches(Stage& stage, const Element& element, Point point);
/// The point nearest the element's middle at which a press would reach it, if there is one.
std::optional<Point> pointReaching(Stage& stage, const Element& element);

/// Some press must reach the element as the scene lies now.
void auditReach(Scene& scene, const Element& element);
void auditReach(Scene& scene, const Group& group);

}  // namespace pond
