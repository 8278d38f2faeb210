// What `scenetool check` proves of any board with pieces and targets.
#pragma once

#include <span>

#include "boards/drag/drop_snap.h"
#include "frame/scene.h"

namespace pond {

/// Member n must be an instance of `prefix` followed by the nth kind.
void auditSymbols(Scene& scene, const Group& group, std::string_view prefix, std::span<const int> kinds);
/// Member n must be an instance of the nth symbol.
void auditSymbols(Scene& scene, const Group& group, std::span<const std::string_view> symbols);

/// The layout is fair when no piece touches a target from its home, and a piece snapped onto a target
/// touches no other.
void auditLayout(Scene& scene, const Group& pieces, const Group& targets, const DropSnap& drop);

/// Boxes for sorting are fair when no piece starts in one, and none can lie in two at once.
void auditBoxes(Scene& scene, const Group& pieces, const Group& boxes);

}  // namespace pond
