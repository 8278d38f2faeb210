// The table of line-matching boards.
#pragma once

#include "frame/behaviour.h"

namespace pond {

std::vector<LessonScene> lineBoards();

}  // namespace pond
