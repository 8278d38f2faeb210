// The table of tap scenes.
#pragma once

#include "frame/behaviour.h"

namespace pond {

std::vector<LessonScene> tapScenes();

}  // namespace pond
