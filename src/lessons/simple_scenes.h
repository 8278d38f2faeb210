// The table of narrated scenes, pager hosts and reveal boards.
#pragma once

#include "frame/behaviour.h"

namespace pond {

std::vector<LessonScene> simpleScenes();

}  // namespace pond
