// The table of pen boards.
#pragma once

#include "frame/behaviour.h"

namespace pond {

std::vector<LessonScene> penBoards();

}  // namespace pond
