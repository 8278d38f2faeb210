// What `scenetool check` proves of the clips on which a tap scene's steps act.
#pragma once

#include "frame/scene.h"
#include "scenes/tap/tap_effect.h"

namespace pond {

/// Reports the art that would spoil one of the steps on a tap of item `n`.
void auditEffects(Scene& scene, const TapEffects& steps, int n = 0);

}  // namespace pond
