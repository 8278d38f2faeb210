// Makes elements, timelines and sounds out of an expanded scene.
#pragma once

#include "content/building/drawings.h"
#include "content/building/recordings.h"
#include "content/scene_content.h"

namespace pond {

/// Groups that only place and magnify what they hold are dissolved, so a piece or target written deep
/// inside cards and rows is still a direct element of its scene. Throws `Unloadable`.
SceneContent buildScene(const Node& scene, const Variables& colours, Drawings& drawings,
                        Recordings& recordings);

}  // namespace pond
