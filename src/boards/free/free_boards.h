// The table of free, snap and dice boards.
#pragma once

#include "frame/behaviour.h"

namespace pond {

std::vector<LessonScene> freeBoards();

}  // namespace pond
