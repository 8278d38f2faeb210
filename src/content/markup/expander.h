// Works out a scene's parts, loops, conditions and expressions, leaving only what can be built directly.
#pragma once

#include "content/markup/kit.h"

namespace pond {

/// Returns the scene as one <clip>. Throws `Unloadable`.
Node expandScene(const Node& scene, Kit& kit);

}  // namespace pond
