// What `scenetool check` proves of several kinds of rule board.
#pragma once

#include "frame/scene.h"

namespace pond {

/// For rules that look for a piece's point in a target's box: a piece snapped onto a target is found there
/// and nowhere else.
void auditJudgedByPoint(Scene& scene, const Group& pieces, const Group& targets);

}  // namespace pond
